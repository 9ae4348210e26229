/*
 * Plays keyframe records by setting an object's position, and its size when it has a Rect, a
 * little further each frame. StartAnimation gives each record its own Animate routine, so several
 * can run side by side without sharing progress. The file helpers pass a record through JSON text,
 * which is rounded on its way to disk and read back leniently.
 */
#include "services/news/animation_manager.h"

#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "platform/files.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

using engine::Vec2;
using engine::Vec3;

namespace {
const platform::Log animationLog{"AnimationManager"};
}

AnimationManager& AnimationManager::Instance() {
    if (auto* m = instance_.tryGet()) return *m;
    auto& o = engine::world().create("AnimationManagerObject");
    return o.add<AnimationManager>();
}

void AnimationManager::awake() {
    // A second manager destroys its own object and returns before it touches instance_, so the
    // first one stays the live one.
    if (instance_ && instance_.get() != this) {
        object().destroy();
        return;
    }
    instance_ = engine::Ref<AnimationManager>(*this);
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    world().keep(*root);
}

void AnimationManager::StartAnimation(engine::Object& target, news::AnimationData data) {
    run(Animate(engine::Ref<engine::Object>(target), std::move(data)));
}

engine::Routine AnimationManager::Animate(engine::Ref<engine::Object> target, news::AnimationData data) {
    const std::size_t points = data.points.size();
    do {
        bool waited = false;
        for (std::size_t i = 0; i + 1 < points; ++i) {
            auto* o = target.tryGet();
            if (!o) co_return;
            auto* rect = o->find<engine::ui::Rect>();
            // A segment needs its end stamp, and its end size only when there is a Rect. A record
            // with too few of them ends here, with the earlier segments already played.
            if (i + 1 >= data.timeStamps.size() || (rect && i + 1 >= data.sizes.size())) co_return;
            const Vec3 from = data.points[i], to = data.points[i + 1];
            const Vec2 fromSize = rect ? data.sizes[i] : Vec2{}, toSize = rect ? data.sizes[i + 1] : Vec2{};
            const float duration = data.timeStamps[i + 1] - data.timeStamps[i];
            // Stamps 1 and 3 give a duration of 2, so at elapsed 0.5 t is 0.25. Equal or falling
            // stamps skip the loop, which also keeps the division away from zero, and the object
            // jumps straight to the segment's end.
            for (float elapsed = 0; elapsed < duration; elapsed += engine::time().deltaTime) {
                const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
                o->localPosition = from + (to - from) * t;
                if (rect) rect->sizeDelta = fromSize + (toSize - fromSize) * t;
                co_await engine::nextFrame();
                waited = true;
                // The object may be gone after a frame's wait, so it and its Rect are looked up
                // again before they are used.
                if (!(o = target.tryGet())) co_return;
                rect = o->find<engine::ui::Rect>();
            }
            o->localPosition = to;
            if (rect) rect->sizeDelta = toSize;
        }
        // A loop that never waited would hold the frame for ever: such a record plays once.
        if (!waited) co_return;
    } while (data.isCyclic);
}

std::string AnimationManager::SerializeAnimation(const news::AnimationData& data) {
    return news::toJson(data).dump();
}

news::AnimationData AnimationManager::DeserializeAnimation(const std::string& json) {
    // Parsing without exceptions turns broken text into a value that is no object, which
    // animationFromJson answers with an empty record.
    return news::animationFromJson(nlohmann::json::parse(json, nullptr, false));
}

void AnimationManager::SaveAnimationToFile(const news::AnimationData& data,
                                           const std::filesystem::path& file) {
    platform::Files::writeAtomic(file, roundedDecimals(SerializeAnimation(data)));
}

std::string AnimationManager::roundedDecimals(const std::string& text) {
    static const std::regex decimal(R"(\d+\.\d+)");
    std::string out;
    auto last = text.cbegin();
    // A sign is outside the match and is copied with the text in between: for -2.0625 the match
    // gives 2062.5, which rounds to 2062 and comes out as -2.062. Whole numbers have no point and
    // stay as they are.
    for (std::sregex_iterator it(text.begin(), text.end(), decimal), end; it != end; ++it) {
        out.append(last, text.cbegin() + it->position());
        const double v = std::stod(it->str());
        // nearbyint rounds halves to the even neighbour.
        out += fmt::format("{:.3f}", std::nearbyint(v * 1000) / 1000);
        last = text.cbegin() + it->position() + it->length();
    }
    out.append(last, text.cend());
    return out;
}

void AnimationManager::RoundValuesInJsonFile(const std::filesystem::path& file) {
    if (auto text = platform::Files::readText(file))
        platform::Files::writeAtomic(file, roundedDecimals(*text));
}

std::optional<news::AnimationData>
AnimationManager::LoadAnimationFromFile(const std::filesystem::path& file) {
    auto text = platform::Files::readText(file);
    if (!text) {
        animationLog.error("File not found: {}", file.string());
        return std::nullopt;
    }
    return DeserializeAnimation(*text);
}
