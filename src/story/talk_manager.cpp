/*
 * Runs the visitors' chapters, short remarks and store-item talks on one panel. Waking builds the
 * chapter limits and draws who has a chapter due; a StartTalk overload then opens the panel, and
 * step asks Next or NN for a line, which goes to a speaker's bubble and is typed out by a
 * repeating timer. A missing line ends the talk: a chapter passes through chapterEnd, which may
 * show an award before Close, while an item talk goes straight to CC. Progress, due flags and
 * awards live in the key-value store, and an empty nameCharcter marks the panel as closed.
 */
#include "story/talk_manager.h"

#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/math_anim_function.h"
#include "shell/missing_text_key.h"
#include "shell/stat.h"
#include "story/speech_character.h"

#include <algorithm>
#include <array>

namespace {

platform::Store& store() { return engine::host().store(); }

const platform::Log logger("Talks");

// One visitor's id as used in store keys, the name its text keys use, and the chapter number it
// stops before. With limit 11 the chapters run 1 to 10: closing chapter 10 stores 11, which is no
// longer below the limit.
struct Cast {
    const char* visitor;
    const char* name;
    int limit; ///< 0: tells no chapters
};

// A visitor with limit 0, such as Ch10, has its name mapped but is left out of the limits, the
// draw and the sibling silencing.
constexpr std::array<Cast, 11> cast{{
    {"Ch1", "Karlo", 11},
    {"Ch2", "Iggy", 8},
    {"Ch3", "Pepi", 11},
    {"Ch4", "Dodo", 11},
    {"Ch5", "Bart", 11},
    {"Ch6", "Alfred", 11},
    {"Ch7", "Sachi", 11},
    {"Ch8", "Iogan", 11},
    {"Ch10", "Tavi", 0},
    {"Ch14", "Nora", 11},
    {"Ch16", "Kris", 10},
}};

/// The last chapter's album page, in the order of the award pictures 13 to 21.
constexpr std::array<const char*, 9> lastPages{"Ch3", "Ch4",  "Ch5",  "Ch6", "Ch7",
                                               "Ch8", "Ch14", "Ch16", "Ch1"};
/// Who goes away for a day after the story's last chapter.
constexpr std::array<const char*, 4> leavers{"Ch8", "Ch14", "Ch1", "Ch6"};

// The overlay's tint while lines are spoken; the award swaps in awardDim, and hidePanels puts back
// the colour recorded at wake.
const engine::Color talkDim{0.047f, 0.1254f, 0.2157f, 0.53f};
const engine::Color awardDim{0.0627f, 0.1176f, 0.1764f, 0.8f};

engine::ui::Label& labelOf(engine::Object& o) { return o.get<engine::ui::Label>(); }

} // namespace

// ---- the cast ---------------------------------------------------------------------------------------

std::string TalkManager::InterpritationNameCharacters(const std::string& visitorId) {
    // The match is on the whole text, so an item talk's id such as "Ch10,1690" matches no row and
    // comes back unchanged; NN cuts it at the comma before mapping the talker.
    for (const auto& c : cast)
        if (visitorId == c.visitor) return c.name;
    return visitorId;
}

bool TalkManager::isTalker(const std::string& name) {
    for (const auto& c : cast)
        if (c.limit > 0 && name == c.visitor) return true;
    return false;
}

// Each row holds visitor, chapter, item number and index into the award pictures. Indices 0 to 9
// are items; chapterEnd uses 10 to 21 for album pages, and AwordAnim picks its wording by that
// border.
const std::vector<TalkManager::ItemAward>& TalkManager::itemAwards() {
    static const std::vector<ItemAward> table{
        {"Ch4", 4, 621, 0},  {"Ch6", 6, 640, 1},  {"Ch8", 9, 3024, 2}, {"Ch16", 5, 4352, 3},
        {"Ch1", 5, 1452, 4}, {"Ch3", 6, 1960, 5}, {"Ch2", 6, 1873, 6}, {"Ch14", 9, 2651, 7},
        {"Ch6", 8, 2850, 8}, {"Ch7", 6, 2526, 9},
    };
    return table;
}

int TalkManager::storedInt(const std::string& key, int fallback) {
    return static_cast<int>(store().getInt(key, fallback));
}

