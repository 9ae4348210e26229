/*
 * Each time the component is enabled, counts the saved owned items, then writes the count and the
 * total into the label and sets the bar's handle to their ratio.
 */
#include "items/item_counter_slider.h"

#include "engine/app/host.h"
#include "items/item_list.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/game_manager.h"
#include "shell/pool_object.h"

namespace {
const platform::Log logger("ItemCounterSlider");
} // namespace

std::string ItemCounterSlider::counterText(const std::string& pattern, int owned, int total) {
    std::string out;
    for (char c : pattern) {
        if (c == '-')
            out += std::to_string(owned);
        else if (c == '+')
            out += std::to_string(total);
        else
            out += c;
    }
    return out;
}

void ItemCounterSlider::onEnable() {
    auto& store = engine::host().store();
    items::ItemList list(store.getString("allIndexOfBuyedProduct", GameManager::StarterItems));
    // The entry before the leading "I" is empty and not an item: "I100I180" is cut into three
    // entries, so two are owned.
    int owned = static_cast<int>(list.entries().size()) - 1;
    int total = static_cast<int>(store.getInt("ItemCountScrollBar", owned));
    try {
        if (auto* label = text.tryGet())
            label->text = counterText(PoolObject::localizedText.Text("ItemCountGeted"), owned, total);
    } catch (const std::exception& e) {
        logger.error("the collection counter has no text: {}", e.what());
    }
    // 120 of 600 gives 0.2; the cast avoids integer division, and the test avoids dividing by a
    // total of zero.
    if (auto* bar = scrollbar.tryGet()) bar->setHandleSize(total > 0 ? static_cast<float>(owned) / total : 0);
}
