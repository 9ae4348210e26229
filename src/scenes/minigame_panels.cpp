// The mini-games' shared panels: the exit, the success panel with its payouts, the failure panel, the
// help button with its picture explanation and the event game's gate.

#include "scenes/minigame_panels.h"

#include "engine/animation/animation.h"
#include "engine/render/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect.h"
#include "minigames/result_pop.h"
#include "minigames/timed/money_success_game.h"
#include "minigames/timed/payout_buttons.h"
#include "minigames/timed/timer_2048_game.h"
#include "services/play_add.h"
#include "shell/closer_all_colider.h"
#include "shell/localized_text.h"
#include "shell/switch_zone.h"
#include "story/check_firs_tutor.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using shell::say;
using shell::translate;

// Shared by the success and the failure panel, so both results come up on a sheet of the same
// size.
constexpr engine::Vec2 resultSize{1000, 580};
constexpr float pictureSize = 300;
constexpr float helpStepWidth = 340;

/// A full-screen veil that takes every touch, with a panel sheet in its middle; hidden.
struct Veiled {
    // A plain pointer for the time of building. The builders wrap it in a Ref before a button's
    // callback keeps it, since the panel may be gone when the press comes.
    Object* root;
    widgets::Panel sheet;
};

// With `pop` the veil starts fully clear and is handed to ResultPop together with the sheet;
// without it the veil is fixed ink at 55 percent and the panel has no such component. The results
// use the first way, help and the gate the second.
Veiled veiled(Object& canvas, const std::string& name, const std::string& titleKey, engine::Vec2 size,
              bool pop) {
    auto& root = canvas.addChild(name);
    widgets::stretch(root, 0, 0, 0, 0);
    auto& veil = root.add<engine::ui::Image>();
    veil.color = {0, 0, 0, 0};
    // The title is a blank until translate() gives it the text of `titleKey`. With `closable` off,
    // the way out of the panel is through the buttons its builder adds.
    auto sheet = widgets::panel(root, {.title = " ", .closable = false, .sprig = true});
    sheet.root->name = "Panel";
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, size);
    translate(*sheet.title, titleKey);
    if (pop) {
        auto& p = root.add<minigames::ResultPop>();
        p.panel = sheet.root;
        p.backdrop = veil;
    } else {
        const auto& ink = widgets::theme().ink;
        veil.color = {ink.r, ink.g, ink.b, 0.55f};
    }
    // Hidden before the builders add components of their own, so that what those do on being
    // enabled waits until the panel is shown.
    root.setActive(false);
    return {&root, sheet};
}

/// A picture on the left of `content` and the words beside it, above the button row.
Ref<engine::ui::Label> pictureAndWords(Object& content, const std::string& picture,
                                       const std::string& textKey) {
    const auto& t = widgets::theme();
    // The width the picture takes from the words: 300 + 30 = 330 puts their left edge at 340.
    // Without a picture it stays 0 and they start at 10.
    float room = 0;
    if (!picture.empty()) {
        auto& image = widgets::addImage(content, "Picture", picture);
        image.takesTouches = false;
        image.preserveAspect = true;
        widgets::place(image.object(), {0, 1}, {10, -10}, {pictureSize, pictureSize});
        room = pictureSize + 30;
    }
    auto& words = widgets::addLabel(content, "Text", "", t.body);
    // The insets run left, bottom, right, top. The bottom one keeps the words off the button row,
    // which is a pill and 24 high, as long as three gaps come to at least 24.
    widgets::stretch(words.object(), room + 10, t.pillHeight + t.gap * 3, 10, 10);
    translate(words, textKey);
    widgets::fitWithin(words);
    return words;
}

