#include "scenes/home_startup.h"

#include "engine/ui/canvas.h"
#include "scenes/comic_book.h"
#include "scenes/first_run.h"
#include "scenes/links_panel.h"
#include "scenes/prompts.h"
#include "seasons/last_season_table.h"
#include "services/patreon_scroll.h"
#include "shell/close_game_button.h"
#include "shell/convas_controller.h"
#include "shell/game_manager.h"
#include "shell/time_system.h"
#include "shell/update_notification.h"
#include "shell/updater.h"
#include "widgets/parts.h"

#include <string>

namespace scenes {

namespace {

engine::Object& canvas(engine::Scene& scene, const std::string& name, int order) {
    auto& root = scene.create(name);
    root.add<engine::ui::Canvas>().order = order;
    return root;
}

} // namespace

HomeStartup buildHomeStartup(engine::Scene& scene) {
    HomeStartup made;
    // The loaders, in the order their start relies on.
    auto& manager = scene.create("GameManager").add<GameManager>();
    made.gameManager = manager;
    made.updater = scene.create("Updater").add<Updater>();
    made.timeSystem = scene.create("TimeSystem").add<TimeSystem>();
    auto& notice = scene.create("UpdateNotification").add<UpdateNotification>();
    made.updateNotification = notice;
    auto& controller = scene.create("ConvasController").add<ConvasController>();
    made.convasController = controller;
    scene.create("Season").add<LastSeasonTable>();
    // The device's back key quits from the home.
    scene.create("Back key").add<CloseGameButton>();

    // The first run's objects; the story fills in all but the picker.
    auto& firstRun = scene.create("First run");
    auto slot = [&](const char* name) -> engine::Object& { return firstRun.addChild(name); };
    controller.sceneObject11 = slot("First run 11");
    controller.sceneObject7 = slot("First run 7");
    controller.sceneObject2 = slot("After the comic");
    controller.sceneObject4 = slot("Regular 4");
    controller.sceneObject5 = slot("Regular 5");
    // The comic book, over the HUD; the language picker opens it on the first run.
    auto& comic = buildComicBook(scene);
    controller.sceneObject3 = comic;
    made.comicBook = comic;

    // The prompts, over the HUD; the supporters' names (on the settings' links panel) are refreshed
    // as the game starts.
    auto& prompts = canvas(scene, "Prompts", engine::ui::Canvas::panelOrder);
    buildDayPrompts(prompts, manager);
    buildUpdatePanel(prompts, notice);
    manager.patreonScroll = supportersList();
    made.supporters = manager.patreonScroll;

    // The first run's overlay: above everything the scene shows; its panels start hidden.
    auto& overlay = canvas(scene, "Tutorial", engine::ui::Canvas::tutorialOrder);
    auto tour = buildHomeTour(overlay, controller, engine::Ref<engine::Object>(comic));
    made.overlay = tour.panels;
    made.languagePicker = tour.picker;
    return made;
}

} // namespace scenes
