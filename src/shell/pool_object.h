#pragma once
/// PoolObject: the registry of shared scene references. Scenes set its fields; when it is created and
/// when it starts it copies every field that is set into the class statics, so that code in any scene
/// reaches the toast panel, the curtain, the jump menu, the store's panels and the shared sounds.
/// Several PoolObjects in successive scenes add up: a later one overwrites only what it has.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "shell/localized_text.h"

class AlertTablo;
class SpinLoadAnimation;
class PlayAdd;

class PoolObject : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = engine::Object;
    using Source = engine::audio::AudioSource;

    // ---- scene fields: copied when created (and again when it starts) --------------------------
    Ref<AlertTablo> alertTablo;
    Ref<SpinLoadAnimation> loadAnimation;
    Ref<engine::ui::Canvas> canvasInvenatarStore;
    Ref<Object> JumpMenue;
    Ref<Object> JumpMenueButton;
    Ref<Object> StoreMenue;
    Ref<Object> g1, g2, g3, g4, g5, g6, g7, g8, g9; ///< the tutorial's pointing targets on the locations
    Ref<Object> RenovationButton;
    Ref<Object> FirstProductInStore;
    Ref<Object> StoreBuyButton;
    Ref<Object> SetRoofFromIndentarButton;
    Ref<Object> AchivementFavicon;
    Ref<Object> BookFavicon;
    Ref<Object> tableReminder;
    Ref<Object> PanelSaveFlouer;
    Ref<Object> StartImageConvas;
    Ref<Object> StartImageInventar;
    Ref<PlayAdd> playAdd;

    // ---- scene fields: copied when it starts ---------------------------------------------------
    Ref<Object> Store;
    Ref<Object> Inventar;
    Ref<Object> Panelm, Panel1, Panel2;    ///< the store's preview panel and its two layouts
    Ref<Object> Panelm1, Panel11, Panel21; ///< the same for a card's preview in the inventory
    Ref<Object> AchiveImage;
    Ref<Object> audioSourceSFX; ///< the object whose audio sources are the shared sounds

    // ---- the shared references ----------------------------------------------------------------
    /// The shared translator: toasts, card texts and notifications ask it for their texts.
    inline static shell::LocalizedText localizedText;
    inline static Ref<AlertTablo> alertTabloStatic;
    inline static Ref<SpinLoadAnimation> spinLoadAnimation;
    inline static Ref<engine::ui::Canvas> canvasInvenatarStoreStatic;
    inline static Ref<Object> JumpMenueStatic;
    inline static Ref<Object> JumpMenueButtonStatic;
    inline static Ref<Object> StoreMenueStatic;
    inline static Ref<Object> g1Static, g2Static, g3Static, g4Static, g5Static, g6Static, g7Static, g8Static,
        g9Static;
    inline static Ref<Object> RenovationButtonStatic;
    inline static Ref<Object> FirstProductInStoreStatic;
    inline static Ref<Object> StoreBuyButtonStatic;
    inline static Ref<Object> SetRoofFromIndentarButtonStatic;
    inline static Ref<Object> AchivementFaviconStatic;
    inline static Ref<Object> BookFaviconStatic;
    inline static Ref<Object> tableReminderStatic;
    inline static Ref<Object> PanelSaveFlouerStatic;
    inline static Ref<Object> StartImageConvasStatic;
    inline static Ref<Object> StartImageInventarStatic;
    inline static Ref<PlayAdd> playAddStatic;

    inline static Ref<Object> StoreStatic;
    inline static Ref<Object> InventarStatic;
    inline static Ref<Object> PanelmStatic, Panel1Static, Panel2Static;
    inline static Ref<Object> PanelmStatic1, Panel1Static1, Panel2Static1;
    inline static Ref<Object> AchiveImageStartic;

    // The shared sound sources, by their index on the sound object
    inline static Ref<Source> audioSourceSFXstatic;                     ///< 0: buying or receiving an item
    inline static Ref<Source> audioSourceSFXstatic1;                    ///< 1: buying a pot
    inline static Ref<Source> audioSourceSFXstatic2;                    ///< 2: a tier reached, a reward paid
    inline static Ref<Source> audioSourceSFXstatic3;                    ///< 3: the placed flowers
    inline static Ref<Source> audioSourceSFXCCofemashine1static;        ///< 4: the coffee order card
    inline static Ref<Source> audioSourceSFXCGorshock1static;           ///< 5: the pots game
    inline static Ref<Source> audioSourceSFXCCofemashine2static;        ///< 6: flower store, seedling shelf
    inline static Ref<Source> audioSourceSFXCCofemashineAndLake3static; ///< 7: coffee, lake, pots shelf
    inline static Ref<Source> audioSourceSFXPageFlip;                   ///< 8: the flower book's page turn

    /// Set by the tutorial: copy the scene fields again in the next frame.
    inline static bool update = false;

    /// A control's hook into the first run's tour: only while "FirstIn" is 0; at the steps that wait
    /// for a scene it asks the tour to wait, at the others it takes the step.
    static void StopCouratineS();

    /// Copies every field filled at creation that is set.
    void InitiolizeObject();

    /// Fills the shared sound statics from the sources of `holder`, in component order; the page turn
    /// (index 8) only when `withPageFlip`.
    static void assignSounds(const Object& holder, bool withPageFlip);

    void awake() override { InitiolizeObject(); }
    void start() override;
    /// Once a frame: a copy the tutorial asked for (`update` names the flag, so the check runs late).
    void lateUpdate() override;
};
