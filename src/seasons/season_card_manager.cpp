/*
 * Fills a card with an item's picture and texts, then animates it with routines that drive the
 * backdrop's alpha and the card's scale through setLook. Open activates the objects and runs
 * swellIn; Close runs swellOut, which deactivates them at its end. Each stops the running routine
 * first, because two swells at once would write the same alpha and scale.
 */
#include "seasons/season_card_manager.h"

#include "engine/ui/button.h"
#include "shell/covert_image_in_ui.h"
#include "shell/missing_text_key.h"
#include "shell/pool_object.h"

#include <algorithm>

namespace {

/// A translated text with the label's font set for the language; a missing key leaves it empty.
void translate(engine::ui::Label& label, const std::string& key) {
    try {
        label.text = PoolObject::localizedText.Text(key, label);
    } catch (const shell::MissingTextKey&) {
        label.text.clear();
    }
}

} // namespace

void SeasonCardManager::Open(engine::render::SpritePtr picture, int id) {
    if (auto* shown = image.tryGet()) {
        shown->type = engine::ui::Image::Type::Simple;
        shown->object().localPosition = {0, 0, 0};
        // The sprite goes in before setNativeSize, which measures it; SetParam comes last so that
        // the item's own settings are applied over that size.
        shown->setSprite(std::move(picture));
        shown->setNativeSize();
        try {
            shell::CovertImageInUI::SetParam(id, *shown);
        } catch (const std::exception&) {
            // No table read yet: the picture keeps its own size.
        }
    }
    // Item 7 takes its name from key "7" and its description from "7Description".
    if (auto* name = nameObj.tryGet()) translate(*name, std::to_string(id));
    if (auto* words = desc.tryGet()) translate(*words, std::to_string(id) + "Description");
    // Made invisible before activation, so the card cannot show a frame at the look left from last
    // time.
    setLook(0, 0);
    if (_panel) _panel->setActive(true);
    if (_image) _image->setActive(true);
    // Also keeps an unfinished swellOut from hiding the card that is being opened.
    stopAllRoutines();
    run(swellIn());
}

void SeasonCardManager::Close() {
    // A second tap during the swell would restart it from the beginning.
    setBackdropButton(false);
    stopAllRoutines();
    run(swellOut());
}

void SeasonCardManager::setLook(float alpha, float scale) {
    if (auto* backdrop = _panelImaje.tryGet()) backdrop->color.a = alpha;
    if (_image) _image->localScale = {scale, scale, scale};
}

void SeasonCardManager::setBackdropButton(bool on) {
    if (auto* b = _panel ? _panel->find<engine::ui::Button>() : nullptr) b->setEnabled(on);
}

engine::Routine SeasonCardManager::swellIn() {
    // Growing takes 1 / 2.4, about 0.42 seconds; halfway, at i = 0.5, the scale is 0.55. Settling
    // takes 1 / 6, about 0.17 seconds, and passes 1.05 halfway.
    for (float i = 0; i < 1; i += growRate * engine::time().deltaTime) {
        setLook(backdropAlpha * i, overshoot * i);
        co_await engine::nextFrame();
    }
    // The loop leaves once i reaches 1 without drawing that step, so the exact end value is set
    // here.
    setLook(backdropAlpha, overshoot);
    for (float i = 0; i < 1; i += settleRate * engine::time().deltaTime) {
        setLook(backdropAlpha, overshoot - (overshoot - 1) * i);
        co_await engine::nextFrame();
    }
    setLook(backdropAlpha, 1);
}

engine::Routine SeasonCardManager::swellOut() {
    for (float i = 0; i < 1; i += settleRate * engine::time().deltaTime) {
        setLook(backdropAlpha, 1 + (overshoot - 1) * i);
        co_await engine::nextFrame();
    }
    for (float i = 0; i < 1; i += growRate * engine::time().deltaTime) {
        setLook(backdropAlpha * (1 - i), overshoot * (1 - i));
        co_await engine::nextFrame();
    }
    setLook(0, 0);
    setBackdropButton(true);
    if (_panel) _panel->setActive(false);
    if (_image) _image->setActive(false);
}