// ---- waking: the chapters left and the day's draw ---------------------------------------------------

void TalkManager::awake() {
    ReloadFrogs();
    talkManager = this;
}

void TalkManager::onDestroy() {
    // Only a talk that hid the HUD itself gives it back, so leaving a scene with no talk open does
    // not show panels that something else has hidden.
    if (hidHud_ && Stat::panels) Stat::panels->setActive(true);
}

void TalkManager::ReloadFrogs() {
    // Must run while no talk is dimming the overlay: the colour read here is what hidePanels
    // restores, and a reading taken during a talk would keep the dimmed tint for good.
    if (greenImage) startColor = greenImage->color;
    // The limits come first because the next call walks them; with an empty table no visitor would
    // have a chapter left and no draw would be made.
    InitializeLimets();
    CheckHowMatcjDialogRadey();
}

void TalkManager::InitializeLimets() {
    talksLimets.clear();
    for (const auto& c : cast)
        if (c.limit > 0) talksLimets[c.visitor] = c.limit;
}

void TalkManager::CheckHowMatcjDialogRadey() {
    talksNumber.clear();
    for (const auto& [visitor, limit] : talksLimets)
        talksNumber[visitor] = storedInt(visitor + "HowMatchDone", 0);
    arlist.clear();
    // Keeps a visitor whose stored next chapter is below its limit. A visitor never heard reads 0
    // here and stays in; Ch2 with 8 stored against limit 8 is finished and drops out.
    auto consider = [this](int n) {
        std::string v = "Ch" + std::to_string(n);
        if (talksNumber[v] < talksLimets[v]) arlist.push_back(n);
    };
    for (int n = 1; n <= 6; ++n) consider(n);
    // Visitors 7 and 8 join the draw only once the first of these locations is bought, and 14 and
    // 16 only with the second.
    if (storedInt("StoreBuyLocation", 0) == 1) {
        consider(7);
        consider(8);
    }
    if (storedInt("ChillBuyLocation", 0) == 1) {
        consider(14);
        consider(16);
    }
    if (arlist.empty()) return;
    const int day = storedInt("CountDay", 0);
    // Before the first play day is counted there is nothing to draw for.
    if (day == 0 && !store().has("TalksDay")) return;
    // The draw is made once per counted day: waking again on the same day finds TalksDay equal to
    // CountDay and leaves the flags as they are, including one cleared by a chapter already told.
    if (storedInt("TalksDay", 0) != day) GetCharacterOnStartGame();
}

// Marks one or two visitors as due by storing 1 under their ids. The caller must make sure arlist
// is not empty, since the first pick indexes it straight away.
void TalkManager::GetCharacterOnStartGame() {
    auto& s = store();
    // Yesterday's flags go first, so a chapter left unheard does not add a third due visitor to
    // today's two.
    for (int n : arlist) s.setInt("Ch" + std::to_string(n), 0);
    auto& random = engine::world().random();
    std::vector<int> pool = arlist;
    // The result is used as an index, so this relies on the range leaving out its upper bound.
    auto drawn = static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())));
    s.setInt("Ch" + std::to_string(pool[drawn]), 1);
    if (pool.size() == 1) {
        logger.debug("TalkFrogId: Ch{}", pool[drawn]);
    } else {
        // The first pick is taken out before the second draw, so the two due visitors are always
        // different.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
        auto second = static_cast<std::size_t>(random.range(0, static_cast<int>(pool.size())));
        s.setInt("Ch" + std::to_string(pool[second]), 1);
    }
    // Written last, from the same counter the caller compared, which closes the draw until
    // CountDay changes.
    s.setInt("TalksDay", storedInt("CountDay", 0));
}

// ---- parts --------------------------------------------------------------------------------------------

engine::Object& TalkManager::part(int index) const { return object().child(index); }
engine::Object& TalkManager::characterBubble() const { return part(0).child(0); }
engine::Object& TalkManager::heroineBubble() const { return part(1).child(0); }

// Turns the missing-key exception into false, which Next and NN read as the end of the talk. The
// speaker's digit is left in `out`: the callers choose the bubble by it, and the bubble methods
// strip it.
bool TalkManager::line(const std::string& key, std::string& out) {
    try {
        out = localizedText.Text(key);
    } catch (const shell::MissingTextKey&) {
        return false;
    }
    // A line without its speaker's digit cannot be shown: it ends the talk as a missing one does.
    return !out.empty() && (out[0] == '0' || out[0] == '1');
}

