#pragma once
/// The player's balance: a coin and the number in a paper pill, digits grouped by three with a space
/// ("3 200"). The pill grows with the number, whoever writes it.

#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

#include <cstdint>
#include <string>

namespace widgets {

/// "3 200", "-45", "1 000 000": the same in every language.
std::string groupDigits(std::int64_t value);

struct CoinCounter {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Image> coin;
    engine::Ref<engine::ui::Label> amount;
};

/// A counter under `parent`, centred on it until the caller places `rect` (keep the anchor: the
/// counter grows away from it).
CoinCounter coinCounter(engine::Object& parent, std::int64_t coins);

/// Shows `coins` and widens or narrows the pill to fit, keeping the edge at its anchor in place.
void setCoins(const CoinCounter& counter, std::int64_t coins);

} // namespace widgets
