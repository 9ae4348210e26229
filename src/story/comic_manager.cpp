#include "story/comic_manager.h"

#include "engine/app/host.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/convas_controller.h"
#include "shell/time_system.h"
#include "story/tutor_game.h"

namespace {
bool firstRun() { return engine::host().store().getInt("FirstIn", 0) == 0; }
} // namespace

void ComicManager::onEnable() {
    if (!firstRun()) {
        // Only the first run reads the book from here.
        object().setActive(false);
        return;
    }
    // What a run that was left halfway bought or placed is undone: the tour starts from a new game.
    TimeSystem::resetNewGame();
    page = 0;
    showPage();
}

void ComicManager::showPage() {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (auto* p = parts[i].tryGet()) p->setActive(static_cast<int>(i) == page);
}

void ComicManager::TurnPage() {
    if (++page < static_cast<int>(parts.size())) {
        showPage();
        return;
    }
    CloseBook();
}

void ComicManager::CloseBook() {
    object().setActive(false);
    if (!firstRun()) return;
    if (auto* after = ConvasController::_sceneObject2.tryGet()) after->setActive(true);
    TutorPlay();
}

void ComicManager::TutorPlay() {
    CloserAllColider::ClickOff();
    TutorGame::Play();
}
