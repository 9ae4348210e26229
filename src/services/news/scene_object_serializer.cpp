/*
 * Builds interface objects from the records of a news page and turns such objects back into
 * records and JSON. LoadHierarchy clears the root and starts one coroutine for each top-level
 * child; DeserializeSceneObject then makes the object, its parts and, recursively, its children,
 * waiting on downloads in live mode. The shared page record keeps the data pointers valid across
 * those waits, and a Ref tells afterwards whether the object still exists. In authoring mode links
 * and animations go onto helper components, which SerializeSceneObject reads back.
 */
#include "services/news/scene_object_serializer.h"

#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/video/video_player.h"
#include "platform/downloads/image_downloader.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/news/animation_manager.h"
#include "services/news/page_parts.h"
#include "shell/localized_text.h"

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

using engine::Object;
using engine::Ref;
using news::SceneObjectData;
namespace ui = engine::ui;

namespace {

const platform::Log pageLog{"SceneObjectSerializer"};

/// Ends a build whose object went away while it waited.
struct GoneWhileBuilding : std::runtime_error {
    GoneWhileBuilding() : std::runtime_error("the page was rebuilt while it loaded") {}
};

bool eastAsian(const std::string& code) { return code == "ZH_CN" || code == "ko_KR" || code == "Ja_JP"; }

// Splits the code into column and row: 5 gives 5 % 3 = 2, Right, and 5 / 3 = 1, Middle. The value
// must lie in 0..8, since it indexes both arrays directly.
void applyAlignment(ui::Label& label, int alignment) {
    static constexpr engine::text::HAlign across[] = {
        engine::text::HAlign::Left, engine::text::HAlign::Center, engine::text::HAlign::Right};
    static constexpr engine::text::VAlign down[] = {engine::text::VAlign::Top, engine::text::VAlign::Middle,
                                                    engine::text::VAlign::Bottom};
    label.style.align = across[alignment % 3];
    label.vertical = down[alignment / 3];
}

// Inverse of applyAlignment: Middle and Right give 1 * 3 + 2 = 5. This holds as long as both enums
// count from 0 in the order of the two arrays above.
int alignmentOf(const ui::Label& label) {
    return static_cast<int>(label.vertical) * 3 + static_cast<int>(label.style.align);
}

// For a pure turn about z, z is the sine and w the cosine of half the angle, hence the doubling.
// With z = w = 0.7071, atan2 gives 45 degrees and the result is 90.
float degreesOf(engine::Vec4 q) { return 2 * std::atan2(q.z, q.w) * 180 / std::numbers::pi_v<float>; }

// Inverse of degreesOf; dividing by 360 halves the angle and converts it to radians in one step.
engine::Vec4 quaternionOf(float degrees) {
    float half = degrees * std::numbers::pi_v<float> / 360;
    return {0, 0, std::sin(half), std::cos(half)};
}

bool usable(const engine::render::SpritePtr& s) { return s && !ImageDownloader::isPlaceholder(s); }

/// The line spacing of page texts: East Asian scripts set wider.
constexpr float pageSpacing = 0.9f;
constexpr float eastAsianSpacing = 1.1f;

} // namespace

engine::Component& SceneObjectSerializer::host() const {
    return runner ? *runner : static_cast<engine::Component&>(AnimationManager::Instance());
}

void SceneObjectSerializer::LoadHierarchyFromJson(const std::string& json, Object& root) {
    auto page = news::parsePage(json);
    if (!page) throw std::invalid_argument("the news page is no JSON object");
    LoadHierarchy(std::make_shared<const SceneObjectData>(std::move(*page)), root);
}

void SceneObjectSerializer::LoadHierarchy(std::shared_ptr<const SceneObjectData> page, Object& root) {
    // The old tree goes at once, before anything new is made.
    while (root.childCount() > 0) {
        Object& old = root.child(root.childCount() - 1);
        // Detaching is what lowers childCount and ends the loop, whether destroy acts at once or
        // later.
        old.setParent(nullptr, false);
        old.setActive(false);
        old.destroy();
    }
    Ref<Object> rootRef(root);
    auto& on = host();
    for (const auto& child : page->children) {
        // A failure ends that one subtree, quietly; the others go on.
        auto top = [](SceneObjectSerializer self, std::shared_ptr<const SceneObjectData> p,
                      const SceneObjectData* d, Ref<Object> parent) -> engine::Routine {
            try {
                co_await self.DeserializeSceneObject(p, d, parent);
            } catch (const std::exception&) {
            }
        };
        // `top` captures nothing and takes its arguments by value, because a coroutine keeps its
        // parameters but not the lambda it came from. The copied serializer lets a caller drop its
        // own at once, and `page` keeps `child` valid.
        on.run(top(*this, page, &child, rootRef));
    }
    if (page->animationData) {
        pageLog.debug("data.guid: {}", page->guid);
        if (live) ApplyAnimationData(root, page->animationData);
    }
}

