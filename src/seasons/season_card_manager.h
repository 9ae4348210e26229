#pragma once
/// SeasonCardManager: the large card a season item's store card opens in place of a talk: the item's
/// picture, its name and its description over a dimmed backdrop. The card swells in with a small
/// overshoot and leaves the same way.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class SeasonCardManager : public engine::Component {
public:
    /// The backdrop's strongest alpha, the card's overshoot, and how fast each swing runs.
    static constexpr float backdropAlpha = 0.39216f;
    static constexpr float overshoot = 1.1f;
    static constexpr float growRate = 2.4f;
    static constexpr float settleRate = 6;

    engine::Ref<engine::ui::Image> image;       ///< the item's picture on the card
    engine::Ref<engine::ui::Label> nameObj;     ///< the item's name
    engine::Ref<engine::ui::Label> desc;        ///< its description
    engine::Ref<engine::Object> _panel;         ///< the backdrop, whose button closes the card
    engine::Ref<engine::ui::Image> _panelImaje; ///< the backdrop's picture, whose alpha fades
    engine::Ref<engine::Object> _image;         ///< the card, scaled by the swells

    /// Shows item `id` with `picture`, and swells the card in.
    void Open(engine::render::SpritePtr picture, int id);
    /// The backdrop's tap: the card swells, shrinks away, and the backdrop fades.
    void Close();

private:
    engine::Routine swellIn();
    engine::Routine swellOut();
    void setLook(float alpha, float scale);
    void setBackdropButton(bool on);
};