// ---- opening --------------------------------------------------------------------------------------

void TalkManager::openTalk() {
    if (greenImage) greenImage->color = talkDim;
    if (repica && repica->activeInHierarchy()) slide(*repica, false);
    // Has to happen before StartTalk silences the siblings for the new talk: that step starts a
    // fresh list, so taps still disabled by the remark would be recorded as off and stay off after
    // the chapter.
    if (replicaOpened) restoreSiblings();
    // A remark still up gives way for good: its close must not blank the talk's first line.
    cancelInvoke(&TalkManager::TimeToClose);
    cancelInvoke(&TalkManager::Printing);
    countStrng = 0;
    replicaOpened = false;
    // Whoever spoke last in an earlier talk has had its panel hidden since.
    actualName.clear();
    // Lets the opening line slide its panel in even when its speaker is the one who spoke last in
    // the previous talk.
    first = true;
    CloserAllColider::ClickOff();
    if (Stat::panels) {
        Stat::panels->setActive(false);
        hidHud_ = true;
    }
    if (greenImage) greenImage->object().setActive(true);
    if (nextButton) nextButton->setActive(true);
    // Hints are remembered as hidden only if they were showing, so closing the talk does not bring
    // up hints that were already away.
    if (auto* bubbles = hints.tryGet(); bubbles && bubbles->activeSelf()) {
        bubbles->setActive(false);
        hidHints_ = true;
    }
}

void TalkManager::StartTalk(engine::Object& visitor, bool chapter) {
    nameCharcterObj = visitor;
    talk = chapter;
    // A remark leaves `talk` false, which keeps printText and Printing from touching the next and
    // speed-up controls, and leaves nameCharcter empty, so Close and CC do nothing for it.
    if (!chapter) {
        StartReplica(visitor.name);
        return;
    }
    count = 0;
    openTalk();
    nameCharcter = visitor.name;
    // The flag on the component drops as soon as the chapter opens; the stored flag stays until
    // Close, so a chapter cut short by leaving the scene is still due.
    if (auto* speech = visitor.find<SpeechCharacter>()) speech->Talk = false;
    silenceSiblings(visitor);
    Next();
}

// Sets no nameCharcterObj and silences no siblings, as an item talk starts from a card rather than
// from a visitor in the scene.
void TalkManager::StartTalk(const std::string& talkId) {
    logger.debug("StartTalk");
    count = 0;
    openTalk();
    nameCharcter = talkId;
    NN();
}

// Switches off the tap of every chapter-telling visitor under the same parent, the tapped one
// included, and notes each earlier state. silenced_ and checkMass are filled in step, so index i
// in both means the same visitor.
void TalkManager::silenceSiblings(engine::Object& visitor) {
    silenced_.clear();
    checkMass.clear();
    engine::Object* parent = visitor.parent();
    if (!parent) return;
    for (const auto& child : parent->children()) {
        if (!isTalker(child->name)) continue;
        auto* tap = child->find<engine::BoxCollider>();
        if (!tap) continue;
        silenced_.emplace_back(*child);
        checkMass.push_back(tap->enabled());
        tap->setEnabled(false);
    }
}

void TalkManager::restoreSiblings() {
    // Visitors destroyed meanwhile are skipped, and a tap that was off before the talk goes back
    // to off. Clearing the list afterwards makes a second call harmless.
    for (std::size_t i = 0; i < silenced_.size() && i < checkMass.size(); ++i)
        if (auto* o = silenced_[i].tryGet())
            if (auto* tap = o->find<engine::BoxCollider>()) tap->setEnabled(checkMass[i]);
    silenced_.clear();
}

// ---- steps -------------------------------------------------------------------------------------------

void TalkManager::step() {
    if (itemTalks)
        NN();
    else
        Next();
}

