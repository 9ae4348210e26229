#include "story/tutor_game.h"

#include "account/analytics_helper.h"
#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/math_anim_function.h"
#include "shell/pool_object.h"
#include "shell/stat.h"

#include <algorithm>
#include <functional>

namespace {

const platform::Log tutorLog{"TutorGame"};

using ObjectRef = TutorGame::ObjectRef;
namespace ui = engine::ui;

platform::Store& prefs() { return engine::host().store(); }
int stage() { return static_cast<int>(prefs().getInt("FirstIn", 0)); }

ui::Button* buttonOf(const ObjectRef& o) { return o ? o->find<ui::Button>() : nullptr; }

/// A control switched off ignores taps and keeps its look.
void switchButton(const ObjectRef& o, bool on) {
    if (auto* b = buttonOf(o)) b->setEnabled(on);
}
/// A control made non-interactable shows as disabled.
void interactable(const ObjectRef& o, bool on) {
    if (auto* b = buttonOf(o)) b->interactable = on;
}
void setScale(const ObjectRef& o, float s) {
    if (o) o->localScale = {s, s, 1};
}

/// Every button under `root`, but none under `except`.
void forEachButton(engine::Object& root, const engine::Object* except,
                   const std::function<void(ui::Button&)>& fn) {
    if (&root == except) return;
    if (auto* b = root.find<ui::Button>()) fn(*b);
    for (int i = 0; i < root.childCount(); ++i) forEachButton(root.child(i), except, fn);
}

void copyIfSet(ObjectRef& to, const ObjectRef& from) {
    if (from) to = from;
}

/// The home's hand at `target`.
void showHand(const ObjectRef& target) {
    auto* hand = TutorGame::CoorsoirStatic.tryGet();
    if (!hand) return;
    if (target)
        TutorGame::pointHand(*hand, *target);
    else
        hand->setActive(true);
}

void hideHand() {
    if (auto* hand = TutorGame::CoorsoirStatic.tryGet()) hand->setActive(false);
}

/// Every interface control of the home that the tour locks and frees again, in the step table's order.
const std::vector<ObjectRef*>& allControls() {
    static const std::vector<ObjectRef*> all{
        &TutorGame::NewsStatic,       &TutorGame::StoreStatic,          &TutorGame::StoreClothesStatic,
        &TutorGame::StoreBackStatic,  &TutorGame::MenueStatic,          &TutorGame::InventarStatic,
        &TutorGame::MoneyStatic,      &TutorGame::SettingsStatic,       &TutorGame::SeasonStatic,
        &TutorGame::Season2048Static, &TutorGame::AdventCalendarStatic, &TutorGame::TaskStatic,
        &TutorGame::ToyMachineStatic, &TutorGame::HideButtonStatic};
    return all;
}

/// Step 2: in the store only the roofs' tab, and then the roofs, may be touched.
void lockStore() {
    const engine::Object* roofs = PoolObject::g4Static.tryGet();
    if (auto* cards = PoolObject::g1Static.tryGet())
        forEachButton(*cards, roofs, [](ui::Button& b) { b.interactable = false; });
    if (auto* tabs = PoolObject::g2Static.tryGet())
        for (int i = 0; i < tabs->childCount(); ++i) {
            auto& tab = tabs->child(i);
            if (auto* b = tab.find<ui::Button>())
                b->interactable = false;
            else
                tab.setActive(false);
        }
    if (auto* places = TutorGame::ButtonsStatic.tryGet())
        for (int i = 1; i < places->childCount(); ++i) interactable(ObjectRef(places->child(i)), false);
    interactable(TutorGame::roofButtonStatic, true);
    interactable(TutorGame::buttonPluseStatic, false);
    switchButton(PoolObject::g7Static, false);
    if (auto* choice = PoolObject::g3Static.tryGet())
        for (int i = 0; i < 2 && i < choice->childCount(); ++i) {
            ObjectRef option(choice->child(i));
            if (auto* image = option->find<ui::Image>()) image->takesTouches = false;
            switchButton(option, false);
            interactable(option, false);
        }
    // The roofs' tab already stands first in the store's column, where it is easy to find.
}

/// The end of the tour: everything free again.
void finish() {
    CloserAllColider::ClickOn();
    prefs().setInt("FirstIn", 2);
    for (auto* control : allControls()) switchButton(*control, true);
    hideHand();
    if (auto* inventory = TutorGame::InventarStatic.tryGet())
        if (auto* row = inventory->parent())
            for (int i = 0; i < row->childCount(); ++i) switchButton(ObjectRef(row->child(i)), true);
}

} // namespace

