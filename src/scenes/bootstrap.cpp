// The first scene. Everything in it is kept across loads except the camera manager, which replaces
// this scene with the home as soon as it is made: the services and registries, the camera, the HUD,
// the menus, the toast, the curtain and the sound.

#include "account/login_time_tracker.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "placement/buy_animation.h"
#include "platform/downloads/global_download_limiter.h"
#include "progress/achivment_image_controller.h"
#include "progress/daily_reward.h"
#include "scenes/account_panel.h"
#include "scenes/achievements.h"
#include "scenes/calendar.h"
#include "scenes/curtain.h"
#include "scenes/hud.h"
#include "scenes/jump_menu.h"
#include "scenes/news_panel.h"
#include "scenes/notification_panels.h"
#include "scenes/scenes.h"
#include "scenes/settings.h"
#include "scenes/task_card.h"
#include "scenes/toast.h"
#include "services/event_tracker.h"
#include "services/geo_locator.h"
#include "services/notifications/notification_permission.h"
#include "services/notifications/notification_pusher.h"
#include "services/play_add.h"
#include "services/remote_config_manager.h"
#include "services/server_config_manager.h"
#include "services/verolan_register_manager.h"
#include "shell/alert_tablo.h"
#include "shell/audio_source_initialize.h"
#include "shell/camera_follow.h"
#include "shell/camera_manager.h"
#include "shell/change_for_locations_in.h"
#include "shell/covert_image_in_ui.h"
#include "shell/localization_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/music_controller.h"
#include "shell/pool_object.h"
#include "shell/save_system.h"
#include "shell/screenshot_capture.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"
#include "shell/tag_not_destroed.h"
#include "shell/vibration_manager.h"
#include "shell/volume_value.h"

#include <algorithm>
#include <array>
#include <functional>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using Source = engine::audio::AudioSource;

/// The shared effects, in the order of the shared sound slots; the shutter follows them.
constexpr std::array<const char*, 9> effects{"sfx/click",    "sfx/refusal",        "sfx/achievement",
                                             "sfx/watering", "sfx/coffee_success", "sfx/pots_step",
                                             "sfx/sale",     "sfx/splash",         "sfx/page_turn"};

Object& kept(engine::Scene& scene, const char* name) {
    auto& o = scene.create(name);
    o.add<TagNotDestroed>();
    return o;
}

Object& canvasRoot(engine::Scene& scene, const char* name, int order) {
    auto& o = kept(scene, name);
    o.add<engine::ui::Canvas>().order = order;
    return o;
}

} // namespace