void TalkManager::Next() {
    if (nameCharcter.empty()) return;
    // Hidden while the line is typed; Printing shows it again at the line's end, so a line cannot
    // be stepped over half typed.
    if (nextButton) nextButton->setActive(false);
    const std::string name = InterpritationNameCharacters(nameCharcter);
    auto& portraits = part(0).child(1);
    for (const auto& p : portraits.children()) p->setActive(p->name == name);

    const int chapter = storedInt(nameCharcter + "HowMatchDone", 1);
    std::string said;
    if (!line(name + std::to_string(chapter) + std::to_string(count), said)) {
        chapterEnd();
        return;
    }
    massage = said;
    // Panels change places only when the speaker changes, or on a talk's first line, where `first`
    // is still true. In a run of two "1" lines the second finds `first` false and leaves the panel
    // standing.
    switchChar = said[0] == lastMasage ? first : true;
    first = false;
    try {
        if (said[0] == '0')
            GetSpichTavi(said);
        else
            GetSpichCharacter(said, "name" + name);
    } catch (const shell::MissingTextKey&) {
        Close();
    }
}

void TalkManager::NN() {
    if (nameCharcter.empty()) return;
    const std::string mapped = InterpritationNameCharacters(nameCharcter);
    auto& portraits = part(0).child(1);
    for (const auto& p : portraits.children()) p->setActive(p->name == mapped);
    if (nextButton) nextButton->setActive(false);
    // Set before any line is printed, because printText and Printing handle the next and speed-up
    // controls only while `talk` is true.
    talk = true;
    // "Ch10,1690" splits into talker "Ch10" and item "1690", giving the key "Tavi1690-0" for the
    // first line. An id without a comma has an empty item part.
    auto comma = nameCharcter.find(',');
    std::string talker = nameCharcter.substr(0, comma);
    std::string item = comma == std::string::npos ? std::string() : nameCharcter.substr(comma + 1);
    std::string said;
    if (!line(InterpritationNameCharacters(talker) + item + "-" + std::to_string(count), said)) {
        CC();
        return;
    }
    massage = said;
    try {
        if (said[0] == '0')
            GetSpichTavi(said);
        else
            GetSpichCharacter(said, "name" + mapped);
    } catch (const shell::MissingTextKey&) {
        CC();
    }
}

void TalkManager::GetSpichTavi(const std::string& said) {
    auto& bubble = heroineBubble();
    labelOf(bubble.child(0)).text = localizedText.Text("nameTavi");
    lastMasage = '0';
    if (switchChar) {
        // The visitor's panel leaves only if it is up, and the heroine's enters only if she was
        // not the last to speak, so a panel already in place does not jump down and slide in
        // again.
        if (part(0).activeSelf()) slide(part(0), false);
        if (actualName != "Tavi") slide(part(1), true);
    }
    printText(labelOf(bubble.child(1)), said.substr(1));
    ++count;
    actualName = "Tavi";
}

void TalkManager::GetSpichCharacter(const std::string& said, const std::string& label) {
    auto& bubble = characterBubble();
    bubble.setActive(true);
    lastMasage = '1';
    try {
        labelOf(bubble.child(0)).text = localizedText.Text(label);
    } catch (const shell::MissingTextKey&) {
        // The speaker is recorded even on failure; the exception then goes on to Next or NN, which
        // closes the talk.
        actualName = nameCharcter;
        throw;
    }
    if (switchChar) {
        if (part(1).activeSelf()) slide(part(1), false);
        if (actualName != nameCharcter) slide(part(0), true);
    }
    printText(labelOf(bubble.child(1)), said.substr(1));
    ++count;
    actualName = nameCharcter;
}

// ---- the typewriter ------------------------------------------------------------------------------