// `data` points into `page`, which is passed along to keep that record alive while the build
// waits. `parent` is dereferenced at once, so it must exist when the coroutine starts.
engine::Routine SceneObjectSerializer::DeserializeSceneObject(std::shared_ptr<const SceneObjectData> page,
                                                              const SceneObjectData* data,
                                                              Ref<Object> parent) {
    const SceneObjectData& d = *data;
    Object& made = parent->addChild(d.name);
    // From the first wait on, the object is reached through this Ref, as a rebuild of the page may
    // have destroyed it; `made` is used only before that.
    Ref<Object> self(made);
    made.localRotation = degreesOf(d.rotation);
    made.localScale = {1, 1, 1};
    if (d.isRectTransform) {
        auto& r = ui::Rect::of(made);
        r.anchorMin = d.anchorMin;
        r.anchorMax = d.anchorMax;
        r.sizeDelta = d.sizeDelta;
        r.anchoredPosition = d.anchoredPosition;
        r.pivot = d.pivot;
    } else {
        made.localPosition = d.position;
    }
    const std::string language = news::currentLanguage();

    ui::Image* image = nullptr;
    // The button comes before the picture because both share one ui::Image: the picture step below
    // reuses the one made here, with its colour.
    if (d.hasButton) {
        image = &made.add<ui::Image>();
        image->color = d.hasImageButton ? d.colorImage : engine::Color{0, 0, 0, 0};
        made.add<ui::Button>();
        auto& button = made.add<NewsButton>();
        button.setUrlButton(d.buttonURL);
        button.setUrlButtonRu(d.buttonURLRu);
    }
    if (d.hasImage) {
        if (image) {
            image->takesTouches = true;
        } else {
            image = &made.add<ui::Image>();
            image->takesTouches = false;
            image->color = d.colorImage;
        }
        if (!live) {
            auto& links = made.add<SpriteUrl>();
            links.imageURL = d.primarySpriteUrl;
            links.imageURLRu = d.primarySpriteUrlRu;
            links.additionalUrls = d.additionalSpriteUrls;
            links.additionalUrlsRu = d.additionalSpriteUrlsRu;
        } else if (!d.primarySpriteUrl.empty()) {
            // The Russian primary link decides for the whole set: when it is empty, the Russian
            // fallbacks are ignored too, and the main link and its fallbacks are used.
            const bool russian = news::usesRussianLinks(language) && !d.primarySpriteUrlRu.empty();
            auto sprite = std::make_shared<engine::render::SpritePtr>();
            co_await LoadSpriteWithFallback(russian ? d.primarySpriteUrlRu : d.primarySpriteUrl,
                                            russian ? d.additionalSpriteUrlsRu : d.additionalSpriteUrls,
                                            Ref<ui::Image>(*image), sprite);
            if (!self) throw GoneWhileBuilding();
            image = self->find<ui::Image>();
            if (image) image->setSprite(*sprite);
        }
    }
    if (d.hasText) {
        auto& label = self->add<ui::Label>();
        label.style.size = static_cast<float>(d.fontSize);
        label.style.bold = d.fontSize >= 40;
        label.bestFit = d.bestFit;
        if (d.bestFit) {
            label.minSize = static_cast<float>(d.minFontSize);
            label.maxSize = static_cast<float>(d.maxFontSize);
        }
        applyAlignment(label, d.alignment);
        label.color = d.textColor;
        // All thirteen texts stay on the object for a later export; the label gets the one for the
        // current language, and the record's `textContent` is not read.
        self->add<NewsTextocalization>().texts = d.texts;
        label.text = d.textFor(language);
        // Elements named "Data" or "HeadText" keep their unformatted text and the 0.9 spacing in
        // every language. FormatAsianText is handed the whole label, so size, fit and text are set
        // before it.
        if (eastAsian(language) && !label.text.empty() && d.name != "Data" && d.name != "HeadText") {
            label.text = shell::LocalizedText::FormatAsianText(label);
            label.style.lineSpacing = eastAsianSpacing;
        } else {
            label.style.lineSpacing = pageSpacing;
        }
    }
    if (d.hasVideo) {
        auto& player = self->add<engine::video::VideoPlayer>();
        ui::Image* surface = self->find<ui::Image>();
        if (!surface) {
            surface = &self->add<ui::Image>();
            surface->takesTouches = false;
            surface->color = {1, 1, 1, 0};
        }
        if (live) {
            auto video = ImageDownloader::Instance().LoadVideo(d.primaryVideoUrl, d.additionalVideoUrls,
                                                               Ref<engine::video::VideoPlayer>(player),
                                                               Ref<ui::Image>(*surface));
            co_await video;
            if (!self) throw GoneWhileBuilding();
        } else {
            auto& links = self->add<VideoUrl>();
            links.videoURL = d.primaryVideoUrl;
            links.additionalUrls = d.additionalVideoUrls;
        }
    }
    for (const auto& child : d.children) {
        co_await DeserializeSceneObject(page, &child, self);
        if (!self) throw GoneWhileBuilding();
    }
    // Reached only when the whole subtree is built, so a live animation starts after the downloads
    // of the element and its children.
    if (d.animationData) {
        if (live)
            ApplyAnimationData(*self, d.animationData);
        else
            self->add<AnimationDataHolder>().animationDataJson =
                AnimationManager::SerializeAnimation(*d.animationData);
    }
}

