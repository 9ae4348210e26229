/*
 * Turns queued window events into callbacks on components and into state that game code polls. The
 * calls that report events only append to queue_; once a frame input() empties it and sends each
 * event through deliver(), so callbacks run in arrival order. A touch lives in touches_ from
 * press() through move() to lift(), which share its pressed and over objects and rely on frontAt()
 * for what lies under a point. Those objects are held as Refs because they may be destroyed
 * between events.
 */
#include "engine/input/input.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit.h"
#include "engine/ui/label.h"
#include "platform/log.h"

#include <algorithm>

namespace engine {

namespace {

const platform::Log log{"Input"};

/// Key names compare without case, the same in every locale.
std::string folded(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

/// Runs a touch callback on every enabled component of `o`.
void tell(Object* o, void (Component::*callback)(const Touch&), const Touch& t, const char* what) {
    if (!o) return;
    // Refs are gathered before the first call because a callback may add, remove or destroy
    // components, which would upset a walk over the live list. One that is gone or disabled by its
    // turn is skipped.
    std::vector<Ref<Component>> list;
    for (auto& c : o->components()) list.emplace_back(c.get());
    for (auto& ref : list) {
        Component* c = ref.tryGet();
        if (c && c->isActiveAndEnabled()) o->world().guarded(what, c, [&] { (c->*callback)(t); });
    }
}

std::string labelOf(const Object& o) {
    for (ui::Label* l : o.findAllInChildren<ui::Label>())
        if (l->isActiveAndEnabled() && !l->text.empty()) return l->text;
    return {};
}

} // namespace

Input& input() { return engineInstance().get<Input>(); }

// ---- events ------------------------------------------------------------------------------------

void Input::pressAt(Vec2 window, int id) { queue_.push_back({Kind::Press, id, window}); }
void Input::moveTo(Vec2 window, int id) { queue_.push_back({Kind::Move, id, window}); }
void Input::release(int id) { queue_.push_back({Kind::Release, id}); }
void Input::tap(Vec2 window, int id) {
    pressAt(window, id);
    release(id);
}
void Input::wheel(Vec2 notches) { queue_.push_back({Kind::Wheel, 0, notches}); }
void Input::key(const std::string& name, bool down) { queue_.push_back({Kind::Key, 0, {}, name, down}); }
void Input::text(const std::string& utf8) { queue_.push_back({Kind::Text, 0, {}, utf8}); }
void Input::tilt(float sideways) { queue_.push_back({Kind::Tilt, 0, {sideways, 0}}); }

void Input::input() {
    down_.clear();
    up_.clear();
    wheelFrame_ = {0, 0};
    if (queue_.empty()) return;
    // The queue is taken out first: events that a callback adds wait for the next frame instead of
    // changing the vector being walked.
    auto events = std::move(queue_);
    queue_.clear();
    ui::layoutCanvases();
    for (auto& e : events) deliver(e);
}

void Input::deliver(const Event& e) {
    switch (e.kind) {
    case Kind::Press:
        press(e.id, e.at);
        break;
    case Kind::Move:
        move(e.id, e.at);
        break;
    case Kind::Release:
        lift(e.id);
        break;
    case Kind::Wheel:
        // Here e.at holds notches, not a place; the mouse's place is the last window position of
        // touch 0, which moves update even with no button down.
        if (!ui::wheelAt(touchPosition(0), e.at)) wheelFrame_ += e.at;
        break;
    case Kind::Key: {
        std::string k = folded(e.name);
        if (e.down) {
            // A repeated down of a held key does not count as going down again, yet it still
            // reaches the text field below, so a held backspace is sent repeatedly.
            if (!held_.count(k)) down_.insert(k);
            held_.insert(k);
            bool ctrl = held_.count("left ctrl") || held_.count("right ctrl");
            std::string edit = k == "backspace"                       ? "Backspace"
                               : k == "return" || k == "keypad enter" ? "Return"
                               : k == "tab"                           ? "Tab"
                               : k == "v" && ctrl                     ? "Paste"
                                                                      : "";
            // The owner is tested first: it is a Ref that turns false once the component is
            // destroyed, while textReceiver_ is a raw pointer that would then dangle.
            if (!edit.empty() && textOwner_ && textReceiver_)
                world().guarded("text key", textOwner_.get(), [&] { textReceiver_->receiveKey(edit); });
        } else {
            held_.erase(k);
            up_.insert(k);
        }
        break;
    }
    case Kind::Text:
        if (textOwner_ && textReceiver_)
            world().guarded("text", textOwner_.get(), [&] { textReceiver_->receiveText(e.name); });
        break;
    case Kind::Tilt:
        hasSensor_ = true;
        sensorTilt_ = std::clamp(e.at.x, -1.0f, 1.0f);
        break;
    }
}

// ---- touches -----------------------------------------------------------------------------------

Touch Input::touchAt(int id, Vec2 window, const TouchState& s) const {
    Touch t;
    t.id = id;
    t.window = window;
    t.canvas = screen().windowToCanvas(window);
    if (auto* cam = render::Camera::main()) t.world = cam->windowToWorld(window, 0);
    // Measured from the previous event, so callers must build the touch before they update
    // lastCanvas. From x 100 to x 112 the delta is 12.
    t.canvasDelta = t.canvas - s.lastCanvas;
    t.pressCanvas = s.pressCanvas;
    return t;
}

Object* Input::frontAt(Vec2 window, bool* onInterface) const {
    if (onInterface) *onInterface = false;
    if (ui::Hit h = ui::hitAt(window)) {
        if (onInterface) *onInterface = true;
        return h.target;
    }
    if (auto* cam = render::Camera::main()) {
        Vec3 w = cam->windowToWorld(window, 0);
        auto hits = physics::collidersAt({w.x, w.y});
        if (!hits.empty()) return &hits.front()->object();
    }
    return nullptr;
}

void Input::press(int id, Vec2 window) {
    if (touches_[id].down) lift(id);
    // With multiTouch off, a later finger returns here with its down flag still false, so lift()
    // ignores it and move() only records its position.
    if (!multiTouch) {
        for (auto& [other, state] : touches_)
            if (other != id && state.down) return;
    }
    TouchState& s = touches_[id];
    s = TouchState{};
    s.down = true;
    s.window = s.pressWindow = window;
    s.pressCanvas = s.lastCanvas = screen().windowToCanvas(window);
    Object* target = frontAt(window, &s.onInterface);
    // The keyboard leaves a text field when a press lands anywhere else.
    if (textOwner_ && &textOwner_->object() != target) endTextInput();
    // The owner was destroyed while it had the keyboard: this clears the stale pointer and tells
    // the window that text entry stopped.
    if (!textOwner_ && textReceiver_) endTextInput();
    s.pressed = target;
    s.over = target;
    log.debug("press {} at {:.0f}, {:.0f} on {}", id, window.x, window.y,
              target ? target->path() : "nothing");
    Touch t = touchAt(id, window, s);
    tell(target, &Component::onPress, t, "onPress");
    tell(target, &Component::onEnter, t, "onEnter");
}

void Input::move(int id, Vec2 window) {
    TouchState& s = touches_[id];
    if (!s.down) {
        s.window = window;
        return;
    }
    Touch t = touchAt(id, window, s);
    s.window = window;
    s.lastCanvas = t.canvas;
    if (s.pressed) {
        // A claimer may become s.pressed here, in which case the drag below already goes to it.
        if (s.onInterface) handOver(s, t);
        tell(s.pressed.tryGet(), &Component::onDrag, t, "onDrag");
    }
    Object* front = frontAt(window);
    Object* over = s.over.tryGet();
    if (front != over) {
        tell(over, &Component::onExit, t, "onExit");
        s.over = front;
        tell(front, &Component::onEnter, t, "onEnter");
    }
}

void Input::handOver(TouchState& s, Touch& t) {
    Object* pressed = s.pressed.tryGet();
    for (Object* o = pressed ? pressed->parent() : nullptr; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* claimer = dynamic_cast<TouchClaimer*>(c.get());
            if (!claimer || !c->isActiveAndEnabled() || !claimer->claimsTouch(t, *pressed)) continue;
            Touch lost = t;
            lost.overTarget = false;
            tell(pressed, &Component::onRelease, lost, "onRelease");
            s.pressed = o;
            tell(o, &Component::onPress, t, "onPress");
            return;
        }
    }
}

void Input::lift(int id) {
    TouchState& s = touches_[id];
    if (!s.down) return;
    // Cleared before the callbacks, so touching() is already false inside them and a nested lift
    // does nothing.
    s.down = false;
    Touch t = touchAt(id, s.window, s);
    Object* pressed = s.pressed.tryGet();
    // Uses the last position recorded, since a release carries none. A tap needs the pressed
    // object to be in front there; the distance moved does not matter.
    t.overTarget = pressed && frontAt(s.window) == pressed;
    tell(pressed, &Component::onRelease, t, "onRelease");
    if (t.overTarget) tell(pressed, &Component::onTap, t, "onTap");
    tell(s.over.tryGet(), &Component::onExit, t, "onExit");
    s.pressed.reset();
    s.over.reset();
}

bool Input::touching(int id) const {
    auto it = touches_.find(id);
    return it != touches_.end() && it->second.down;
}

Vec2 Input::touchPosition(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? Vec2{0, 0} : it->second.window;
}

// ---- keys and tilt -----------------------------------------------------------------------------

bool Input::keyHeld(const std::string& name) const { return held_.count(folded(name)) > 0; }
bool Input::keyDown(const std::string& name) const { return down_.count(folded(name)) > 0; }
bool Input::keyUp(const std::string& name) const { return up_.count(folded(name)) > 0; }

float Input::tilt() const {
    if (hasSensor_) return sensorTilt_;
    float keys = (keyHeld("right") ? 1.0f : 0.0f) - (keyHeld("left") ? 1.0f : 0.0f);
    if (keys != 0) return keys;
    // A fifth of the window's width to either side is a full tilt.
    float full = static_cast<float>(screen().width) * 0.2f;
    // In a window 1000 pixels wide, full is 200, so a drag of 50 pixels to the right gives 0.25.
    // The first eligible touch by id decides.
    for (auto& [id, s] : touches_)
        if (s.down && !s.onInterface && full > 0)
            return std::clamp((s.window.x - s.pressWindow.x) / full, -1.0f, 1.0f);
    return 0;
}

// ---- text entry --------------------------------------------------------------------------------

void Input::startTextInput(TextReceiver& receiver, bool hidden) {
    auto* owner = dynamic_cast<Component*>(&receiver);
    if (!owner) throw std::logic_error("text input goes to a component");
    // Another receiver is told that it lost the keyboard; the same one starting again just updates
    // the hidden flag and repeats the notice to the window.
    if (textReceiver_ && textReceiver_ != &receiver) endTextInput();
    textReceiver_ = &receiver;
    textOwner_ = owner;
    textHidden_ = hidden;
    if (onTextInputChange) onTextInputChange(true, hidden);
}

void Input::stopTextInput(const TextReceiver& receiver) {
    if (textReceiver_ != &receiver) return;
    textReceiver_ = nullptr;
    textOwner_.reset();
    textHidden_ = false;
    if (onTextInputChange) onTextInputChange(false, false);
}

void Input::endTextInput() {
    // State is cleared before the callbacks, so a textInputEnded() that starts entry again is not
    // wiped afterwards. With the owner gone, r is null and only the window is told.
    TextReceiver* r = textOwner_ ? textReceiver_ : nullptr;
    Component* owner = textOwner_.tryGet();
    textReceiver_ = nullptr;
    textOwner_.reset();
    textHidden_ = false;
    if (onTextInputChange) onTextInputChange(false, false);
    if (r) world().guarded("textInputEnded", owner, [&] { r->textInputEnded(); });
}

// ---- targets -----------------------------------------------------------------------------------

std::vector<Input::Target> Input::targets() const {
    std::vector<Target> out;
    for (auto& r : ui::reachableTargets())
        out.push_back({Ref<Object>(r.target), labelOf(*r.target), r.window, true});
    auto* cam = render::Camera::main();
    if (!cam) return out;
    const Screen& sc = screen();
    for (Collider* c : world().findAllOfType<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        Object& o = c->object();
        // Keeps an object with several colliders, or one already listed as an interface control,
        // from appearing twice.
        if (std::any_of(out.begin(), out.end(), [&](const Target& t) { return t.object.tryGet() == &o; }))
            continue;
        Vec2 window = cam->worldToWindow(o.toWorld({c->offset.x, c->offset.y, 0}));
        if (window.x < 0 || window.y < 0 || window.x >= static_cast<float>(sc.width) ||
            window.y >= static_cast<float>(sc.height))
            continue;
        // Reached only when nothing lies in front of it there.
        if (ui::hitAt(window)) continue;
        // The collider's offset point is mapped back to the world and must hit this object first,
        // so one covered by another collider, or whose offset point misses its shape, is left out.
        Vec3 w = cam->windowToWorld(window, 0);
        auto hits = physics::collidersAt({w.x, w.y});
        if (hits.empty() || &hits.front()->object() != &o) continue;
        out.push_back({Ref<Object>(o), labelOf(o), window, false});
    }
    return out;
}

} // namespace engine
