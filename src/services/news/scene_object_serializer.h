#pragma once
/// SceneObjectSerializer: turns a news page's element tree into interface objects under a root, and
/// an object tree back into records. Live, pictures and videos are fetched as the tree is built; for
/// authoring nothing is fetched and the links stay on the built objects, so that an export carries
/// them again. Top-level elements build side by side; within one, an element's text, video and
/// children come after its picture, and the children one after another.
///
/// ExampleUsage: one page slot, the root under which its page is built.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "services/news/scene_object_data.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

class SceneObjectSerializer {
public:
    /// False: build for authoring (nothing fetched, links kept on the objects).
    bool live = true;
    /// What the builds run on; the animation manager unless set.
    engine::Component* runner = nullptr;

    /// Replaces the root's children with the page of `json` and starts building it; returns before the
    /// pictures have come. Throws `std::invalid_argument` for a text that is no page, before anything
    /// changes.
    void LoadHierarchyFromJson(const std::string& json, engine::Object& root);
    /// The same from a record already read.
    void LoadHierarchy(std::shared_ptr<const news::SceneObjectData> page, engine::Object& root);

    /// Builds one element and its subtree under `parent`.
    engine::Routine DeserializeSceneObject(std::shared_ptr<const news::SceneObjectData> page,
                                           const news::SceneObjectData* data,
                                           engine::Ref<engine::Object> parent);

    /// The record of an object and its shown children; nothing for a hidden object.
    std::optional<news::SceneObjectData> SerializeSceneObject(const engine::Object& object) const;
    /// The root's record as indented JSON.
    std::string SaveHierarchyToJson(const engine::Object& root) const;

    /// The first picture of the primary link and then the fallbacks (in random order), the placeholder
    /// counting as none. A fallback's picture shows opaque; with none, the image is made transparent.
    static engine::Routine LoadSpriteWithFallback(std::string primary, std::vector<std::string> fallbacks,
                                                  engine::Ref<engine::ui::Image> image,
                                                  std::shared_ptr<engine::render::SpritePtr> out);

    /// Starts `data` on `object` through the animation manager, when there is a record.
    static void ApplyAnimationData(engine::Object& object, const std::optional<news::AnimationData>& data);

private:
    engine::Component& host() const;
};

/// ExampleUsage: a page slot: its root, and the file its authoring save and load use.
class ExampleUsage : public engine::Component {
public:
    std::string fileName = "hierarchy.json";
    engine::Ref<engine::Object> permanentObject; ///< the page's root

    /// Builds `json`'s page under the root; throws for a text that is no page.
    void LoadHierarchyFromScene(const std::string& json);
    /// Authoring: the root's tree to the file in the persistent folder, and back.
    void SaveHierarchy();
    void LoadHierarchy();
};