void SceneObjectSerializer::ApplyAnimationData(engine::Object& object,
                                               const std::optional<news::AnimationData>& data) {
    if (data) AnimationManager::Instance().StartAnimation(object, *data);
}

engine::Routine
SceneObjectSerializer::LoadSpriteWithFallback(std::string primary, std::vector<std::string> fallbacks,
                                              Ref<ui::Image> image,
                                              std::shared_ptr<engine::render::SpritePtr> out) {
    auto& downloader = ImageDownloader::Instance();
    auto first = downloader.Load(primary, image);
    if (!first->done()) co_await first;
    // The primary picture leaves the image's colour alone, so the tint from the record stays; a
    // fallback resets it to opaque white below.
    if (usable(first->value())) {
        *out = first->value();
        co_return;
    }
    // A Fisher-Yates shuffle from the end: with three links, index 2 swaps with one of 0..2, then
    // index 1 with one of 0..1. range must leave out its upper bound, since `fallbacks[i]` lies
    // past the end on the first pass.
    for (std::size_t i = fallbacks.size(); i > 1; --i)
        std::swap(fallbacks[i - 1], fallbacks[engine::random().range(0, static_cast<int>(i))]);
    for (const auto& link : fallbacks) {
        auto next = downloader.Load(link, image);
        if (!next->done()) co_await next;
        if (usable(next->value())) {
            if (auto* i = image.tryGet()) i->color = {1, 1, 1, 1};
            *out = next->value();
            co_return;
        }
    }
    if (auto* i = image.tryGet()) i->color.a = 0;
    *out = nullptr;
}

