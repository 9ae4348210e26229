/*
 * Draws an order into `list`, compares the cup's slots with it and acts on the result.
 * CreateNewList() leaves the layer pictures hidden, so NewIngridList() must follow it to show the
 * new ones. A cup let go over the card reaches judge() through onTriggerStay(), which needs both
 * `ch` and upCheck to be up. Once checkCupInOrder is raised, update() sends the cup away, draws
 * the next order and schedules CreateNewOrder() to show it.
 */
#include "minigames/coffee/ofer_card.h"

#include "engine/app/host.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "minigames/coffee/cofe_mashine_manager.h"
#include "minigames/coffee/cup_logic.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "story/check_firs_tutor.h"

#include <algorithm>

namespace {

constexpr float checkPause = 1; ///< seconds the card rests after a check
constexpr float panelDelay = 1; ///< from the last right cup to the success panel
constexpr float nudgeDelay = 3; ///< a returning player's look at the order

std::string historyKey(int k) { return "RandomIndexInCofe" + std::to_string(k); }

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

void setInteractable(const engine::Ref<engine::Object>& holder, bool on) {
    if (!holder) return;
    if (auto* b = holder->findInChildren<engine::ui::Button>(true)) b->interactable = on;
}

/// The drink's name in the player's language ("CoffeeOrder" + the name without its blanks), or the
/// name itself where the texts have none.
std::string orderName(std::string_view name) {
    std::string key = "CoffeeOrder";
    for (char c : name)
        if (c != ' ') key += c;
    // A thrown exception and an empty text both end in the recipe's own name.
    try {
        if (std::string shown = PoolObject::localizedText.Text(key); !shown.empty()) return shown;
    } catch (const std::exception&) {
    }
    return std::string(name);
}

} // namespace

int OferCard::GetRandomIndex() {
    auto& store = engine::host().store();
    coffee::History recent{};
    for (int k = 0; k < 5; ++k)
        recent[static_cast<std::size_t>(k)] = static_cast<int>(store.getInt(historyKey(k), k));
    // Missing keys read as 0, 1, 2, 3, 4, so the first order on an empty store comes from recipes
    // 5 to 8. If that is 7, the history stored is 1, 2, 3, 4, 7.
    int next = coffee::nextOrder(recent, [] { return engine::random().range(0, 9); });
    recent = coffee::pushOrder(recent, next);
    for (int k = 0; k < 5; ++k) store.setInt(historyKey(k), recent[static_cast<std::size_t>(k)]);
    return next;
}

void OferCard::CreateNewList() {
    for (auto& o : ingridLists) show(o, false);
    int index = GetRandomIndex();
    list = coffee::recipes[static_cast<std::size_t>(index)].layers;
    lastOrder = index;
    if (auto* t = textS.tryGet()) t->text = orderName(coffee::recipes[static_cast<std::size_t>(index)].name);
}

void OferCard::NewIngridList() {
    for (std::size_t k = 0; k < 4; ++k) {
        int layer = list[k];
        // Layers are listed from the bottom without gaps, so the first empty slot ends the drink.
        if (layer == coffee::empty) break;
        if (layer < static_cast<int>(ingridLists.size()))
            show(ingridLists[static_cast<std::size_t>(layer)], true);
    }
}

void OferCard::awake() {
    textS = text;
    _buts = buts;
    panelSucceeds = panelSucceed;
    OutButs = OutBut;
    succsseedCup = _succsseedCup;
    Animations = Animation;
    ingridLists = ingridList;
    // Every visit starts afresh, however the last one was left.
    upCheck = false;
    checkCupInOrder = false;
    won = false;
    // Writes through textS and ingridLists, so it has to come after the copies above.
    CreateNewList();
    NewIngridList();
}

void OferCard::start() {
    // Read before the help button stores that it has been seen.
    if (questButton && CheckFirsTutor::seen(questButton->name)) invoke(&OferCard::DesapiarAnim, nudgeDelay);
}

void OferCard::play(const char* clip) {
    if (!Animation) return;
    if (auto* a = Animation->find<engine::anim::Animation>()) a->play(clip);
}

void OferCard::DesapiarAnim() { play("IngridCardAnim"); }
void OferCard::StartDisapiarInvoke() { invoke(&OferCard::DesapiarAnim, nudgeDelay); }
void OferCard::Restart() { CloserAllColider::SetPosCollider(); }

void OferCard::update() {
    if (checkCupInOrder) {
        // Cleared first, so that one check renews the cup and the order only once.
        checkCupInOrder = false;
        show(rightMark, false);
        show(wrongMark, false);
        DestoyCup::DestroyCup();
        invoke(&OferCard::CreateNewOrder, 0.01f);
    }
    // Every slot must agree, empty ones included, so the same layers poured in another order do
    // not match. The cup's slot is written when a fill starts, so card1 can show before the clip
    // ends.
    bool match = CupLogic::indexLists == list;
    show(card1, match);
    if (match && card1)
        if (auto* s = card1->find<engine::render::SpriteRenderer>()) s->color = {1, 1, 1, 1};
}

void OferCard::CreateNewOrder() {
    NewIngridList();
    play("CheckCupBack");
    if (auto* t = textS.tryGet()) t->color = {0.294f, 0.2f, 0.157f, 1}; // ink
}

void OferCard::onTriggerStay(engine::Collider& other) {
    if (!ch || other.object().name != coffee::cupName || !upCheck) return;
    // A lost game takes no more cups.
    if (Hards::left() == 0) return;
    // Dropped before judging: stay events repeat, and the same letting go would be judged again
    // once `ch` is back.
    upCheck = false;
    judge();
}

void OferCard::judge() {
    bool right = CupLogic::indexLists == list;
    if (right) {
        if (auto* s = rightSound.tryGet()) s->play();
        show(rightMark, true);
        // Ticks off the first marker still showing. With three markers, the first right cup hides
        // index 0 and breaks, the second passes it and hides 1, and the third reaches index 2,
        // which wins the visit. The last index is reached only when no earlier marker is still
        // active.
        for (std::size_t k = 0; k < succsseedCup.size(); ++k) {
            if (k + 1 == succsseedCup.size()) {
                // The last coffee: the visit is won, and no heart is lost from here on.
                won = true;
                invoke(&OferCard::Couratinestart, panelDelay);
                for (auto& b : _buts)
                    if (auto* c = b.tryGet()) c->setEnabled(false);
            }
            auto* marker = succsseedCup[k].tryGet();
            if (marker && marker->activeSelf()) {
                marker->setActive(false);
                break;
            }
        }
    } else {
        if (auto* s = wrongSound.tryGet()) s->play();
        show(wrongMark, true);
    }
    play("CheckCup");
    if (!right) Hards::Change();
    ch = false;
    invoke(&OferCard::wait, checkPause);
}

void OferCard::Couratinestart() {
    // The world's touch areas are parked before the panel shows, so they do not react behind it.
    // Restart() brings them back.
    CloserAllColider::DisPosCollider();
    if (questButton)
        if (auto* b = questButton->findInChildren<engine::ui::Button>(true)) b->interactable = false;
    setInteractable(OutBut, false);
    // The panel opens with the mini-games' shared pop as it is shown.
    show(panelSucceed, true);
    if (Image) Image->object().setActive(true);
}