/// The button row along the bottom of `content`.
Object& buttonRow(Object& content) {
    const auto& t = widgets::theme();
    auto& row = content.addChild("Buttons");
    auto& r = widgets::stretch(row, 0, 0, 0, 0);
    // Dropping the upper anchor to the bottom edge turns the stretched rect into a strip:
    // `sizeDelta.y` is now its height itself, and raising it by half of that rests it on the edge.
    // The height must be set first, as the position is computed from it.
    r.anchorMax.y = 0;
    r.sizeDelta.y = t.pillHeight + 24;
    r.anchoredPosition.y = r.sizeDelta.y * 0.5f;
    auto& layout = row.add<engine::ui::HorizontalLayout>();
    layout.spacing = t.gap * 2;
    layout.childAlignment = engine::ui::Alignment::MiddleCenter;
    return row;
}

/// Keeps a pill's words on one line: laid out on the window a hair wider than measured, the label
/// shrinks a little instead of breaking onto a second line.
widgets::PillButton oneLine(widgets::PillButton pill) {
    pill.label->style.wrap = false;
    return pill;
}

// An amount of "50" gives the words, a space and 50; an empty amount gives the words alone. The
// words are looked up once, when the button is built.
std::string payText(const std::string& key, const std::string& amount) {
    return amount.empty() ? say(key) : say(key) + " " + amount;
}

/// Hides the exit while `root` is shown.
void hideWhileShown(Object& root, const Ref<Object>& exit) {
    if (!exit) return;
    // Tied to the panel being enabled and disabled rather than to its buttons, so the exit returns
    // whichever way the panel is hidden. It is fetched through tryGet() because it may already be
    // destroyed by then.
    struct Hider : engine::Component {
        Ref<Object> exit;
        void onEnable() override {
            if (auto* e = exit.tryGet()) e->setActive(false);
        }
        void onDisable() override {
            if (auto* e = exit.tryGet()) e->setActive(true);
        }
    };
    root.add<Hider>().exit = exit;
}

} // namespace

// ---- the way out ---------------------------------------------------------------------------------

ExitButton buildExitButton(Object& canvas, const ExitOptions& o) {
    const auto& t = widgets::theme();
    auto& holder = canvas.addChild("Exit");
    widgets::stretch(holder, 0, 0, 0, 0);
    auto back = widgets::roundButton(holder, {.icon = "ui/icon_back", .onClick = o.onLeave});
    back.root->name = "Back";
    // Anchored to the top left corner with y growing upward, so the inset is positive in x and
    // negative in y.
    widgets::place(*back.root, {0, 1}, {t.padding, -t.padding}, {t.roundButtonSize, t.roundButtonSize});
    return {holder, back.button};
}

// ---- the success panel ---------------------------------------------------------------------------

PayoutPanel buildPayoutPanel(Object& canvas, const PayoutOptions& o) {
    auto v = veiled(canvas, "Payout", o.titleKey, resultSize, true);
    auto& root = *v.root;
    auto& payout = root.add<MoneySuccessGame>();
    payout.nameGame = o.nameGame;
    payout.money = o.money;
    payout.time = o.hours;
    payout._isSeason = o.season;
    payout._exite = o.exit;
    // Must be there before the first addPayoutButton(), which registers its pill in this
    // component; a press also asks it for the claim before paying.
    root.add<minigames::PayoutButtons>();

    // Root, payout and button row have to be filled in before the buttons are added, because
    // addPayoutButton() reads all three from here.
    PayoutPanel p;
    p.root = root;
    p.content = v.sheet.content;
    p.payout = payout;
    p.text = pictureAndWords(*v.sheet.content, o.picture, o.textKey);
    p.buttons = buttonRow(*v.sheet.content);

    std::string amount = std::to_string(o.money);
    Ref<Object> self(root);
    // A caller's `onSingle` replaces this default whole, the payment as well as the leaving, so it
    // has to call MoneyAddx1() itself if the money is to be paid.
    auto single = o.onSingle ? o.onSingle : [self](MoneySuccessGame& m) {
        m.MoneyAddx1();
        // Leaving runs through the location switch, which hides the game's panels on the way.
        if (auto* r = self.tryGet()) r->get<SwitchZone>().CameraMove(-1);
    };
    // The default above looks this up when pressed, not when it is written, so adding it
    // afterwards is early enough.
    root.add<SwitchZone>();
    p.single =
        addPayoutButton(
            p,
            {.textKey = "PayoutSingle", .amount = amount, .look = widgets::PillLook::Paper, .onPay = single})
            .button;
    if (o.withDouble) {
        // Copied out because the callback outlives the options, which are held by reference. The
        // default for the doubled payout just passes it on and, unlike the single one, does not
        // switch the location here.
        int kind = o.kind;
        auto doubled = o.onDouble ? o.onDouble : [kind](MoneySuccessGame& m) { m.MoneyAddx2(kind); };
        auto pill = addPayoutButton(
            p, {.textKey = "PayoutDouble", .amount = std::to_string(o.money * 2), .onPay = doubled});
        // The doubled payout is the one to take: larger, gold, and last in the row.
        pill.root->localScale = {1.12f, 1.12f, 1};
        p.doubled = pill.button;
    }
    return p;
}