void TutorGame::pointHand(engine::Object& hand, const engine::Object& target) {
    hand.setActive(true);
    if (auto* image = hand.find<ui::Image>()) image->setEnabled(true);
    auto* rect = target.find<ui::Rect>();
    if (!rect) return;
    auto& r = ui::Rect::of(hand);
    auto* frame = hand.parent() ? hand.parent()->find<ui::Rect>() : nullptr;
    engine::Vec2 origin = frame ? frame->worldRect().min : engine::Vec2{0, 0};
    engine::Vec2 screen = frame ? frame->worldRect().size : engine::Vec2{0, 0};
    engine::Vec2 at = rect->worldRect().center() - origin;
    // From above and left of it; from the right, or from below, where the screen's edge is too near.
    const float room = handReach + 80;
    const float dx = at.x < room ? 1.0f : -1.0f;
    const float dy = screen.y > 0 && at.y > screen.y - room ? -1.0f : 1.0f;
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = at + engine::Vec2{dx, dy} * handReach;
    // The picture points down and right; it is mirrored to point the other way.
    hand.localScale = {-dx, dy, 1};
    hand.localPosition.z = 0;
}

void TutorGame::reset() {
    Count = -1;
    check = checkS = StopCouratines = false;
    STATUS = 0;
    LerpObject = {};
    CoorsoirStatic = {};
    for (auto* control : allControls()) *control = {};
    ButtonsStatic = roofButtonStatic = buttonPluseStatic = {};
}

void TutorGame::Play() {
    if (stage() == 2) return;
    // Each step names its next step last, so a step whose objects are missing is taken again.
    switch (Count) {
    case -1:
        tutorLog.debug("the first run begins");
        Count = 0;
        check = true;
        return;
    case 0:
        for (auto* control :
             {&NewsStatic, &MoneyStatic, &SettingsStatic, &SeasonStatic, &Season2048Static,
              &AdventCalendarStatic, &TaskStatic, &ToyMachineStatic, &MenueStatic, &HideButtonStatic})
            switchButton(*control, false);
        // The tour points at the HUD, which the comic kept out of sight.
        if (Stat::panels) Stat::panels->setActive(true);
        showHand(PoolObject::StoreMenueStatic ? ObjectRef(PoolObject::StoreMenueStatic->child("StoreButton"))
                                              : StoreStatic);
        if (StoreStatic) StoreStatic->setActive(true);
        LerpObject = StoreStatic;
        Count = 1;
        check = true;
        return;
    case 1:
        hideHand();
        setScale(StoreStatic, 1);
        switchButton(StoreClothesStatic, false);
        switchButton(StoreBackStatic, false);
        STATUS = 1;
        Count = 2;
        check = true;
        return;
    case 2:
        lockStore();
        LerpObject = roofButtonStatic;
        Count = 3;
        check = true;
        return;
    case 3:
        StopCouratines = true;
        interactable(roofButtonStatic, false);
        setScale(roofButtonStatic, 1);
        Count = 4;
        return;
    case 4:
        setScale(PoolObject::FirstProductInStoreStatic, 1);
        return;
    case 5: {
        if (auto* roofs = PoolObject::g4Static.tryGet())
            forEachButton(*roofs, nullptr, [](ui::Button& b) { b.interactable = false; });
        ObjectRef place = PoolObject::g3Static ? ObjectRef(PoolObject::g3Static->child(1)) : ObjectRef{};
        if (place) {
            if (auto* image = place->find<ui::Image>()) image->takesTouches = true;
            switchButton(place, true);
            interactable(place, true);
        }
        LerpObject = place;
        Count = 6;
        check = true;
        return;
    }
    case 6:
        tutorLog.debug("back home with the roof");
        Count = 9;
        check = true;
        return;
    case 17:
        for (auto* control : allControls())
            if (control != &TaskStatic) switchButton(*control, false);
        switchButton(TaskStatic, true);
        LerpObject = TaskStatic;
        showHand(TaskStatic);
        Count = 18;
        check = true;
        return;
    case 18:
        tutorLog.debug("the day's task");
        Count = 19;
        check = true;
        return;
    case 19:
        finish();
        return;
    default:
        if (Count >= 9 && Count <= 16) {
            tutorLog.debug("hint {}", Count);
            ++Count;
            check = true;
        }
        return;
    }
}

