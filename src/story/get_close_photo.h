#pragma once
/// An album card. When it starts it decides its look once: a story card opens with its page (stored
/// under its name + "ComicPart"), a location card with either bought location, the advent card only
/// while its prize is owned (otherwise it is not shown at all). A locked card is a dark blank with its
/// hint. Tapping an open card zooms its photo to the middle of the screen over a dimmed backdrop in a
/// third of a second; a tap on the backdrop puts it back. All cards share one zoom view and one
/// backdrop, so the zoom's state is kept by the class.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <string_view>

namespace engine::ui {
class Image;
}

/// GetClosePhoto: an album card, its locked or open look and its zoom.
class GetClosePhoto : public engine::Component {
public:
    bool check = false;               ///< always open; it also zooms to its own size (1) instead of 1.55
    bool checkLocation = false;       ///< opened by the flower store or the tent
    bool checkAdventCalendar = false; ///< shown only while the advent prize is owned
    /// The shared zoom view: child 0 the photo frame (its child 0 the photo), child 1 a wider frame.
    engine::Ref<engine::ui::Image> imageMain;
    engine::Ref<engine::ui::Image> imageMainBack; ///< the shared full-screen backdrop
    engine::render::SpritePtr sprite;             ///< the card's own picture, kept for the open look

    // One zoom at a time
    inline static engine::Vec3 StartPosition{0, 0, 0};  ///< where the zoomed card sits
    inline static engine::Vec3 PatentPosition{0, 0, 0}; ///< the middle of the screen
    inline static engine::Vec3 scale{1, 1, 1};          ///< the zoomed card's own scale
    inline static engine::Ref<engine::ui::Image> image; ///< the zoomed card, hidden while zoomed
    inline static bool cch = false;                     ///< `check` of the zoomed card
    inline static bool close = true;                    ///< false while a zoom-in runs
    inline static bool zoomedIn = false;                ///< a photo stands zoomed in the middle

    /// The ItemNumber of the advent calendar's prize.
    static constexpr int adventPrize = 1276;
    /// The zoomed size of a card that is not always open.
    static constexpr float zoomScale = 1.55f;
    /// How fast the zoom runs: a third of a second.
    static constexpr float speed = 3;

    /// Whether the owned list (ItemNumbers after "I"s) holds `id` itself, not a longer number.
    static bool owns(std::string_view ownedList, int id);

    void awake() override;
    void start() override;
    /// The zoomed photo stays in the middle of a resized window.
    void lateUpdate() override;

    /// The locked look: a dark blank, untouchable, with the card's hint.
    void SetColor();
    /// The open look: the card's picture, touchable, no hint.
    void SetColorBack();
    /// Zooms this card's photo in; nothing while another zoom-in runs.
    void ClosePhoto();
    /// Zooms the shown photo back to its card.
    void ClosePhotoBack();

private:
    /// The zoom's ends as the window stands now: the zoomed card's place and the screen's middle.
    static void followWindow();
    engine::Routine MoveCourotin();
    engine::Routine MoveCourotinBack();
    engine::ui::Image& cardImage() const;
};
