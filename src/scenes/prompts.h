#pragma once
/// The home's prompts, each a panel over a dimmed screen, built hidden: the play days' prompts (rate
/// the game, follow us, support us), and the update notice. Every one has its own
/// close button; none of their buttons carries the "Button" tag, so the input locks leave them alone.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class GameManager;
class UpdateNotification;

namespace scenes {

struct DayPrompts {
    engine::Ref<engine::Object> rate, follow, support;
};

/// The prompts of play days 2, 4 and 5 under `parent`, set on `manager`. Closing one shows the HUD's
/// controls that it hid and turns input back on.
DayPrompts buildDayPrompts(engine::Object& parent, GameManager& manager);
/// The update notice under `parent`, set on `notice`: two store buttons and a close that gives the
/// world its touches back.
engine::Object& buildUpdatePanel(engine::Object& parent, UpdateNotification& notice);

/// A shipped store page: "android" or "apple" of "store_pages.json"; empty when it names none.
std::string storePageOf(const std::string& platformName);

} // namespace scenes
