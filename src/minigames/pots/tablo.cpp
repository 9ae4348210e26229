/*
 * Shows the board that belongs to the stored level and sets its step marks. The board must be
 * switched on before mark runs, because mark works on whichever board shown finds active; on the
 * prize level none is, and mark does nothing.
 */
#include "minigames/pots/tablo.h"

#include "engine/app/host.h"
#include "minigames/pots/pots_rules.h"
#include "platform/store.h"

void Tablo::start() {
    auto& store = engine::host().store();
    std::int64_t stored = store.getInt("GorshocCount", 0);
    int level = pots::validLevel(stored);
    if (level != stored) store.setInt("GorshocCount", level);
    engine::Ref<engine::Object> boards[] = {plan1, plan2, plan3};
    for (int i = 0; i < pots::toolLevels; ++i)
        if (auto* b = boards[i].tryGet()) b->setActive(i == level);
    mark(0);
}

engine::Object* Tablo::shown() const {
    for (auto* b : {plan1.tryGet(), plan2.tryGet(), plan3.tryGet()})
        if (b && b->activeSelf()) return b;
    return nullptr;
}

void Tablo::mark(int count) {
    auto* board = shown();
    if (!board) return;
    // The board's children are its steps, with the arrows between them.
    int step = 0;
    // Children without a "Tick" are passed over without counting. With count 2, steps 0 and 1 are
    // ticked and step 2 gets "Now".
    for (int i = 0; i < board->childCount(); ++i) {
        engine::Object& child = board->child(i);
        auto* tick = child.findChild("Tick");
        if (!tick) continue;
        tick->setActive(step < count);
        if (auto* now = child.findChild("Now")) now->setActive(step == count);
        ++step;
    }
}
