#pragma once
/// AnimationManager: plays the news page's keyframe animations, each on its own routine that lives
/// on this kept object, so an animation goes on while the panel is closed and ends with its record
/// (a one-off) or with its object (the page rebuilt). Also the authoring helpers that write records
/// to files with their numbers rounded to three decimals. One lives for the whole run.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "services/news/scene_object_data.h"

#include <filesystem>
#include <optional>
#include <string>

class AnimationManager : public engine::Component {
public:
    /// The live manager; the first use makes "AnimationManagerObject" when there is none.
    static AnimationManager& Instance();

    /// Starts `data` on `target`.
    void StartAnimation(engine::Object& target, news::AnimationData data);
    /// Moves `target` through the keyframes, segment by segment, over again when cyclic. A cyclic
    /// record whose segments never take a frame plays once.
    engine::Routine Animate(engine::Ref<engine::Object> target, news::AnimationData data);

    // Records as text and files
    static std::string SerializeAnimation(const news::AnimationData& data);
    static news::AnimationData DeserializeAnimation(const std::string& json);
    static void SaveAnimationToFile(const news::AnimationData& data, const std::filesystem::path& file);
    /// Rewrites every decimal number of the file with three decimals, halves to the even neighbour.
    static void RoundValuesInJsonFile(const std::filesystem::path& file);
    /// The text with its decimal numbers rounded so.
    static std::string roundedDecimals(const std::string& text);
    static std::optional<news::AnimationData> LoadAnimationFromFile(const std::filesystem::path& file);

    void awake() override;

private:
    inline static engine::Ref<AnimationManager> instance_;
};
