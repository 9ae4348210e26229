#pragma once
/// PatreonImage2: the support card. Closed, it waits low and a little enlarged at the bottom of the
/// screen, ignoring touches, and bounces up now and then to be noticed; opened, it slides to the
/// middle at its own size and takes touches.
///
/// PatreonController: keeps its object at one place among its siblings (the card above the panel it
/// belongs to).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine::ui {
class Image;
class AlphaGroup;
} // namespace engine::ui

class PatreonImage2 : public engine::Component {
public:
    static constexpr float closedY = -850, closedScale = 1.15f;
    static constexpr float firstBounce = 2, bouncePeriod = 7;

    float speed = 1;                           ///< speeds every movement of the card up
    engine::Ref<engine::ui::Image> image;      ///< the card's picture, which takes touches while open
    engine::Ref<engine::ui::AlphaGroup> group; ///< when set, passes touches through while closed

    void onEnable() override;
    void onDisable() override;
    /// Slides the card to the middle, where it takes touches.
    void OpenPanel();
    /// Puts the card back low and enlarged, out of the way of touches.
    void ClosePanel();
    bool isOpen() const { return open_; }

private:
    void StartBounce();
    engine::Routine Bounce();
    engine::Routine Opening();
    void takeTouches(bool on);

    engine::RoutineId bounce_{}, opening_{};
    bool open_ = false;
};

class PatreonController : public engine::Component {
public:
    int i = 0; ///< the place among the siblings

    void update() override;
};
