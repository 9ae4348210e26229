#pragma once
/// The visitors' talks in one scene: the chapters each visitor tells (one a day for at most two of
/// them, drawn each play day), the short remarks of a visitor with nothing due, and the heroine's few
/// lines about a store item. Lines are typed out one character at a time; a chapter's end may give an
/// album page or an item, and may send its visitor away for a day.
///
/// Texts have no stored length: a chapter or item talk ends at the first line key the language lacks.
/// Line keys are Name + chapter + line ("Karlo101": chapter 10, line 1), item-talk keys talker +
/// ItemNumber + "-" + line ("Tavi1690-0"); every line starts with its speaker's digit, "0" the
/// heroine and "1" the visitor.
///
/// The object's children, addressed by index: 0 the visitor's panel (0 its bubble with 0 the name and
/// 1 the line; 1 the portraits, one per Name), 1 the heroine's panel (0 its bubble with 0 the name and
/// 1 the line), 2 the next control, 3 the speed-up control, 4 the remark bubble (0 its paper with the
/// portraits as its 0, 1 the words: 0 the remark and 1 the name), 5 the award panel (0 the card, whose 0 is
/// the picture).

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localized_text.h"

#include <map>
#include <string>
#include <vector>

/// TalkManager: the dialogue panel's behaviour; one per scene where visitors or store cards talk.
class TalkManager : public engine::Component {
public:
    static constexpr const char* Tag = "TalkManager";
    /// How far a panel slides in or out, and how long a slide takes.
    static constexpr float slideBy = 700;
    static constexpr float slideSeconds = 0.4f;
    /// How long a remark stays up.
    static constexpr float remarkSeconds = 10;
    static constexpr float typingSpeed = 0.04f;
    static constexpr float fastTypingSpeed = 0.02f;

    // ---- scene ---------------------------------------------------------------------------------------
    engine::Ref<engine::ui::Image> greenImage;           ///< the dimming overlay behind a talk
    engine::Color startColor{0, 0, 0, 0};                ///< the overlay's colour as found at wake
    engine::Ref<engine::Object> nextButton;              ///< asks for the next line
    engine::Ref<engine::Object> nextSpeed;               ///< types the line faster
    engine::Ref<engine::Object> repica;                  ///< the remark bubble
    std::vector<engine::Ref<engine::ui::Image>> buttons; ///< touchable again when an item talk ends
    engine::Ref<engine::ui::Image> itemAword;            ///< the award's picture
    std::vector<engine::render::SpritePtr> items;        ///< the award pictures, indices 0 to 21
    engine::Ref<engine::ui::Label> awordText;            ///< says what the award is
    /// Item talks step with `NN` instead of `Next` (the store's panel).
    bool itemTalks = false;
    /// The scene's hint bubbles: put away while a chapter or item talk is open, so that no hint
    /// shows through the dimmed panel or moves on under it.
    engine::Ref<engine::Object> hints;

    // ---- state ---------------------------------------------------------------------------------------
    int count = 0;            ///< the next line of the current talk
    std::string nameCharcter; ///< the VisitorId of the talk, or an item talk's id; empty when closed
    engine::Ref<engine::Object> nameCharcterObj; ///< the visitor tapped last
    std::map<std::string, int> talksLimets;      ///< VisitorId → chapter limit (chapters 1 … limit − 1)
    std::map<std::string, int> talksNumber;      ///< VisitorId → stored next chapter at wake, 0 when none
    shell::LocalizedText localizedText;
    bool talk = false;           ///< a chapter or item talk (not a remark) is open
    std::vector<bool> checkMass; ///< the sibling talkers' taps as they were before a talk
    bool replicaOpened = false;  ///< a remark bubble was opened
    inline static engine::Ref<TalkManager> talkManager; ///< the last one that woke
    bool switchChar = true;
    char lastMasage = '0';
    bool first = false;
    std::string actualName;              ///< whose panel slid in last: a VisitorId, or "Tavi"
    int countStrng = 0;                  ///< characters typed so far
    engine::Ref<engine::ui::Label> text; ///< the text being typed into
    std::string massage;                 ///< the whole line being typed
    float speed = typingSpeed;
    std::vector<int> arlist; ///< the visitor numbers with a chapter left
    int id = -1;             ///< the award of the chapter that just ended, −1 for none

