#include "seasons/advent_calendar_part.h"

#include "services/play_add.h"

void AdventCalendarPart::PlayAd() {
    addMod = false;
    if (auto* badge = add.tryGet()) badge->setActive(false);
    // The rest of the request is left as the last one left it: this kind pays no coins of its own.
    PlayAdd::sceneIndex = PlayAdd::adventKind;
    PlayAdd::StartShowAdd();
    if (tap) tap();
}
