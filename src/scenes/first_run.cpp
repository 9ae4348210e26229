// The first run's panels. The home's overlay holds one panel per step of the tour, by the step's
// number: 0 the welcome, 1 the store button, 2 the way to the store, 7 the language picker, 9 to 17
// the hints read at home, 18 the day's task, 19 the age screen; the others stay empty. Each panel
// shuts every touch but the one its step wants. The store's overlay shows 3 (the roofs) and 6 (the
// roof bought); the blockers of steps 3 and 4 lie under the store's preview, so the preview stays
// usable, and the preview carries its own hint.

#include "scenes/first_run.h"

#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "items/item_list.h"
#include "items/universal_product.h"
#include "platform/store.h"
#include "progress/daily_reward.h"
#include "scenes/language_picker.h"
#include "scenes/store_panel.h"
#include "shell/close_colider_age.h"
#include "shell/convas_controller.h"
#include "shell/localized_text.h"
#include "shell/politic_confedantional.h"
#include "shell/pool_object.h"
#include "shell/slider_age.h"
#include "shell/stat.h"
#include "shell/time_system.h"
#include "story/tuter_inventar_suport.h"
#include "story/tutor_game.h"
#include "widgets/guide.h"
#include "widgets/kit.h"

#include <algorithm>
#include <string>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

// Looks the key up in the shared text table. A lookup that throws a std::exception yields an empty
// string, so one bad key leaves a blank label instead of stopping the whole scene from being
// built.
std::string textOf(const std::string& key) {
    try {
        return PoolObject::localizedText.Text(key);
    } catch (const std::exception&) {
        return {};
    }
}

/// `label` shows `key` in the current language and follows a change of language.
void speak(ui::Label& label, const std::string& key) {
    label.text = textOf(key);
    label.object().add<shell::LocalizedText>(key);
}

/// A pill named `name` that says `key` in the current language; `o.text` is ignored.
widgets::PillButton spokenPill(Object& parent, const char* name, const std::string& key,
                               widgets::PillOptions o) {
    // The options are taken by value, so overwriting the text here leaves the caller's own copy
    // alone.
    o.text = textOf(key);
    auto pill = widgets::pillButton(parent, o);
    pill.root->name = name;
    pill.label->object().add<shell::LocalizedText>(key);
    return pill;
}

/// A guide panel with the text of `key` and, when `buttonKey` is given, a button.
widgets::Guide tourPanel(Object& parent, int step, const std::string& key, const std::string& buttonKey = {},
                         std::function<void()> onButton = {},
                         widgets::GuideSpot spot = widgets::GuideSpot::Middle) {
    // Tavi speaks every hint.
    auto g = widgets::guide(parent, "Panel " + std::to_string(step),
                            {.text = textOf(key),
                             .button = buttonKey.empty() ? std::string{} : textOf(buttonKey),
                             .onButton = std::move(onButton),
                             .spot = spot,
                             .peeker = "characters/portrait_ch10"});
    g.label->object().add<shell::LocalizedText>(key);
    // The button's words sit in a child called "Label". If that child or its ui::Label is not
    // found, the button keeps the text it was built with and gets no LocalizedText to follow a
    // language change.
    if (g.button)
        if (auto* label = g.button->object().findPath("Label"))
            if (label->find<ui::Label>()) label->add<shell::LocalizedText>(buttonKey);
    return g;
}

// Finds a HUD object by its path under Stat::panels. The result is an empty Ref when the HUD is
// not there yet or has no such path. The lookup happens once, so the HUD must be built before the
// tour that asks for its parts.
Ref<Object> hudPath(const char* path) {
    if (!Stat::panels) return {};
    auto* o = Stat::panels->findPath(path);
    return o ? Ref<Object>(*o) : Ref<Object>{};
}

/// Shows `what` only while `when` holds, tested each frame.
class ShownWhile : public engine::Component {
public:
    // In both uses this is a different object from the one that carries the component, so hiding
    // it does not switch off the component's own object.
    Ref<Object> what;
    std::function<bool()> when;

    void lateUpdate() override {
        // The state is set again on each update, so a setActive made elsewhere on the same object
        // lasts only until the next one. Without a condition the object is left as it is.
        if (auto* o = what.tryGet())
            if (when) o->setActive(when());
    }
};