    // ---- the cast ------------------------------------------------------------------------------------
    /// The name a VisitorId's keys use ("Ch1" → "Karlo"); any other text stands for itself.
    static std::string InterpritationNameCharacters(const std::string& visitorId);
    /// Whether `name` is a visitor who tells chapters (Ch1 to Ch8, Ch14, Ch16).
    static bool isTalker(const std::string& name);
    /// The award of each chapter end that gives an album page, and each item award.
    struct ItemAward {
        const char* visitor;
        int chapter;
        int item;
        int award;
    };
    static const std::vector<ItemAward>& itemAwards();

    void awake() override;
    /// A talk cut short with its scene (a purchase leaving the store) gives the HUD back.
    void onDestroy() override;
    /// Records the overlay's colour, then builds the chapter tables and the day's draw.
    void ReloadFrogs();
    /// The chapter limit of every visitor who tells chapters.
    void InitializeLimets();
    /// Reads how far each visitor has told, gathers those with chapters left and, on a new play day,
    /// draws who has one due.
    void CheckHowMatcjDialogRadey();

    // ---- talks ---------------------------------------------------------------------------------------
    /// A tap on `visitor`: its due chapter when `chapter`, else a remark.
    void StartTalk(engine::Object& visitor, bool chapter);
    /// A store card's talk: `talkId` is the talker, ",", and the ItemNumber.
    void StartTalk(const std::string& talkId);
    void Next();
    void NN();
    void MoreSpeed();
    void Close();
    void CC();
    /// Closes an open remark; safe to call at any time.
    void TimeToClose();
    /// What the next control does here.
    void step();
    /// Whether a chapter or item talk is open.
    bool open() const { return talk && !nameCharcter.empty(); }

    /// Grants the item award of `visitor`'s `chapter` once; whether it granted.
    bool AwordsCheck(int chapter, const std::string& visitor);

    // ---- the typewriter ------------------------------------------------------------------------------
    void printText(engine::ui::Label& into, const std::string& line);
    void Printing();
    /// Whether a line is being typed.
    bool typing() const;

    /// The first `n` characters (not bytes) of `s`.
    static std::string firstCharacters(const std::string& s, int n);
    static int characterCount(const std::string& s);

private:
    void GetCharacterOnStartGame();
    void openTalk();
    void silenceSiblings(engine::Object& visitor);
    void restoreSiblings();
    void GetSpichTavi(const std::string& line);
    void GetSpichCharacter(const std::string& line, const std::string& label);
    void chapterEnd();
    void AwordAnim();
    void hidePanels();
    void StartReplica(const std::string& visitorId);
    /// The line under `key`, or none when the language lacks it.
    bool line(const std::string& key, std::string& out);
    static int storedInt(const std::string& key, int fallback);

    engine::Object& part(int index) const;
    engine::Object& characterBubble() const;
    engine::Object& heroineBubble() const;

    /// Slides a panel in by `dy` from its place, shown; out by `dy`, then hidden and put back; and out,
    /// then a new remark of `visitorId`.
    engine::Routine AnimationOn(engine::Ref<engine::Object> panel, float dy);
    engine::Routine AnimationOff(engine::Ref<engine::Object> panel, float dy);
    engine::Routine AnimationOff1(engine::Ref<engine::Object> panel, float dy, std::string visitorId);
    void slide(engine::Object& panel, bool in, std::string reopenFor = {});

    std::map<const engine::Object*, engine::RoutineId> slides_;
    std::vector<engine::Ref<engine::Object>> silenced_;
    bool hidHints_ = false;
    bool hidHud_ = false; ///< the open talk hid the HUD
};