widgets::PillButton addPayoutButton(const PayoutPanel& panel, const PayoutButtonOptions& o) {
    // Copies for the callback: `panel` is the caller's and may be gone by the time of the press.
    Ref<Object> root = panel.root;
    Ref<MoneySuccessGame> payout = panel.payout;
    auto onPay = o.onPay;
    auto pay = [root, payout, onPay] {
        auto* r = root.tryGet();
        auto* m = payout.tryGet();
        // The claim is asked last, when both objects are known to exist. A refused claim drops the
        // press, so `onPay` does not run.
        if (!r || !m || !r->get<minigames::PayoutButtons>().claim()) return;
        if (onPay) onPay(*m);
    };
    auto pill = widgets::pillButton(*panel.buttons, {.text = payText(o.textKey, o.amount),
                                                     .look = o.look,
                                                     .icon = o.amount.empty() ? "" : "ui/coin",
                                                     .onClick = pay});
    // Named by the text key, not by the words shown, so the name is the same in every language.
    pill.root->name = o.textKey;
    // The returned copy can be dropped: it refers to the same label as `pill`.
    oneLine(pill);
    panel.root->get<minigames::PayoutButtons>().buttons.emplace_back(*pill.button);
    return pill;
}

bool payoutOpen(const PayoutPanel& panel) {
    // A panel that was not built or is already destroyed counts as closed; the test of the root
    // must come before the lookup on it.
    return panel.root && panel.root->get<minigames::PayoutButtons>().open();
}

// ---- the lost game -------------------------------------------------------------------------------

FailurePanel buildFailurePanel(Object& canvas, const FailureOptions& o) {
    auto v = veiled(canvas, "Failure", o.titleKey, resultSize, true);
    pictureAndWords(*v.sheet.content, o.picture, o.textKey);
    auto& row = buttonRow(*v.sheet.content);
    Ref<Object> self(*v.root);
    // Wraps a choice so that the panel hides first and the action follows. On a retry the exit is
    // thus back on the screen before `onRetry` runs. An empty action just closes the panel.
    auto hideThen = [self](std::function<void()> then) {
        return [self, then] {
            if (auto* r = self.tryGet()) r->setActive(false);
            if (then) then();
        };
    };
    auto leave = oneLine(widgets::pillButton(
        row,
        {.text = say("FailureLeave"), .look = widgets::PillLook::Paper, .onClick = hideThen(o.onLeave)}));
    leave.root->name = "FailureLeave";
    auto retry =
        oneLine(widgets::pillButton(row, {.text = say("FailureRetry"), .onClick = hideThen(o.onRetry)}));
    retry.root->name = "FailureRetry";
    // Added while the panel is still hidden, so building it leaves the exit showing.
    hideWhileShown(*v.root, o.exit);
    return {*v.root, retry.button, leave.button};
}

