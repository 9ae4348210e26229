#pragma once
/// A talker's touch: on a visitor, a tap opens the visitor's due chapter or, when none is due, a short
/// remark; on a store card that talks, its talk control opens an item talk. The class-wide `TalkRadey`
/// says whether any visitor may be tapped to talk at all (the input locks clear it while panels and
/// dialogues are open).

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

#include <string>
#include <vector>

class TalkManager;
class SeasonCardManager;

/// SpeechCharacter: the component that turns taps on a visitor into talks.
class SpeechCharacter : public engine::Component {
public:
    /// Whether visitors may be tapped to talk now; false until a visitor or an unlock allows it.
    inline static bool TalkRadey = false;
    /// The visitor tapped last, whose due flag the close of a chapter clears.
    inline static engine::Ref<engine::Object> CharacterTalkActive;

    int id = 0;                                ///< the visitor's slot among `CharacterApsent::checkapsent`
    engine::Ref<engine::Object> reminderTable; ///< the mark over the head while a chapter is due
    bool Talk = false;                         ///< a chapter is due
    bool IsItem = false;                       ///< on a store card rather than a visitor
    std::vector<engine::Ref<engine::ui::Image>> buttons; ///< untouchable while an item talk runs
    engine::Ref<TalkManager> talkManager;                ///< the store's, for item talks
    /// The season item's large card, which a season card's talk control opens.
    engine::Ref<::SeasonCardManager> SeasonCardManager;

    static engine::Ref<engine::Object> GetCharacterTalkActive() { return CharacterTalkActive; }

    void start() override;
    void fixedUpdate() override;
    void onTap(const engine::Touch&) override;

    /// Whether the visitor is shown in an outfit (a child other than its reminder is shown).
    bool CheckAllSkins() const;
    /// An item card's talk control: `nameCharacter` talks about the card's item; "Card" opens the
    /// season item's large card instead.
    void LetsSpeech(const std::string& nameCharacter);
};

/// SpeechController: when its visitor is shown, lets visitors talk and shows the reminder when the
/// visitor has a chapter due today (the stored flag under the visitor's name).
class SpeechController : public engine::Component {
public:
    engine::Ref<SpeechCharacter> speechCharacter;

    void onEnable() override;
    void onDisable() override;
};

/// CharacterApsent: a visitor who went away for a day after its story's end. While away it is
/// invisible and answers no taps; when the day is over it is back, and its second album page opens.
class CharacterApsent : public engine::Component {
public:
    static constexpr int slots = 6;
    /// Per slot: false while the visitor is away. All true when the game starts.
    inline static bool checkapsent[slots] = {true, true, true, true, true, true};

    int id = 0;                                                       ///< the visitor's slot
    std::vector<engine::Ref<engine::render::SpriteRenderer>> sprites; ///< the visitor's visible parts

    void onEnable() override;
};