int TalkManager::characterCount(const std::string& s) {
    int n = 0;
    // Counts the bytes that start a UTF-8 character, skipping continuation bytes of the form
    // 10xxxxxx: "é" is two bytes but one character.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string TalkManager::firstCharacters(const std::string& s, int n) {
    std::size_t at = 0;
    int seen = 0;
    while (at < s.size()) {
        // Stops at the first byte of character n + 1, so a multi-byte character is never cut. For
        // "éa" and n = 1 the loop takes both bytes of "é" and breaks at "a".
        if ((static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
            if (seen == n) break;
            ++seen;
        }
        ++at;
    }
    return s.substr(0, at);
}

void TalkManager::printText(engine::ui::Label& into, const std::string& whole) {
    text = into;
    massage = whole;
    countStrng = 0;
    into.text.clear();
    if (talk) {
        if (nextButton) nextButton->setActive(false);
        if (nextSpeed) nextSpeed->setActive(true);
    }
    // A timer left from the previous line is cancelled first, so that two timers do not advance
    // the same counter.
    cancelInvoke(&TalkManager::Printing);
    invokeRepeating(&TalkManager::Printing, 0.01f, speed);
}

void TalkManager::Printing() {
    // The test is "greater than", so the full line is shown before typing ends. For three
    // characters the ticks show 0, 1, 2 and 3 of them, and the fifth finds 4 > 3 and stops.
    if (countStrng > characterCount(massage)) {
        if (talk) {
            if (nextButton) nextButton->setActive(true);
            if (nextSpeed) nextSpeed->setActive(false);
        }
        countStrng = 0;
        // The fast speed lasts for one line only; the next starts at the normal pace.
        speed = typingSpeed;
        cancelInvoke(&TalkManager::Printing);
        return;
    }
    if (auto* label = text.tryGet()) label->text = firstCharacters(massage, countStrng);
    ++countStrng;
}

bool TalkManager::typing() const { return isInvoking(&TalkManager::Printing); }

// Restarts the timer without touching countStrng, so typing goes on from the character it had
// reached.
void TalkManager::MoreSpeed() {
    if (nextSpeed) nextSpeed->setActive(false);
    speed = fastTypingSpeed;
    cancelInvoke(&TalkManager::Printing);
    invokeRepeating(&TalkManager::Printing, 0.001f, fastTypingSpeed);
}

// ---- ends and awards ---------------------------------------------------------------------------------

void TalkManager::chapterEnd() {
    const int chapter = storedInt(nameCharcter + "HowMatchDone", 1);
    const int limit = talksLimets.count(nameCharcter) ? talksLimets[nameCharcter] : 0;
    auto& s = store();
    id = -1;
    if (nameCharcter == "Ch2") {
        if (chapter == 2) {
            s.setInt("Ch2ComicPart", 1);
            id = 10;
        } else if (chapter == 3) {
            s.setInt("Ch2_2ComicPart", 1);
            id = 11;
        }
    }
    // The last chapter is limit − 1: 10 for a limit of 11, 7 for Ch2 with its limit of 8.
    if (limit > 0 && chapter >= limit - 1) {
        if (nameCharcter == "Ch2") {
            s.setInt("Ch2_3ComicPart", 1);
            id = 12;
        }
        for (std::size_t i = 0; i < lastPages.size(); ++i)
            if (nameCharcter == lastPages[i]) {
                // The page's award index is 13 plus its place in lastPages: Ch3 gives 13 and Ch1,
                // the ninth, gives 21.
                s.setInt(nameCharcter + "ComicPart", 1);
                id = 13 + static_cast<int>(i);
            }
        for (const char* leaver : leavers)
            if (nameCharcter == leaver)
                s.setString(nameCharcter + "TimeForApsent",
                            std::to_string(platform::clock().nowLocal() + platform::ticks::perDay));
    }
    // An album page takes precedence: with id already set, the item table is not consulted for
    // this chapter.
    if (id >= 0 || AwordsCheck(chapter, nameCharcter))
        AwordAnim();
    else
        Close();
}

bool TalkManager::AwordsCheck(int chapter, const std::string& visitor) {
    auto& s = store();
    for (const auto& row : itemAwards()) {
        // The search goes on past a row that does not fit, since one visitor can have several: Ch6
        // has one for chapter 6 and one for chapter 8.
        if (visitor != row.visitor || chapter != row.chapter) continue;
        std::string guard = visitor + std::to_string(chapter) + "itemCheck";
        // The guard is kept per visitor and chapter, as in "Ch44itemCheck" for Ch4's chapter 4, so
        // a chapter ended twice adds its item once.
        if (s.getInt(guard, 0) == 1) continue;
        s.setInt(guard, 1);
        // The owned list is one string with an "I" before each number: "I621" followed by item 640
        // becomes "I621I640".
        id = row.award;
        s.setString("allIndexOfBuyedProduct",
                    s.getString("allIndexOfBuyedProduct") + "I" + std::to_string(row.item));
        return true;
    }
    return false;
}

void TalkManager::AwordAnim() {
    if (nextSpeed) nextSpeed->setActive(false);
    cancelInvoke(&TalkManager::Printing);
    // Clears both speakers, the controls and the remark bubble, leaving only the award panel among
    // the six parts.
    for (int i = 0; i <= 4; ++i) part(i).setActive(false);
    auto& award = part(5);
    award.setActive(true);
    award.child(0).setActive(true);
    award.child(0).child(0).setActive(true);
    if (greenImage) greenImage->color = awardDim;
    if (auto* picture = itemAword.tryGet()) {
        if (auto* holder = picture->object().parent())
            if (auto* grand = holder->parent()) grand->setActive(true);
        // An index outside the picture list leaves the sprite as it was.
        if (id >= 0 && id < static_cast<int>(items.size()))
            picture->setSprite(items[static_cast<std::size_t>(id)]);
    }
    if (auto* words = awordText.tryGet()) {
        try {
            words->text = localizedText.Text(id >= 10 ? "TalkAwardPage" : "TalkAwardItem");
        } catch (const shell::MissingTextKey&) {
            words->text.clear();
        }
    }
}

// The shared part of Close and CC: puts overlay, HUD, hints, controls and typing back to rest. It
// writes nothing to the store and leaves nameCharcter to the callers, as Close still needs it for
// its keys.
void TalkManager::hidePanels() {
    if (greenImage) {
        greenImage->color = startColor;
        greenImage->object().setActive(false);
    }
    count = 0;
    speed = typingSpeed;
    cancelInvoke(&TalkManager::Printing);
    countStrng = 0;
    if (Stat::panels) Stat::panels->setActive(true);
    hidHud_ = false;
    if (auto* bubbles = hints.tryGet(); bubbles && hidHints_) bubbles->setActive(true);
    hidHints_ = false;
    if (nextButton) nextButton->setActive(false);
    if (nextSpeed) nextSpeed->setActive(false);
    characterBubble().setActive(false);
    part(5).setActive(false);
    labelOf(characterBubble().child(0)).text.clear();
    labelOf(characterBubble().child(1)).text.clear();
    labelOf(heroineBubble().child(1)).text.clear();
    for (int i : {0, 1}) {
        auto found = slides_.find(&part(i));
        // A slide still running is stopped before its panel is hidden, or it would go on moving
        // the panel and could hide it again after a new talk had shown it.
        if (found != slides_.end()) stop(found->second);
        part(i).setActive(false);
    }
}

void TalkManager::Close() {
    // An empty name means no talk is open, so a second Close cannot advance the chapter twice.
    if (nameCharcter.empty()) return;
    hidePanels();
    CloserAllColider::ClickOn();
    restoreSiblings();
    auto& s = store();
    // Moves the visitor to its next chapter. With nothing stored the current one counts as 1, so
    // the first Close writes 2.
    s.setInt(nameCharcter + "HowMatchDone", storedInt(nameCharcter + "HowMatchDone", 1) + 1);
    if (auto* tapped = SpeechCharacter::CharacterTalkActive.tryGet()) s.setInt(tapped->name, 0);
    nameCharcter.clear();
    talk = false;
    id = -1;
}

// Ends an item talk. Unlike Close it advances no chapter and clears no due flag, since an item
// talk is not part of a visitor's story; it makes the listed images touchable again instead.
void TalkManager::CC() {
    if (nameCharcter.empty()) return;
    for (auto& b : buttons)
        if (auto* image = b.tryGet()) image->takesTouches = true;
    hidePanels();
    nameCharcter.clear();
    talk = false;
}

// ---- remarks -------------------------------------------------------------------------------------------

void TalkManager::StartReplica(const std::string& visitorId) {
    if (!repica) return;
    // A tap while a remark counts as open replaces it: typing and the closing timer stop, and the
    // bubble slides out, then reopens for the new visitor. replicaOpened stays true during that
    // slide, so a further tap lands here again and simply changes who is next.
    if (replicaOpened) {
        restoreSiblings();
        cancelInvoke(&TalkManager::Printing);
        countStrng = 0;
        if (auto* label = text.tryGet()) label->text.clear();
        cancelInvoke(&TalkManager::TimeToClose);
        slide(*repica, false, visitorId);
        return;
    }
    replicaOpened = true;
    if (nameCharcterObj) silenceSiblings(*nameCharcterObj);
    const std::string name = InterpritationNameCharacters(visitorId);
    auto& words = repica->child(1);
    slide(*repica, true);
    for (const auto& p : repica->child(0).child(0).children()) p->setActive(p->name == name);
    try {
        labelOf(words.child(1)).text = localizedText.Text("name" + name);
        const int r = engine::world().random().range(1, 10);
        // The key is "Talk", the name, the drawn number and "0", as in "TalkKarlo40". The text is
        // typed whole, with no leading digit taken off as in a chapter line.
        printText(labelOf(words.child(0)), localizedText.Text("Talk" + name + std::to_string(r) + "0"));
    } catch (const shell::MissingTextKey&) {
        labelOf(words.child(0)).text.clear();
    }
    invoke(&TalkManager::TimeToClose, remarkSeconds);
}

void TalkManager::TimeToClose() {
    try {
        restoreSiblings();
        if (repica && repica->activeSelf()) slide(*repica, false);
        countStrng = 0;
        cancelInvoke(&TalkManager::Printing);
        if (auto* label = text.tryGet()) label->text.clear();
        cancelInvoke(&TalkManager::TimeToClose);
    } catch (...) {
        // Closing what is not there is nothing to close.
    }
}

// ---- slides --------------------------------------------------------------------------------------------
// A slid panel stands at its place when its offset is 0; it slides in from 700 units below it and
// out to 700 units below it, where it is hidden and put back.

void TalkManager::slide(engine::Object& panel, bool in, std::string reopenFor) {
    // Each panel has at most one slide on record. The old one is stopped first, since two routines
    // writing the same offset would pull the panel both ways.
    auto found = slides_.find(&panel);
    if (found != slides_.end()) stop(found->second);
    engine::Ref<engine::Object> ref(panel);
    if (in)
        slides_[&panel] = run(AnimationOn(ref, slideBy));
    else if (reopenFor.empty())
        slides_[&panel] = run(AnimationOff(ref, -slideBy));
    else
        slides_[&panel] = run(AnimationOff1(ref, -slideBy, std::move(reopenFor)));
}

engine::Routine TalkManager::AnimationOn(engine::Ref<engine::Object> panel, float dy) {
    panel->setActive(true);
    auto& rect = engine::ui::Rect::of(*panel);
    rect.anchoredPosition.y = -dy;
    // t gains 2.5 per second, so the slide lasts about 0.4 s at any frame rate. Each frame covers
    // a share of the distance left: at −700 a share of 0.1 moves the panel to −630.
    for (float t = 0; t < 1; t += 2.5f * engine::time().deltaTime) {
        rect.anchoredPosition.y += (0 - rect.anchoredPosition.y) * MathAnimFunction::easedShare(t);
        co_await engine::nextFrame();
    }
    // Easing by shares may stop just short of the goal, so the exact resting place is set at the
    // end.
    rect.anchoredPosition.y = 0;
}

engine::Routine TalkManager::AnimationOff(engine::Ref<engine::Object> panel, float dy) {
    auto& rect = engine::ui::Rect::of(*panel);
    // The goal is measured from where the panel is now, so one caught at −300 while coming in goes
    // down to −1000. The offset returns to 0 once the slide is over.
    const float target = rect.anchoredPosition.y + dy;
    for (float t = 0; t < 1; t += 2.5f * engine::time().deltaTime) {
        rect.anchoredPosition.y += (target - rect.anchoredPosition.y) * MathAnimFunction::easedShare(t);
        co_await engine::nextFrame();
    }
    rect.anchoredPosition.y = 0;
    panel->setActive(false);
}

engine::Routine TalkManager::AnimationOff1(engine::Ref<engine::Object> panel, float dy,
                                           std::string visitorId) {
    co_await AnimationOff(panel, dy);
    // This slide is over: the new remark's slide must not stop it from inside.
    slides_.erase(panel.tryGet());
    // Must be cleared before the call below, or StartReplica would take its replacing branch and
    // slide the bubble out again instead of opening the remark.
    replicaOpened = false;
    StartReplica(visitorId);
}