// ---- help ----------------------------------------------------------------------------------------

HelpButton buildHelpButton(Object& canvas, const HelpOptions& o) {
    const auto& t = widgets::theme();
    // The sheet grows with the steps: three ask for 340 × 3 + 40 = 1060 plus both paddings. A
    // single step asks for 380 plus the paddings, and the floor of 760 then keeps the sheet from
    // getting too narrow.
    float width = std::max(760.0f, helpStepWidth * static_cast<float>(o.steps.size()) + t.padding * 2 + 40);
    auto v = veiled(canvas, "Help", o.titleKey, {width, 700}, false);
    Ref<Object> panelRoot(*v.root);
    auto& steps = v.sheet.content->addChild("Steps");
    auto& stepsRect = widgets::stretch(steps, 0, t.pillHeight + t.gap * 2, 0, 0);
    (void)stepsRect;
    auto& layout = steps.add<engine::ui::HorizontalLayout>();
    layout.spacing = t.gap;
    layout.childAlignment = engine::ui::Alignment::MiddleCenter;
    for (std::size_t k = 0; k < o.steps.size(); ++k) {
        auto& step = steps.addChild("Step " + std::to_string(k + 1));
        // The height of 420 is shared out from the top: the well takes 260, and the words start at
        // 270, which leaves them 150.
        widgets::place(step, {0.5f, 0.5f}, {0, 0}, {helpStepWidth, 420});
        auto& well = widgets::addImage(step, "Well", "ui/card_well");
        well.takesTouches = false;
        widgets::place(well.object(), {0.5f, 1}, {0, 0}, {260, 260});
        auto& image = widgets::addImage(step, "Picture", o.steps[k].picture);
        image.takesTouches = false;
        image.preserveAspect = true;
        // The picture is 230 in a well of 260, so 15 down from the top centres it: (260 − 230) /
        // 2.
        widgets::place(image.object(), {0.5f, 1}, {0, -15}, {230, 230});
        auto& words = widgets::addLabel(step, "Text", "", t.caption);
        widgets::stretch(words.object(), 4, 0, 4, 270);
        translate(words, o.steps[k].textKey);
        widgets::fitWithin(words);
    }
    auto help = widgets::roundButton(canvas, {.icon = "ui/icon_help", .onClick = [panelRoot] {
                                                  if (auto* r = panelRoot.tryGet()) r->setActive(true);
                                              }});
    help.root->name = o.name;
    widgets::place(*help.root, {1, 1}, {-t.padding, -t.padding}, {t.roundButtonSize, t.roundButtonSize});
    auto& tutor = help.root->add<CheckFirsTutor>();
    tutor.TutorPanel = panelRoot;
    Ref<CheckFirsTutor> tutorRef(tutor);
    auto onClose = o.onClose;
    // The order matters to `onClose`: it runs with the help already hidden and the tutor's call
    // made. That call is made at every close, not just after the first visit.
    auto close = [panelRoot, tutorRef, onClose] {
        if (auto* r = panelRoot.tryGet()) r->setActive(false);
        // The first visit opened the help with everything else switched off.
        if (auto* tutor = tutorRef.tryGet()) tutor->PlayTutorColiders();
        if (onClose) onClose();
    };
    auto ok =
        widgets::pillButton(*v.sheet.content, {.text = say("HelpClose"), .minWidth = 300, .onClick = close});
    ok.root->name = "HelpClose";
    widgets::place(*ok.root, {0.5f, 0}, {0, 6}, ok.rect->sizeDelta);

    // The explanation draws over the button.
    v.root->setSiblingIndex(canvas.childCount() - 1);
    return {help.root, *v.root};
}

// ---- the event game's gate -----------------------------------------------------------------------

