#include "widgets/coin_counter.h"

#include "engine/render/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "widgets/parts.h"
#include "widgets/theme.h"

#include <algorithm>

namespace widgets {

namespace ui = engine::ui;

namespace {
constexpr float height = 84;
constexpr float coinSize = 64;
constexpr float coinLeft = 12;
constexpr float textLeft = coinLeft + coinSize + 14;
constexpr float textRight = 34;
/// Fits the pill to its number whoever wrote it: the balance's owner writes the label, the pill follows.
class FitPill : public engine::Component {
public:
    CoinCounter counter;

    void lateUpdate() override {
        auto* amount = counter.amount.tryGet();
        if (!amount || amount->text == fitted_) return;
        fitted_ = amount->text;
        fit(counter);
    }

    static void fit(const CoinCounter& c) {
        float w = std::max(190.0f,
                           std::ceil(measureText(c.amount->text, c.amount->style).x) + textLeft + textRight);
        auto& r = *c.rect;
        float old = r.sizeDelta.x;
        r.sizeDelta.x = w;
        // The pivot is in the middle: move it so the anchored edge stays where it was.
        r.anchoredPosition.x += (w - old) * (0.5f - r.anchorMin.x);
    }

private:
    std::string fitted_;
};

} // namespace

std::string groupDigits(std::int64_t value) {
    // Built by hand: the process locale must not change how money looks.
    std::uint64_t v = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

CoinCounter coinCounter(engine::Object& parent, std::int64_t coins) {
    const Theme& t = theme();
    auto& root = parent.addChild("Coins");
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, {200, height});
    auto& face = root.add<ui::Image>();
    face.setSprite(engine::render::assets().sprite("ui/counter"));
    face.type = ui::Image::Type::Sliced;
    auto& coin = addImage(root, "Coin", "ui/coin");
    coin.preserveAspect = true;
    place(coin.object(), {0, 0.5f}, {coinLeft, 3}, {coinSize, coinSize});
    auto& amount = addLabel(root, "Amount", "", t.heading);
    amount.style.wrap = false;
    stretch(amount.object(), textLeft, 12, textRight, 6);
    CoinCounter c{root, rect, coin, amount};
    root.add<FitPill>().counter = c;
    setCoins(c, coins);
    return c;
}

void setCoins(const CoinCounter& c, std::int64_t coins) {
    c.amount->text = groupDigits(coins);
    FitPill::fit(c);
}

} // namespace widgets