/// A button that shows it cannot be pressed while it is locked.
class FadedWhileLocked : public engine::Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Image> face;
    Ref<ui::Label> label;

    void lateUpdate() override {
        auto* b = button.tryGet();
        if (!b) return;
        // Either a cleared interactable flag or a disabled button counts as locked. Only the alpha
        // is changed, to 0.45 or back to 1, so the colours of face and label stay as they were
        // set.
        float a = b->interactable && b->enabled() ? 1.0f : 0.45f;
        if (auto* f = face.tryGet()) f->color.a = a;
        if (auto* l = label.tryGet()) l->color.a = a;
    }
};

// True only while the first run is unfinished and stands at `step`. A save without "FirstIn" reads
// as 0 and so counts as unfinished; once the value is anything else, the result is false whatever
// Count holds.
bool tourAt(int step) { return engine::host().store().getInt("FirstIn", 0) == 0 && TutorGame::Count == step; }

} // namespace

// Adds the panels in the order of their step numbers, so that a panel's place under "Panels" can
// stand for its step. A change to the loop that skips a step or adds a second child would shift
// every panel after it.
HomeTour buildHomeTour(Object& canvas, ConvasController& controller, Ref<Object> book) {
    HomeTour made;
    auto& panels = canvas.addChild("Panels");
    widgets::stretch(panels, 0, 0, 0, 0);
    made.panels = panels;
    // The hand is not one of the panels: it is drawn over them.
    auto& handHolder = canvas.addChild("Pointer");
    widgets::stretch(handHolder, 0, 0, 0, 0);
    auto& hand = widgets::pointingHand(handHolder);
    hand.object().setActive(false);
    made.hand = hand.object();

    auto& tour = panels.add<TutorGame>();
    made.tour = tour;
    tour.Coorsoir = hand.object();
    tour.Store = hudPath("Right/Store/StoreButton");
    tour.Inventar = hudPath("Right/Inventory/InventoryButton");
    tour.Settings = hudPath("Right/Settings");
    tour.Money = hudPath("Left/Coins");
    tour.Task = hudPath("Left/Tasks/Task");
    tour.Menue = hudPath("Left/Map");
    tour.HideButton = hudPath("Hide");
    tour.Season = hudPath("Season");
    tour.News = hudPath("Right/News");
    tour.ToyMachine = hudPath("Later/ToyMachine");
    tour.Season2048 = hudPath("Later/Season2048");
    tour.AdventCalendar = hudPath("Later/AdventCalendar");
    tour.StoreClothes = hudPath("Later/StoreClothes");

    // The click handlers outlive this function, so they hold a Ref to the tour and test it on each
    // press; if the tour is gone, the press does nothing.
    Ref<TutorGame> self(tour);
    auto step = [self] {
        if (auto* t = self.tryGet()) t->StopCouratine();
    };
    Ref<Object> storeButton = tour.Store, taskButton = tour.Task;
    for (int i = 0; i < tourPanels; ++i) {
        // The picker takes its place in the sequence but skips the setActive(false) at the end of
        // the loop, so it keeps the state buildLanguagePicker gave it. The controller and the
        // returned HomeTour both refer to this same object.
        if (i == pickerPanel) {
            auto& picker = buildLanguagePicker(panels, book);
            controller.sceneObject1 = picker;
            made.picker = picker;
            continue;
        }
        Ref<Object> panel;
        if (i == 0) {
            // The welcome's button does more than the other hints' buttons: it calls SetIn first
            // and only then moves the tour on.
            auto g = tourPanel(panels, i, "Tutor0", "TutorStart", [step] {
                TutorGame::SetIn();
                step();
            });
            panel = g.root;
        } else if (i == 1) {
            auto g = tourPanel(panels, i, "Tutor1");
            // The shield gets a function, not a fixed object: the button is resolved whenever the
            // shield asks, and the answer is null if the button was not found or has since gone.
            g.shield->target = [storeButton] { return storeButton.tryGet(); };
            panel = g.root;
        } else if (i == 2) {
            panel = tourPanel(panels, i, "Tutor2").root;
        } else if (i >= 9 && i <= 17) {
            // These hints differ only in their key, which is made from the number: step 9 reads
            // "Tutor9" and step 17 "Tutor17". Each button gets its own copy of the same step
            // handler.
            auto g = tourPanel(panels, i, "Tutor" + std::to_string(i), "TutorNext", step);
            panel = g.root;
        } else if (i == 18) {
            auto g = tourPanel(panels, i, "Tutor18");
            g.shield->target = [taskButton] { return taskButton.tryGet(); };
            panel = g.root;
        } else if (i == agePanel) {
            // The root of this panel is named "Age", not "Panel" and a number, so it is not to be
            // looked up by the numbered name.
            panel = buildAgeScreen(panels);
        } else {
            // An empty panel still has to be made, as it holds the place of a step that shows
            // nothing here and keeps the later panels at their numbers.
            auto& empty = panels.addChild("Panel " + std::to_string(i));
            widgets::stretch(empty, 0, 0, 0, 0);
            panel = empty;
        }
        panel->setActive(false);
    }
    return made;
}

