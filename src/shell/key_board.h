#pragma once
/// The game's own keyboard: a panel that slides 1000 units up over the screen in about 0.4 s, with a
/// tinted backdrop that catches touches behind it. Its keys edit a line; its return key writes the
/// line into the field it was opened for and slides the panel back down. The line is kept between
/// openings, except after a password, which is not left behind in the clear.
///
/// Child 0 holds the keys; it is hidden while the keyboard is down.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <string>

namespace engine::ui {
class Image;
}
class KeyBoardArea;
class TextEnter;

/// KeyBoard: the game keyboard's panel.
class KeyBoard : public engine::Component {
public:
    static constexpr float rate = 2.5f; ///< of the eased slide, per second
    static constexpr float rise = 1000; ///< how far the panel slides up
    inline static const engine::Color backdropUp{0.3018868f, 0.2348008f, 0, 0.4509804f};
    inline static const engine::Color backdropDown{0.3018868f, 0.2348008f, 0, 0};

    engine::Vec3 startPosition{0, 0, 0};    ///< the local position it last slid up from: its place when down
    engine::Ref<engine::ui::Image> image;   ///< the backdrop
    engine::Ref<KeyBoardArea> keyBoardArea; ///< the edit line
    engine::Ref<TextEnter> textEnter;       ///< the field it was opened for

    /// Shows the keys, lets the backdrop catch touches and slides up from where the panel stands.
    void Open(TextEnter& field);
    /// Writes `value` into the field, lets touches through again and slides back down.
    void Close(const std::string& value);
    /// Whether the field it was opened for holds a password.
    bool forPassword() const;

private:
    engine::Routine slideUp();
    engine::Routine slideDown();
    /// One eased step of the slide: colour and position each go `share` of the remaining way.
    void stepToward(engine::Color colour, engine::Vec3 place, float share);

    engine::RoutineId slide_;
};