void buildBootstrap(engine::Scene& scene) {
    // Services that others read as soon as they are made.
    auto& services = kept(scene, "Services");
    services.add<shell::SaveSystem>();
    services.add<shell::CovertImageInUI>();
    services.add<shell::VibrationManager>();
    // The hosted services' clients: remote settings, the web service's address, the installation's
    // id, the event queue, the location and the event catalogue's heartbeat.
    services.add<RemoteConfigManager>();
    services.add<ServerConfigManager>();
    services.add<VerolanRegisterManager>();
    services.add<EventTracker>();
    services.add<GeoLocator>();
    services.add<LoginTimeTracker>();
    // The download budget's keeper, on its own object: a second one takes only itself away.
    kept(scene, "GlobalDownloadLimiter").add<GlobalDownloadLimiter>();
    auto& translator = kept(scene, "LocalizationManager");
    translator.tag = shell::LocalizationManager::Tag;
    translator.add<shell::LocalizationManager>();

    auto& cameraObject = kept(scene, "Main Camera");
    cameraObject.localPosition = {0, -100, -10};
    auto& camera = cameraObject.add<engine::render::Camera>();
    camera.halfHeight = 5;
    cameraObject.add<ChangeForLocationsIn>().camera = camera;

    // Sound: the music loop, and the shared effects with the shutter after them.
    auto& music = kept(scene, "Audio Source");
    auto& loop = music.add<Source>();
    loop.setSound("music/main");
    loop.setLoop(true);
    loop.setPlayOnEnable(true);
    auto& musicVolume = music.add<VolumeValue>();
    music.add<MusicController>().audioSource = loop;
    auto& sfx = kept(scene, "Audio SFX");
    for (const char* name : effects) sfx.add<Source>().setSound(name);
    auto& shutter = sfx.add<Source>();
    shutter.setSound("sfx/shutter");
    sfx.add<AudioSourceInitialize>();
    auto& effectsVolume = sfx.add<VolumeValue>();

    // The photo's own camera, off until a photo is taken.
    auto& photoObject = kept(scene, "Photo Camera");
    photoObject.localPosition = {0, -100, -10};
    auto& photoCamera = photoObject.add<engine::render::Camera>();
    photoCamera.halfHeight = 5;
    photoCamera.setEnabled(false);
    auto& photographer = services.add<ScreenshotCapture>();
    photographer.screenshotCamera = photoCamera;
    photographer.pup = shutter;

    // The HUD, then the menus over it (jump menu, settings), the toast and the curtain.
    Ref<ScreenshotCapture> photo(photographer);
    auto& hudCanvas = canvasRoot(scene, "HUD Canvas", engine::ui::Canvas::hudOrder);
    Hud hud = buildHud(hudCanvas, {.takePhoto = [photo] {
                           if (CameraFollow::Instance) CameraFollow::Instance->StopAllCouratine();
                           if (auto* p = photo.tryGet()) p->CaptureScreenshot();
                       }});
    auto& menus = canvasRoot(scene, "Menu Canvas", engine::ui::Canvas::panelOrder);
    JumpMenu jump = buildJumpMenu(menus, hud.root);
    // The account panel and its services outlive every load; the settings open it.
    AccountPanel account = buildAccountPanel(menus, services, hud.root);
    Settings settings =
        buildSettings(menus, musicVolume, effectsVolume, hud.root, [account] { openAccountPanel(account); });
    TaskCard taskCard = buildTaskCard(menus, hud.root);
    NewsPanel newsPanel = buildNewsPanel(menus, hud.root);
    // The achievements' watcher and the calendar's record live with the HUD, across the locations.
    auto& watcher = hud.root->add<AchivmentImageController>();
    watcher.Achive = hud.achievementBadge;
    auto& gifts = hud.root->add<DailyRewardManager>();
    gifts.openRewardPanelButton = hud.calendarButton;
    Calendar calendar = buildCalendar(menus, gifts);
    // The reminders: their schedule, the permission with its invitation, and the settings' switch
    // kept in step with it.
    auto& reminders = kept(scene, "Notifications");
    reminders.add<NotificationPusher>();
    auto& permission = reminders.add<NotificationPermissionManager>();
    permission.panelRequest = buildNotificationRequest(menus, permission);
    reminders.add<NotificationPermissionWatcher>().panel = {settings.reminders};
    auto& toast = buildToast(scene);
    auto& curtain = buildCurtain(scene);

    // The HUD's buttons outlive this function: give them copies of what they open.
    {
        auto& mapButton = hud.mapButton->get<engine::ui::Button>();
        mapButton.onClick.add(mapButton, [jump] { openJumpMenu(jump); });
        Ref<Object> hudRoot = hud.root;
        auto& settingsButton = hud.root->findPath("Right/Settings")->get<engine::ui::Button>();
        settingsButton.onClick.add(settingsButton, [settings, hudRoot] {
            if (auto* h = hudRoot.tryGet()) h->setActive(false);
            openSettings(settings);
        });
        auto& newsButton = hud.root->findPath("Right/News")->get<engine::ui::Button>();
        newsButton.onClick.add(newsButton, [newsPanel, hudRoot] {
            if (auto* h = hudRoot.tryGet()) h->setActive(false);
            openNewsPanel(newsPanel);
        });
        auto& taskButton = hud.root->findPath("Left/Tasks/Task")->get<engine::ui::Button>();
        taskButton.onClick.add(taskButton, [taskCard, hudRoot] {
            if (auto* h = hudRoot.tryGet()) h->setActive(false);
            openTaskCard(taskCard);
        });
        Ref<Object> menusRef(menus);
        auto& achievementsButton = hud.achievementsButton->get<engine::ui::Button>();
        achievementsButton.onClick.add(achievementsButton, [menusRef, hudRoot] {
            if (auto* m = menusRef.tryGet()) openAchievements(*m, hudRoot);
        });
        auto& calendarButton = hud.calendarButton->get<engine::ui::Button>();
        calendarButton.onClick.add(calendarButton, [calendar] {
            if (auto* c = calendar.root.tryGet()) c->setActive(true);
        });
    }

    // The registries.
    auto& registry = services.add<PoolObject>();
    registry.alertTablo = toast;
    registry.loadAnimation = curtain;
    registry.JumpMenue = jump.holder;
    registry.JumpMenueButton = hud.mapButton;
    registry.StoreMenue = hud.storeMenu;
    registry.AchivementFavicon = hud.achievementBadge;
    registry.AchiveImage = hud.achievementBadge;
    registry.BookFavicon = hud.bookBadge;
    // The reward requests are granted here, whatever scene sent them.
    registry.playAdd = services.add<PlayAdd>();
    auto& stat = services.add<Stat>();
    stat.anim = jump.transition;
    stat.panel = hud.root;

    auto& loader = kept(scene, "Scene Loader").add<ManagerLoaderInventarAndStoreSceneOrSceneAlbom>();
    {
        using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;
        Ref<Loader> loaderRef(loader);
        Ref<Object> hudRoot = hud.root;
        // The trip leaves the HUD behind at once; every way back to a location shows it again.
        auto trip = [loaderRef, hudRoot](const std::function<void(Loader&)>& go) {
            auto* l = loaderRef.tryGet();
            if (!l) return;
            const auto& loaded = engine::world().loadedScenes();
            if (std::none_of(loaded.begin(), loaded.end(),
                             [](engine::Scene* s) { return SwitchZone::isLocationScene(s->name); }))
                return;
            if (auto* h = hudRoot.tryGet()) h->setActive(false);
            go(*l);
        };
        auto leave = [trip](int tab) { trip([tab](Loader& l) { l.ChangeIndexOfOpenInventarOrStore(tab); }); };
        // The album opens at its page of photos.
        auto& albumButton = hud.albumButton->get<engine::ui::Button>();
        albumButton.onClick.add(albumButton,
                                [trip] { trip([](Loader& l) { l.ChangeIndexOfOpenAlbom(0); }); });
        // The store opens at the tab of the location shown: 1 home ... 4 store, 6 the tent.
        auto& storeButton = hud.storeMenu->child("StoreButton").get<engine::ui::Button>();
        storeButton.onClick.add(storeButton, [leave] {
            int location = SwitchZone::indexScene;
            leave(location >= 0 && location <= 3 ? location + 1 : location == 4 ? 6 : 1);
        });
        // The inventory opens on the home's tab.
        auto& inventoryButton = hud.inventoryMenu->child("InventoryButton").get<engine::ui::Button>();
        inventoryButton.onClick.add(inventoryButton, [leave] {
            Loader::indexInvent = 0;
            leave(0);
        });
    }
    // The blink of a newly placed item plays on the HUD's canvas, which outlives the locations.
    hudCanvas.add<BuyAnimation>();
    registry.StartImageConvas = hudCanvas;

    // Not kept: it hands over to the home.
    scene.create("Camera Manager").add<CameraManager>();
}

} // namespace scenes