// Puts a shield over the whole parent and then the sheet with the question, slider, consent and
// two pills. The slider and the consent are run by components that get their references here, so a
// control that is replaced must be wired to them again.
Object& buildAgeScreen(Object& parent) {
    const auto& t = widgets::theme();
    auto& root = parent.addChild("Age");
    widgets::stretch(root, 0, 0, 0, 0);
    widgets::touchShield(root, "Shield", 0.45f);
    root.add<CloseColiderAge>();

    auto sheet = widgets::panel(root, {.closable = false, .sprig = true});
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, -20}, {980, 720});
    auto& content = *sheet.content;
    auto& tavi = widgets::addImage(*sheet.root, "Tavi", "characters/portrait_ch10");
    tavi.takesTouches = false;
    tavi.preserveAspect = true;
    widgets::place(tavi.object(), {0.5f, 1}, {0, 110}, {240, 240});

    auto& question = widgets::addLabel(content, "Question", "", t.heading);
    speak(question, "TutorAge");
    widgets::place(question.object(), {0.5f, 1}, {0, -90}, {860, t.heading.size * 2.4f});
    widgets::fitWithin(question);

    // The age: a big number over a slider from 0 to 100.
    auto& age = widgets::addLabel(content, "Years", "18+", t.title);
    age.color = t.leaf.shade;
    widgets::place(age.object(), {0.5f, 1}, {0, -210}, {300, t.title.size * 1.4f});
    auto& track = widgets::addImage(content, "Slider", "ui/slider_track");
    widgets::place(track.object(), {0.5f, 1}, {0, -310}, {720, 40});
    auto& bar = track.object().add<ui::Scrollbar>();
    bar.direction = ui::Direction::LeftToRight;
    auto& knob = widgets::addImage(track.object(), "Knob", "ui/slider_knob");
    knob.preserveAspect = true;
    knob.takesTouches = false;
    // The negative insets let the knob reach 28 past the track above and below, so on the 40-high
    // track it is 96 high. The knob takes no touches itself; they go to the track, which carries
    // the scrollbar.
    bar.handle = widgets::stretch(knob.object(), 0, -28, 0, -28);
    bar.setHandleSize(0.12f);
    // On the bar's range of 0 to 1, 0.18 is the age 18, the same as the "18+" the label starts
    // with. Change the two together, or the number and the knob disagree when the screen opens.
    bar.setValue(0.18f);
    auto& slider = track.object().add<SliderAge>();
    slider.text = age;
    slider.scrollbar = bar;

    // The consent, given to begin with, and the policy it is about.
    auto& consent = root.add<PoliticConfedantional>();
    // The consent component is made before the toggle and the pills because their handlers need a
    // Ref to it; its own `click` and `next` can be filled in only once those controls exist.
    Ref<PoliticConfedantional> consentRef(consent);
    auto toggle = widgets::toggle(content, {.text = textOf("TutorAgeConsent"),
                                            .on = true,
                                            .onChanged =
                                                [consentRef](bool) {
                                                    // The toggle's new value is not passed on: Check is
                                                    // called without it at each change. Whatever state
                                                    // the component keeps must therefore start in step
                                                    // with the toggle, which is built switched on.
                                                    if (auto* c = consentRef.tryGet()) c->Check();
                                                },
                                            .width = 860});
    toggle.root->name = "Consent";
    toggle.label->object().add<shell::LocalizedText>("TutorAgeConsent");
    widgets::place(*toggle.root, {0.5f, 0}, {0, 160}, toggle.rect->sizeDelta);
    consent.click = toggle.switchImage->object();
    auto policy = spokenPill(content, "Policy", "TutorAgePolicy",
                             {.look = widgets::PillLook::Paper, .width = 380, .onClick = [consentRef] {
                                  if (auto* c = consentRef.tryGet()) c->Click();
                              }});
    widgets::place(*policy.root, {0.5f, 0}, {-210, 10}, policy.rect->sizeDelta);

    Ref<Object> self(root);
    // Confirming records the age step, sets the tour going, and only then hides this screen and
    // counts the visitor. The daily gifts are loaded last, and only if a DailyRewardManager exists
    // at that moment.
    auto confirm = spokenPill(content, "Confirm", "TutorAgeConfirm",
                              {.width = 380, .onClick = [self] {
                                   ConvasController::SatAge();
                                   TutorGame::Play();
                                   if (auto* r = self.tryGet()) r->setActive(false);
                                   TimeSystem::SumVizitor();
                                   if (auto* gifts = DailyRewardManager::Instance.tryGet())
                                       gifts->LoadFromTask();
                               }});
    widgets::place(*confirm.root, {0.5f, 0}, {210, 10}, confirm.rect->sizeDelta);
    consent.next = confirm.button;
    return root;
}

