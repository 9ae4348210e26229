/*
 * Each frame this rebuilds the tour's view from the shared step number: it hides the children,
 * looks up the control for the step, aims the hand at it and shows that step's child. awake
 * publishes the hand through a static reference, which update reads back.
 */
#include "story/tuter_inventar_suport.h"

#include "engine/app/host.h"
#include "platform/store.h"
#include "shell/pool_object.h"
#include "story/tutor_game.h"

void TuterInventarSuport::awake() {
    CoorsoirStatic = Coorsoir;
    // A missing key reads as 0, which keeps the component enabled just as 1 does.
    const auto stage = engine::host().store().getInt("FirstIn", 0);
    if (stage != 0 && stage != 1) setEnabled(false);
}

engine::Object* TuterInventarSuport::targetOf(int count) {
    switch (count) {
    case 3:
        return PoolObject::RenovationButtonStatic.tryGet();
    case 4:
        return PoolObject::FirstProductInStoreStatic.tryGet();
    case 5:
        return PoolObject::StoreBuyButtonStatic.tryGet();
    default:
        return nullptr;
    }
}

void TuterInventarSuport::update() {
    auto& self = object();
    // Hiding them all first means the last step's child cannot linger.
    for (int i = 0; i < self.childCount(); ++i) self.child(i).setActive(false);
    const int count = TutorGame::Count;
    auto* hand = CoorsoirStatic.tryGet();
    auto* target = targetOf(count);
    // The preview covers the cards and carries its own hint: the hand would point under it.
    if (auto* preview = PoolObject::PanelmStatic.tryGet(); preview && preview->activeInHierarchy())
        target = nullptr;
    if (hand && target) TutorGame::pointHand(*hand, *target);
    // The step can run past the children: with five of them, step 5 shows none.
    if (count >= 0 && count < self.childCount() && &self.child(count) != hand)
        self.child(count).setActive(true);
}