void TutorGame::Buyed() {
    Count = 5;
    Play();
}

void TutorGame::StopCouratine() {
    if (stage() != 0) return;
    if (Count == 2) {
        run(sceneWait(storeScene));
        return;
    }
    Play();
}

void TutorGame::SetIn() {
    prefs().setInt(AnalyticsHelper::gateKey, 1);
    prefs().flush();
    AnalyticsHelper::Init();
    AnalyticsHelper::TrackGameStart();
    AnalyticsHelper::TrackCustomEvent("tutorial", "tutorial_id", "start");
    AnalyticsHelper::TrackCustomEvent("user", "userinfo_id", "new180325");
}

void TutorGame::LaangChosed() { tutorLog.debug("a language was chosen"); }

void TutorGame::awake() {
    if (Coorsoir) CoorsoirStatic = Coorsoir;
    tutorLog.debug("FirstIn {}", stage());
    if (stage() != 0 && stage() != 1) setEnabled(false);
}

void TutorGame::start() {
    copyIfSet(NewsStatic, News);
    copyIfSet(StoreStatic, Store);
    copyIfSet(MenueStatic, Menue);
    copyIfSet(InventarStatic, Inventar);
    copyIfSet(MoneyStatic, Money);
    copyIfSet(SettingsStatic, Settings);
    copyIfSet(TaskStatic, Task);
    copyIfSet(ToyMachineStatic, ToyMachine);
    copyIfSet(StoreClothesStatic, StoreClothes);
    copyIfSet(StoreBackStatic, StoreBack);
    copyIfSet(HideButtonStatic, HideButton);
    copyIfSet(SeasonStatic, Season);
    copyIfSet(Season2048Static, Season2048);
    copyIfSet(AdventCalendarStatic, AdventCalendar);
    copyIfSet(ButtonsStatic, Buttons);
    copyIfSet(buttonPluseStatic, buttonPluse);
    copyIfSet(roofButtonStatic, roofButton);
    // The HUD outlives this overlay: its store and task buttons step the tour first, for as long as
    // this overlay lives.
    for (auto* control : {&Store, &Task})
        if (auto* button = buttonOf(*control)) {
            engine::Ref<TutorGame> self(*this);
            button->onClick.addFirst(*this, [self] {
                if (auto* t = self.tryGet()) t->StopCouratine();
            });
        }
    if (STATUS == 1) Play();
}

void TutorGame::update() {
    if (Count == 14) CloserAllColider::ClickOff();
    if (StopCouratines) {
        StopCouratines = false;
        stopAllRoutines();
    }
    if (check) {
        check = false;
        auto& overlay = object();
        for (int i = 0; i < overlay.childCount(); ++i) overlay.child(i).setActive(i == Count);
        if (Count == 9) {
            CloserAllColider::ClickOff();
            stopAllRoutines();
        } else if ((Count <= 9 && Count != 2) || Count == 18) {
            stopAllRoutines();
            startPulse();
        } else if (Count == 19) {
            stopAllRoutines();
            hideHand();
            setScale(LerpObject, 1);
            AnalyticsHelper::TrackCustomEvent("tutorial", "tutorial_id", "end");
        }
    }
    if (checkS) {
        checkS = false;
        if (Count == 2) {
            run(sceneWait(storeScene));
        } else if (Count == 5) {
            stopAllRoutines();
            run(sceneWait(homeScene));
        } else {
            stopAllRoutines();
            Play();
        }
    }
}

void TutorGame::startPulse() {
    // Before the first control is named there is nothing to pulse.
    if (LerpObject) run(pulse(LerpObject));
}

engine::Routine TutorGame::pulse(ObjectRef target) {
    float t = 0;
    float goal = 1 + pulseSwing;
    for (;;) {
        t += engine::time().deltaTime / pulseSeconds;
        if (t >= 1) {
            t = 0;
            goal = goal > 1 ? 1 - pulseSwing : 1 + pulseSwing;
        } else if (auto* o = target.tryGet()) {
            float k = std::clamp(MathAnimFunction::EasingInverseSquare(t), 0.0f, 1.0f);
            float s = o->localScale.x + (goal - o->localScale.x) * k;
            o->localScale = {s, s, s};
        }
        co_await engine::nextFrame();
    }
}

engine::Routine TutorGame::sceneWait(std::string scene) {
    for (;;) {
        if (engine::scenes().isLoaded(scene)) {
            PoolObject::update = true;
            Play();
        }
        co_await engine::nextFrame();
    }
}