GatePanel buildGatePanel(Object& canvas, const GateOptions& o) {
    const auto& t = widgets::theme();
    auto& root = canvas.addChild("Gate");
    widgets::stretch(root, 0, 0, 0, 0);
    // The veiled panel is a child of the gate's root, so it can be hidden while the root stays
    // active.
    auto v = veiled(root, "Locked", "GateTitle", {900, 560}, false);
    auto& words = widgets::addLabel(*v.sheet.content, "Text", "", t.body);
    // Room for what stands below, from the bottom up: the button, then the countdown from one pill
    // and two gaps to two pills and two gaps, then one more gap.
    widgets::stretch(words.object(), 10, t.pillHeight * 2 + t.gap * 3, 10, 0);
    translate(words, "GateText");
    widgets::fitWithin(words);
    auto& timer = widgets::addLabel(*v.sheet.content, "Countdown", "", t.heading);
    widgets::place(timer.object(), {0.5f, 0}, {0, t.pillHeight + t.gap * 2}, {600, t.pillHeight});
    // Sits on the root, which stays active, and not on the hidden panel it is given to manage.
    auto& gate = root.add<Timer2048Game>();
    gate._nameGame = o.nameGame;
    gate._timerPanel = *v.root;
    gate._timer = timer;
    gate.boxCollider = o.playCollider;
    Ref<Timer2048Game> gateRef(gate);
    auto skip = widgets::pillButton(*v.sheet.content,
                                    {.text = say("GatePlayNow"), .minWidth = 360, .onClick = [gateRef] {
                                         if (auto* g = gateRef.tryGet()) g->Add();
                                     }});
    skip.root->name = "GatePlayNow";
    widgets::place(*skip.root, {0.5f, 0}, {0, 6}, skip.rect->sizeDelta);
    return {root, *v.root, gate};
}

// ---- the hearts ----------------------------------------------------------------------------------

Hearts buildHearts(Object& canvas) {
    namespace anim = engine::anim;
    const auto& t = widgets::theme();
    auto& row = canvas.addChild("Hearts");
    // Centres the row on the height of the round buttons in the corners. For a button of 140 the
    // row, 100 high, starts (140 − 100) / 2 = 20 below the button's top.
    widgets::place(row, {0.5f, 1}, {0, -t.padding - (t.roundButtonSize - 100) / 2}, {3 * 120, 100});
    Hearts hearts{.row = row, .hearts = {}};
    for (int i = 0; i < 3; ++i) {
        auto& heart = row.addChild("Heart " + std::to_string(i + 1));
        // The order runs from right to left: heart 0 stands at x = 120, heart 1 at 0 and heart 2
        // at −120.
        widgets::place(heart, {0.5f, 0.5f}, {120.0f * static_cast<float>(1 - i), 0}, {110, 100});
        auto& empty = heart.add<engine::ui::Image>();
        empty.setSprite(engine::render::assets().sprite("minigames/lake/heart_empty"));
        empty.takesTouches = false;
        // Laid over the empty heart as a child of the same size, so switching this one object off
        // uncovers the empty picture.
        auto& full = widgets::addImage(heart, "Full", "minigames/lake/heart_full");
        full.takesTouches = false;
        widgets::stretch(full.object(), 0, 0, 0, 0);
        // The empty path puts the scale on the heart itself, so both pictures move together: it
        // jumps to 1.35 and settles at 1 in 0.35 seconds. It does not play on enable, or all three
        // would jump whenever the row is shown.
        heart.add<anim::Animation>()
            .add(anim::Clip("HeartLost")
                     .length(0.35f)
                     .key("", anim::Property::ScaleX, {0, 1.35f})
                     .key("", anim::Property::ScaleX, {0.35f, 1, anim::Interpolation::Linear, true})
                     .key("", anim::Property::ScaleY, {0, 1.35f})
                     .key("", anim::Property::ScaleY, {0.35f, 1, anim::Interpolation::Linear, true}))
            .playOnEnable = false;
        hearts.hearts[static_cast<std::size_t>(i)] = heart;
    }
    return hearts;
}

} // namespace scenes
