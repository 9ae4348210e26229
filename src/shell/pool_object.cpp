/*
 * Scene references move from instance fields to class statics in stages. Awake copies the first
 * group; start copies it again, then adds the store panels and the sounds; lateUpdate repeats only
 * the first group on request. The sounds are found by their position among an object's components,
 * not by fields of their own.
 */
#include "shell/pool_object.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"
#include "story/tutor_game.h"

namespace {
const platform::Log poolLog{"PoolObject"};

// An unset field leaves the static as it was, so this path can add or replace a reference but not
// clear one.
template <class T>
void copyIfSet(engine::Ref<T>& shared, const engine::Ref<T>& field) {
    if (field) shared = field;
}
} // namespace

void PoolObject::InitiolizeObject() {
    copyIfSet(alertTabloStatic, alertTablo);
    copyIfSet(spinLoadAnimation, loadAnimation);
    copyIfSet(canvasInvenatarStoreStatic, canvasInvenatarStore);
    copyIfSet(JumpMenueStatic, JumpMenue);
    copyIfSet(JumpMenueButtonStatic, JumpMenueButton);
    copyIfSet(StoreMenueStatic, StoreMenue);
    copyIfSet(g1Static, g1);
    copyIfSet(g2Static, g2);
    copyIfSet(g3Static, g3);
    copyIfSet(g4Static, g4);
    copyIfSet(g5Static, g5);
    copyIfSet(g6Static, g6);
    copyIfSet(g7Static, g7);
    copyIfSet(g8Static, g8);
    copyIfSet(g9Static, g9);
    copyIfSet(RenovationButtonStatic, RenovationButton);
    copyIfSet(FirstProductInStoreStatic, FirstProductInStore);
    copyIfSet(StoreBuyButtonStatic, StoreBuyButton);
    copyIfSet(SetRoofFromIndentarButtonStatic, SetRoofFromIndentarButton);
    copyIfSet(AchivementFaviconStatic, AchivementFavicon);
    copyIfSet(BookFaviconStatic, BookFavicon);
    copyIfSet(tableReminderStatic, tableReminder);
    copyIfSet(PanelSaveFlouerStatic, PanelSaveFlouer);
    copyIfSet(StartImageConvasStatic, StartImageConvas);
    copyIfSet(StartImageInventarStatic, StartImageInventar);
    copyIfSet(playAddStatic, playAdd);
}

void PoolObject::start() {
    // Repeating the awake copy picks up fields that were set between awake and start.
    InitiolizeObject();
    // The references from here on are copied only at start, so raising `update` does not refresh
    // them.
    copyIfSet(StoreStatic, Store);
    copyIfSet(InventarStatic, Inventar);
    copyIfSet(PanelmStatic, Panelm);
    copyIfSet(Panel1Static, Panel1);
    copyIfSet(Panel2Static, Panel2);
    copyIfSet(PanelmStatic1, Panelm1);
    copyIfSet(Panel1Static1, Panel11);
    copyIfSet(Panel2Static1, Panel21);
    // False leaves the page-turn slot alone, so the sound object needs eight sources rather than
    // nine.
    if (audioSourceSFX) assignSounds(*audioSourceSFX, false);
    copyIfSet(AchiveImageStartic, AchiveImage);
}

void PoolObject::lateUpdate() {
    // The flag is shared by the whole class: the first PoolObject to see it clears it, so one
    // request gives one copy, from that object's fields.
    if (!update) return;
    update = false;
    InitiolizeObject();
}

void PoolObject::assignSounds(const Object& holder, bool withPageFlip) {
    std::vector<Source*> sources;
    // Component order decides each sound's role, so putting a new source before the others shifts
    // every later sound by one slot.
    for (auto& c : holder.components())
        if (auto* s = dynamic_cast<Source*>(c.get())) sources.push_back(s);
    Ref<Source>* slots[] = {&audioSourceSFXstatic,
                            &audioSourceSFXstatic1,
                            &audioSourceSFXstatic2,
                            &audioSourceSFXstatic3,
                            &audioSourceSFXCCofemashine1static,
                            &audioSourceSFXCGorshock1static,
                            &audioSourceSFXCCofemashine2static,
                            &audioSourceSFXCCofemashineAndLake3static,
                            &audioSourceSFXPageFlip};
    std::size_t wanted = withPageFlip ? 9 : 8;
    // Too few sources is reported but does not stop the filling: with six of eight, slots 0 to 5
    // are set and 6 and 7 keep what they had. Sources beyond the wanted number are ignored.
    if (sources.size() < wanted)
        poolLog.error("'{}' carries {} sound sources, {} are needed", holder.path(), sources.size(), wanted);
    for (std::size_t i = 0; i < wanted && i < sources.size(); ++i) *slots[i] = Ref<Source>(sources[i]);
}

void PoolObject::StopCouratineS() {
    // A missing "FirstIn" reads as 0, so a fresh store counts as the first run.
    if (engine::host().store().getInt("FirstIn", 0) != 0) return;
    if (TutorGame::Count == 5 || TutorGame::Count == 8)
        TutorGame::checkS = true;
    else
        TutorGame::Play();
}
