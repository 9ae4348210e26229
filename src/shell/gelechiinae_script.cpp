/*
 * Gathers unrelated helpers that share no state. The random one uses the engine's generator if
 * there is one, and the path one climbs the parents.
 */
#include "shell/gelechiinae_script.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "platform/clipboard.h"
#include "platform/links.h"

#include <algorithm>
#include <chrono>
#include <random>

std::vector<int> GelechiinaeScript::GenerateMassIntWithException(int min, int max) {
    std::vector<int> result;
    if (max <= min) return result;
    // The world's generator when the game runs, so that a run can be repeated.
    std::mt19937 own(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    auto draw = [&] {
        if (engine::hasEngine()) return engine::engineInstance().world().random().range(0, max);
        // This distribution includes both its ends, hence `max - 1`.
        return std::uniform_int_distribution<int>(0, max - 1)(own);
    };
    // A number already taken is drawn again until a new one comes, so 0 and 4 give 0 to 3 once
    // each. The search is linear and repeats grow frequent near the end, which suits small ranges.
    for (int i = min; i < max; ++i) {
        int r = draw();
        while (std::find(result.begin(), result.end(), r) != result.end()) r = draw();
        result.push_back(r);
    }
    return result;
}

std::string GelechiinaeScript::getAbsolutePath(const engine::Object& initialObject,
                                               const engine::Object& endOject) {
    std::vector<const engine::Object*> above;
    bool met = false;
    for (const engine::Object* o = initialObject.parent(); o; o = o->parent()) {
        above.push_back(o);
        if (o == &endOject) {
            met = true;
            break;
        }
    }
    std::string path = initialObject.scene() ? initialObject.scene()->name : std::string();
    // Parents were gathered from the nearest up, so they are read backwards. For C under B under A
    // in scene Home, ending at A gives "Home/A/B/C"; if `endOject` is not above C, just "Home/C".
    if (met)
        for (auto it = above.rbegin(); it != above.rend(); ++it) path += "/" + (*it)->name;
    return path + "/" + initialObject.name;
}

void GelechiinaeScript::CopyTextInBuffer(const std::string& textToCopy) {
    platform::Clipboard::setText(textToCopy);
    // The text becomes the address of the mail, so callers should pass a mail address.
    platform::Links::open("mailto:" + textToCopy);
}

void GelechiinaeScript::CopyTextInBuffer() {
    platform::Clipboard::setText(object().child(0).get<engine::ui::Label>().text);
}