// Walks depth first. A hidden object drops out together with its whole subtree, even where its
// children are themselves active.
std::optional<SceneObjectData> SceneObjectSerializer::SerializeSceneObject(const Object& o) const {
    if (!o.activeSelf()) return std::nullopt;
    SceneObjectData d;
    // Seeded once per run. Ids are drawn anew for each export, so the same tree gets different
    // guids each time it is saved.
    static std::mt19937_64 ids{std::random_device{}()};
    // A random UUID in the version 4 layout: the third group starts with a fixed 4, and OR-ing
    // 0x8000 onto 14 random bits puts the fourth in 8000..bfff, so 0x1234 becomes 9234.
    d.guid = fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", ids() & 0xffffffff, ids() & 0xffff,
                         ids() & 0xfff, (ids() & 0x3fff) | 0x8000, ids() & 0xffffffffffff);
    d.name = o.name;
    d.position = o.localPosition;
    d.rotation = quaternionOf(o.localRotation);
    if (auto* r = o.find<ui::Rect>()) {
        d.isRectTransform = true;
        d.anchorMin = r->anchorMin;
        d.anchorMax = r->anchorMax;
        d.sizeDelta = r->sizeDelta;
        d.anchoredPosition = r->anchoredPosition;
        d.pivot = r->pivot;
    }
    auto* links = o.find<SpriteUrl>();
    // Objects with a player are passed over, so the surface image added for a video is not
    // exported as a picture.
    if (auto* image = o.find<ui::Image>(); image && !o.find<engine::video::VideoPlayer>()) {
        d.colorImage = image->color;
        // An image beside a button but without a SpriteUrl belongs to the button and is no picture
        // of its own; without a button, an image counts with links or not.
        d.hasImage = links || !o.find<ui::Button>();
        if (links) {
            d.primarySpriteUrl = links->imageURL;
            d.primarySpriteUrlRu = links->imageURLRu;
            d.additionalSpriteUrls = links->additionalUrls;
            d.additionalSpriteUrlsRu = links->additionalUrlsRu;
        }
    }
    if (o.find<ui::Button>()) {
        d.hasButton = true;
        d.hasImageButton = links != nullptr;
        if (auto* b = o.find<NewsButton>()) {
            d.buttonURL = b->urlButton;
            d.buttonURLRu = b->UrlButtonRu();
        }
    }
    if (auto* label = o.find<ui::Label>()) {
        d.hasText = true;
        d.textContent = label->text;
        d.fontSize = static_cast<int>(std::lround(label->style.size));
        d.textColor = label->color;
        d.bestFit = label->bestFit;
        if (d.bestFit) {
            d.minFontSize = static_cast<int>(std::lround(label->minSize));
            d.maxFontSize = static_cast<int>(std::lround(label->maxSize));
        }
        d.alignment = alignmentOf(*label);
        if (auto* t = o.find<NewsTextocalization>()) d.texts = t->texts;
    }
    if (o.find<engine::video::VideoPlayer>()) {
        d.hasVideo = true;
        if (auto* v = o.find<VideoUrl>()) {
            d.primaryVideoUrl = v->videoURL;
            d.additionalVideoUrls = v->additionalUrls;
        }
    }
    for (const auto& child : o.children())
        if (auto c = SerializeSceneObject(*child)) d.children.push_back(std::move(*c));
    if (auto* holder = o.find<AnimationDataHolder>())
        d.animationData = AnimationManager::DeserializeAnimation(holder->animationDataJson);
    return d;
}

std::string SceneObjectSerializer::SaveHierarchyToJson(const Object& root) const {
    auto d = SerializeSceneObject(root);
    // A hidden root gives "{}", which is still a JSON object, so loading it later yields an empty
    // page, not an error.
    return d ? news::toJson(*d).dump(2) : std::string("{}");
}

// ---- ExampleUsage -------------------------------------------------------------------------------

void ExampleUsage::LoadHierarchyFromScene(const std::string& json) {
    SceneObjectSerializer().LoadHierarchyFromJson(json, *permanentObject);
    pageLog.debug("Hierarchy loaded from provided JSON.");
}

void ExampleUsage::SaveHierarchy() {
    auto* root = permanentObject.tryGet();
    if (!root) {
        pageLog.error("Root object is not set.");
        return;
    }
    SceneObjectSerializer authoring;
    authoring.live = false;
    const auto path = platform::Files::persistentFolder() / fileName;
    platform::Files::writeAtomic(path, authoring.SaveHierarchyToJson(*root));
    pageLog.debug("Hierarchy saved to {}", path.string());
}

void ExampleUsage::LoadHierarchy() {
    auto* root = permanentObject.tryGet();
    if (!root) {
        pageLog.error("Root object is not set.");
        return;
    }
    const auto path = platform::Files::persistentFolder() / fileName;
    auto text = platform::Files::readText(path);
    if (!text) {
        pageLog.warn("No file found at {}", path.string());
        return;
    }
    SceneObjectSerializer authoring;
    authoring.live = false;
    // With `live` off no download is awaited. A file that holds no page throws out of here, with
    // the old tree untouched.
    authoring.LoadHierarchyFromJson(*text, *root);
    pageLog.debug("Hierarchy loaded from {}", path.string());
}
