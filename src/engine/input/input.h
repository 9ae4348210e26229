#pragma once
/// Touches, keys, typed text, the mouse wheel and tilt. Events come from the window (see
/// input/sdl/sdl_input.h) or are injected by tests and the playtest driver through the same calls;
/// either way they are delivered in the input turn of the next frame, in the order they came.
///
/// A press goes first to the interface (canvases front to back); one that the interface takes does
/// not reach the world. Otherwise it goes to the front collider under it, through the main camera.
/// The front thing under a touch gets the press and an enter (also while another thing is dragged);
/// the pressed thing gets the drags, the release and, when the release is over it, a tap. A touch
/// that leaves a thing, or lifts, gives it an exit. Every enabled component of the object is told.
/// Window positions are pixels from the top left. The mouse is touch 0 and does not hover.

#include "engine/engine.h"
#include "engine/input/text_receiver.h"
#include "engine/input/touch.h"
#include "engine/scene/ref.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Input : public System {
public:
    // ---- events, delivered in the next input turn ----------------------------------------------
    void pressAt(Vec2 window, int id = 0);
    void moveTo(Vec2 window, int id = 0);
    void release(int id = 0);
    /// A press and a release at the same place.
    void tap(Vec2 window, int id = 0);
    /// Wheel notches; y above 0 is away from the player. Goes to the scroll view under the mouse.
    void wheel(Vec2 notches);
    /// A key by its name ("Escape", "Return", "Left", "A"); names match whatever their case.
    void key(const std::string& name, bool down);
    /// Typed text, UTF-8, for the text field that has the keyboard.
    void text(const std::string& utf8);
    /// An accelerometer reading, sideways, -1..1. Once one comes, tilt follows it alone.
    void tilt(float sideways);

    // ---- state ----------------------------------------------------------------------------------
    bool keyHeld(const std::string& name) const;
    /// Went down, or up, in this frame's input turn.
    bool keyDown(const std::string& name) const;
    bool keyUp(const std::string& name) const;
    /// Wheel notches in this frame's input turn that no scroll view took.
    Vec2 wheelDelta() const { return wheelFrame_; }
    /// Sideways tilt, -1..1: the accelerometer when there is one, else the arrow keys, else a
    /// sideways drag of a touch that the interface did not take.
    float tilt() const;
    bool touching(int id = 0) const;
    /// Whether more than one finger is followed at once. When off, only the first finger down is
    /// delivered, until it lifts; the others are ignored for their whole touch.
    bool multiTouch = true;
    /// Where a touch (or the mouse) was last, window pixels.
    Vec2 touchPosition(int id = 0) const;

    // ---- text entry -----------------------------------------------------------------------------
    /// Gives the keyboard to `receiver` (a component); `hidden` asks for entry that is not shown or
    /// remembered (passwords).
    void startTextInput(TextReceiver& receiver, bool hidden);
    void stopTextInput(const TextReceiver& receiver);
    bool textInputActive() const { return static_cast<bool>(textOwner_); }
    bool textInputHidden() const { return textInputActive() && textHidden_; }
    /// Told when text entry starts (with whether it is hidden) or stops: the window shows or hides
    /// its keyboard.
    std::function<void(bool active, bool hidden)> onTextInputChange;

    // ---- what a touch reaches -------------------------------------------------------------------
    struct Target {
        Ref<Object> object;
        std::string label; ///< its visible text: its label's, or its first child label's
        Vec2 window;       ///< where a tap reaches it, pixels
        bool interface = false;
    };
    /// Every thing a touch would reach now: interface controls (front first), then world colliders.
    std::vector<Target> targets() const;

    void input() override;

private:
    enum class Kind { Press, Move, Release, Wheel, Key, Text, Tilt };
    struct Event {
        Kind kind;
        int id = 0;
        Vec2 at{0, 0};
        std::string name;
        bool down = false;
    };
    struct TouchState {
        bool down = false;
        Vec2 window{0, 0};
        Vec2 pressWindow{0, 0};
        Vec2 pressCanvas{0, 0};
        Vec2 lastCanvas{0, 0};
        Ref<Object> pressed;
        Ref<Object> over;
        bool onInterface = false;
    };

    void deliver(const Event& e);
    void press(int id, Vec2 window);
    void move(int id, Vec2 window);
    void lift(int id);
    Touch touchAt(int id, Vec2 window, const TouchState& s) const;
    /// The front thing under `window`: interface first, then the world.
    Object* frontAt(Vec2 window, bool* onInterface = nullptr) const;
    void handOver(TouchState& s, Touch& t);
    void endTextInput();

    std::vector<Event> queue_;
    std::map<int, TouchState> touches_;
    std::set<std::string> held_, down_, up_;
    Vec2 wheelFrame_{0, 0};
    bool hasSensor_ = false;
    float sensorTilt_ = 0;
    TextReceiver* textReceiver_ = nullptr;
    Ref<Component> textOwner_;
    bool textHidden_ = false;
};

/// The running engine's input system.
Input& input();

} // namespace engine