// Lays the tour over a store that is already built. The panel's store and preview are used
// unchecked and must be set; the pages, the roofs' tab and the roofs' group are found by path, and
// each may be missing, in which case its wiring is skipped.
void buildStoreTour(Object& storeCanvas, Object& overlayCanvas, const StorePanel& panel,
                    PoolObject& registry) {
    Object* pages = panel.store->findPath("Sheet/Pages");
    Object* roofTab = pages ? pages->findPath("Page 0/Categories/CategoryRoofs") : nullptr;
    Object* roofs = pages ? pages->findPath("Page 0/Group CategoryRoofs") : nullptr;

    // Under the preview: a blocker for each step in the store, and the hand.
    auto& support = storeCanvas.addChild("Tour");
    widgets::stretch(support, 0, 0, 0, 0);
    // Taking the preview's index pushes the preview up by one: if it was at 3, the tour is now at
    // 3 and the preview at 4, drawn over it. The index has this meaning only while the preview is
    // a direct child of the store's canvas.
    support.setSiblingIndex(panel.preview->siblingIndex());
    // One shield for each step from 0 to 5, so that shield i is also child i. Only steps 3 and 4
    // darken what lies behind; the others are fully clear. The target is asked for by step number
    // each time it is needed.
    for (int i = 0; i < 6; ++i) {
        auto& shield =
            widgets::touchShield(support, "Step " + std::to_string(i), i == 3 || i == 4 ? 0.3f : 0);
        shield.target = [i] { return TuterInventarSuport::targetOf(i); };
        shield.object().setActive(false);
    }
    // Added after the six shields, so the hand is drawn over them and their child indexes stay
    // equal to their steps.
    auto& hand = widgets::pointingHand(support);
    hand.object().setActive(false);
    support.add<TuterInventarSuport>().Coorsoir = hand.object();

    // The overlay of the store's steps.
    auto& panels = overlayCanvas.addChild("Panels");
    widgets::stretch(panels, 0, 0, 0, 0);
    auto& tour = panels.add<TutorGame>();
    if (roofTab) tour.roofButton = *roofTab;
    tour.Buttons = panel.tabs;
    Ref<Object> preview = panel.preview, card = panel.firstCard;
    Ref<Object> choice;
    for (int i = 0; i < tourPanels; ++i) {
        Ref<Object> p;
        if (i == 3) {
            // Over the cards, out of the way of the roofs' tab and the first roof; it makes way for the
            // preview, which has its own hint.
            auto g = widgets::guide(
                panels, "Panel 3",
                {.text = textOf("TutorStore3"), .spot = widgets::GuideSpot::Bottom, .shield = false});
            g.label->object().add<shell::LocalizedText>("TutorStore3");
            // With no shield and a sheet that lets touches through, this hint can lie over the
            // cards without keeping the player from them.
            if (auto* sheet = g.card->find<ui::Image>()) sheet->takesTouches = false;
            auto& hide = g.root->add<ShownWhile>();
            hide.what = g.card;
            // activeInHierarchy also takes in the preview's parents, so a preview inside a closed
            // store does not count as open. If the preview no longer exists, the hint stays
            // visible.
            hide.when = [preview] { return !(preview && preview->activeInHierarchy()); };
            p = g.root;
        } else if (i == 6) {
            // The roof is bought: put it on the house now. Its two choices are the panel's first children.
            const auto& t = widgets::theme();
            auto& root = panels.addChild("Panel 6");
            widgets::stretch(root, 0, 0, 0, 0);
            // The dimming is a component of the root, not a child, so it takes no index: Later is
            // child 0 and Place child 1. The note is added after both for the same reason.
            auto& dim = root.add<ui::Image>();
            dim.color = {t.ink.r, t.ink.g, t.ink.b, 0.35f};
            auto later =
                spokenPill(root, "Later", "TutorLater", {.look = widgets::PillLook::Paper, .width = 320});
            auto& faded = later.root->add<FadedWhileLocked>();
            faded.button = later.button;
            faded.face = later.face;
            faded.label = later.label;
            widgets::place(*later.root, {0.5f, 0.5f}, {-190, -170}, later.rect->sizeDelta);
            auto place = spokenPill(root, "Place", "TutorPlace",
                                    {.width = 320, .onClick = [card] {
                                         // The product is looked up on the first card at the
                                         // moment of the press, so a card that has gone or carries
                                         // no UniversalProduct makes the press do nothing.
                                         if (auto* c = card.tryGet())
                                             if (auto* product = c->find<UniversalProduct>())
                                                 product->setPos();
                                     }});
            widgets::place(*place.root, {0.5f, 0.5f}, {190, -170}, place.rect->sizeDelta);
            auto note = widgets::panel(root, {.closable = false, .sprig = true});
            note.root->name = "Note";
            widgets::place(*note.root, {0.5f, 0.5f}, {0, 60}, {900, 260});
            auto& words = widgets::addLabel(*note.content, "Text", "", t.body);
            speak(words, "TutorStore6");
            widgets::fitWithin(words);
            words.takesTouches = false;
            p = root;
            choice = root;
        } else {
            auto& empty = panels.addChild("Panel " + std::to_string(i));
            widgets::stretch(empty, 0, 0, 0, 0);
            p = empty;
        }
        p->setActive(false);
    }

    // The preview's own hint while the first roof is looked at.
    const auto& t = widgets::theme();
    auto& hint = panel.preview->addChild("Tour hint");
    widgets::place(hint, {0.5f, 1}, {0, -16}, {1160, 128});
    auto& bubble = hint.add<ui::Image>();
    bubble.setSprite(engine::render::assets().sprite("ui/pill_paper"));
    bubble.type = ui::Image::Type::Sliced;
    bubble.takesTouches = false;
    auto& hintText = widgets::addLabel(hint, "Text", "", t.body);
    speak(hintText, "TutorStorePreview");
    widgets::stretch(hintText.object(), 60, 8, 60, 8);
    widgets::fitWithin(hintText);
    hintText.takesTouches = false;
    // The test runs on the preview itself, and the hint is its child, so it is seen only with the
    // preview open and the tour at step 4. It is also hidden at once below, so it does not show
    // before the first test.
    auto& shown = panel.preview->add<ShownWhile>();
    shown.what = hint;
    shown.when = [] { return tourAt(4); };
    hint.setActive(false);

    // The registry's fields are set only for the parts that were found; the rest keep what they
    // held. g3 is the exception, always assigned, with the root of panel 6.
    if (pages) registry.g1 = *pages;
    if (roofTab && roofTab->parent()) registry.g2 = *roofTab->parent();
    registry.g3 = choice;
    if (roofs) registry.g4 = *roofs;
    if (auto* back = panel.store->findPath("Top/Back")) registry.g7 = *back;
    if (roofTab) registry.RenovationButton = *roofTab;

    // The hooks: the roofs' tab and the first roof step the tour; the purchase ends the store's part.
    auto hook = [](Object* o) {
        // Adds a listener beside those the button already has, and does nothing for a null object
        // or one without a button. Unlike the purchase listener below, it does not test the tour's
        // step.
        if (auto* b = o ? o->find<ui::Button>() : nullptr)
            b->onClick.add(*b, [] { PoolObject::StopCouratineS(); });
    };
    hook(roofTab);
    hook(panel.firstCard.tryGet());
    if (auto* buy = panel.buyButton ? panel.buyButton->find<ui::Button>() : nullptr)
        buy->onClick.add(*buy, [card] {
            // Only the tour's own purchase, once it is made.
            if (!tourAt(4)) return;
            auto* c = card.tryGet();
            auto* product = c ? c->find<UniversalProduct>() : nullptr;
            if (!product) return;
            // This listener buys nothing itself. It reads the saved list, so the purchase must
            // already be stored when it runs; if the product is not in the list, the tour stays at
            // its step.
            items::ItemList owned(engine::host().store().getString("allIndexOfBuyedProduct", ""));
            const auto& ids = owned.entries();
            // Whole entries are compared as text, so a product with Id 7 matches the entry "7" but
            // not "17".
            if (std::find(ids.begin(), ids.end(), std::to_string(product->Id)) != ids.end())
                TutorGame::Buyed();
        });
}

} // namespace scenes
