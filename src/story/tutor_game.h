#pragma once
/// TutorGame: the first run's guided tour. A step counter (`Count`) and a step function (`Play`) lead a
/// new player through buying the home's first roof in the store, a row of hint panels at home and the
/// day's task, with every control but the wanted one locked and a pointing hand and a pulse on that
/// one. A component sits on each overlay that takes part (the home's and the store's); the overlay's
/// child with the index `Count` is the panel of the step. The statics outlive the scenes, so the tour
/// runs on across the trip to the store and back. It ends by setting "FirstIn" to 2.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <string>

class TutorGame : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    // ---- set on the scene object: the controls of this scene, each only where the scene has it ----
    ObjectRef Coorsoir; ///< the pointing hand (not one of the overlay's panels)
    ObjectRef News, Store, Menue, Inventar, Money, Settings, Task, ToyMachine, StoreClothes, StoreBack,
        HideButton, Season, Season2048, AdventCalendar;
    ObjectRef Buttons, buttonPluse, roofButton; ///< the store's location tabs, its plus, the roofs' tab

    // ---- the tour, for the whole run of the program -------------------------------------------------
    inline static int Count = -1;              ///< the step the next `Play` performs; the panel shown
    inline static bool check = false;          ///< a step was taken: the next frame shows its panel
    inline static bool checkS = false;         ///< a control asked to wait for a scene first
    inline static int STATUS = 0;              ///< 1 once the store step ran: each new overlay takes a step
    inline static bool StopCouratines = false; ///< the next frame stops the pulse
    inline static ObjectRef LerpObject;        ///< what pulses
    inline static ObjectRef CoorsoirStatic;
    inline static ObjectRef NewsStatic, StoreStatic, MenueStatic, InventarStatic, MoneyStatic, SettingsStatic,
        SeasonStatic, Season2048Static, AdventCalendarStatic, TaskStatic, ToyMachineStatic,
        StoreClothesStatic, StoreBackStatic, HideButtonStatic, ButtonsStatic, roofButtonStatic,
        buttonPluseStatic;

    static constexpr const char* storeScene = "SceneStoreAndInvent";
    static constexpr const char* homeScene = "SceneHome";
    /// How big the pulse swings, either way, and how long one swing lasts.
    static constexpr float pulseSwing = 0.05f;
    static constexpr float pulseSeconds = 0.5f;
    /// How far from its target's middle a pointing hand rests, along each axis.
    static constexpr float handReach = 100;

    /// Performs the step `Count` names and chooses the next; nothing once "FirstIn" is 2.
    static void Play();
    /// The tour's purchase: the roof is bought.
    static void Buyed();
    /// A control's hook: only while "FirstIn" is 0; at step 2 it waits for the store, else it steps.
    void StopCouratine();
    /// Marks a new player and records the tour's start.
    static void SetIn();
    /// The language-chosen hook.
    static void LaangChosed();
    /// Puts a pointing hand a little above and left of `target`'s middle, showing it.
    static void pointHand(engine::Object& hand, const engine::Object& target);
    /// The tour as a fresh start of the program has it (for tests).
    static void reset();

    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Routine pulse(ObjectRef target);
    engine::Routine sceneWait(std::string scene);
    void startPulse();
};
