#pragma once
/// The guidance of the first days: Tavi's hint bubbles beside a feature, the marks on the way to
/// one, and the slides of a first visit to a location.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "story/exclamation_message.h"
#include "story/first_tutor_on_location.h"

#include <string>
#include <vector>

namespace scenes {

/// The texts of the hint bubble `name`: "Exclamation" + name + 0 … count − 1.
std::vector<std::string> hintKeys(const std::string& name, int count);

/// A layer of a scene for its hints, over the HUD and under the menus and prompts.
/// The name of a scene's hint canvas, which its talk panel puts away during a talk.
inline constexpr const char* hintCanvasName = "Hints";
engine::Object& hintCanvas(engine::Scene& scene);

struct HintBubbleOptions {
    std::string name; ///< the hint's name, as the marks that lead to it know it
    std::vector<std::string> keys;
    engine::Vec2 anchor{0.5f, 0}; ///< where on the parent it sits
    engine::Vec2 offset{0, 190};  ///< from there to the bubble's edge on that side
};

struct HintBubble {
    engine::Ref<engine::Object> root; ///< carries `ExclamationMessage`; child 0 is the bubble
    engine::Ref<ExclamationMessage> hint;
    engine::Ref<engine::ui::Button> next; ///< the bubble itself, with the ring on it
};

/// Tavi's portrait with a paper bubble beside it and the ring of its time; a tap on the bubble shows
/// the next message.
HintBubble buildHintBubble(engine::Object& parent, const HintBubbleOptions& options);

/// The exclamation mark on the top right corner of `on`, until the hint `name` has been read;
/// `offset` moves it from just inside the corner.
engine::Ref<engine::Object> addHintMark(engine::Object& on, const std::string& name,
                                        engine::Vec2 offset = {});

struct FirstVisitSlide {
    std::string picture;
    std::string textKey;
};

/// The slides of the first visit to a location, on `canvas`: one at a time on a paper sheet over a
/// veil, each with its picture, its words and a button to the next. The object is named `name`,
/// which is also where their being seen is kept.
engine::Ref<FirstTutorOnLocation> buildFirstVisitSlides(engine::Object& canvas, const std::string& name,
                                                        const std::vector<FirstVisitSlide>& slides);

/// A location's hints: the bubble of the café or the garden, the slides of the shop or the tent. A
/// bubble shows while the sign it speaks of is in the location's `view`.
void buildLocationHints(engine::Scene& scene, int location, engine::Object& view);

} // namespace scenes
