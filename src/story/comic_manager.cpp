/*
 * Runs the comic book from stored progress. On waking it resets an unfinished new game, and on
 * starting it hides the HUD and blocks clicks if a chapter is due. The open request is picked up
 * in update, TurnPage walks the pages, and CloseBook gives the controls back and records the day
 * and the next chapter. Start and openChapter apply the same daily gate, so they have to agree on
 * when a chapter is due.
 */
#include "story/comic_manager.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "placement/sprite_list.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/convas_controller.h"
#include "shell/game_manager.h"
#include "shell/stat.h"
#include "shell/time_system.h"
#include "story/tutor_game.h"

namespace {

const platform::Log comicLog("Comic");

platform::Store& store() { return engine::host().store(); }

void showHud(bool on) {
    if (Stat::panels) Stat::panels->setActive(on);
}

} // namespace

// The time of day is cut off first, so two moments of one day give equal texts and can be compared
// as days.
std::string ComicManager::dateText(std::int64_t ticks) {
    return platform::formatDate(platform::startOfDay(ticks));
}

std::string ComicManager::todayText() { return dateText(platform::clock().nowLocal()); }

void ComicManager::awake() {
    // Until the tutorial is through, every wake starts the new game over.
    if (GameManager::storedInt("FirstIn") != 2) resetNewGame();
}

void ComicManager::resetNewGame() {
    auto& s = store();
    s.setInt("ComicCount", 0);
    s.setString("Date", "");
    s.setInt("Money", TimeSystem::startingMoney);
    s.setInt("check", GameManager::check + 1);
    s.setInt("GorshocCountitem", GameManager::GorshocCountitem);
    // The starter items go both into the statics and into the store, so the running game and the
    // save agree before the sprites are reloaded.
    GameManager::indToAdder = GameManager::StarterItems;
    GameManager::allIndexOfBuyedProduct = GameManager::StarterItems;
    s.setString("indToAdder", GameManager::StarterItems);
    s.setString("allIndexOfBuyedProduct", GameManager::StarterItems);
    comicLog.debug("owned {}", GameManager::allIndexOfBuyedProduct);
    SpriteListHome::ReloadSprites();
}

// The HUD stays as it is when all chapters are read, when one was already closed today, or when
// the slot of the due chapter is empty.
void ComicManager::start() {
    const auto count = GameManager::storedInt("ComicCount");
    if (count == static_cast<std::int64_t>(chapters.size())) return;
    if (GameManager::storedText("Date") == todayText()) return;
    if (!chapterAt(count)) return;
    CloserAllColider::ClickOff();
    showHud(false);
}

void ComicManager::update() {
    if (!OpenPages) return;
    // Cleared before the attempt, so one request is tried once, and is dropped if no chapter is
    // due.
    OpenPages = false;
    openChapter();
}

void ComicManager::openChapter() {
    const auto k = GameManager::storedInt("ComicCount");
    auto* chapter = chapterAt(k);
    if (!chapter) return;
    const auto date = GameManager::storedText("Date");
    if (!date.empty() && date == todayText()) return;
    chapter->setActive(true);
    // The chapters sit under this child, so it must be active as well for the chapter to be seen.
    if (object().childCount() > 0) object().child(0).setActive(true);
    if (chapter->childCount() > 0) chapter->child(0).setActive(true);
}

void ComicManager::TurnPage() {
    for (auto& part : parts)
        if (part) part->setActive(false);
    // Counter starts at 1 because the first page is already open. With 3 parts, two calls show
    // parts 1 and 2 and the third closes the book.
    if (Counter >= static_cast<int>(parts.size())) {
        comicLog.debug("CloseBook");
        CloseBook();
        return;
    }
    if (auto& part = parts[static_cast<std::size_t>(Counter)]) part->setActive(true);
    ++Counter;
}

void ComicManager::CloseBook() {
    showHud(true);
    CloserAllColider::ClickOn();
    auto& s = store();
    s.setString("Date", todayText());
    // Read before it is raised: the old number finds the chapter to hide, and the number plus one
    // is stored as the next to read, held back by today's date.
    const auto count = GameManager::storedInt("ComicCount");
    if (auto* chapter = chapterAt(count)) chapter->setActive(false);
    if (object().childCount() > 0) object().child(0).setActive(false);
    s.setInt("ComicCount", count + 1);
    if (GameManager::storedInt("FirstIn") == 0) {
        if (ConvasController::_sceneObject2) ConvasController::_sceneObject2->setActive(true);
        TutorPlay();
    }
}

void ComicManager::TutorPlay() {
    comicLog.debug("the tutorial starts");
    // CloseBook has just allowed clicks again; the first run blocks them once more before the
    // tutorial begins.
    CloserAllColider::ClickOff();
    TutorGame::Play();
}

// Gives null for a number outside the list and for an empty slot, which the callers take as no
// chapter.
engine::Object* ComicManager::chapterAt(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(chapters.size())) return nullptr;
    const auto& chapter = chapters[static_cast<std::size_t>(index)];
    return chapter ? chapter.get() : nullptr;
}
