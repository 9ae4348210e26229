/*
 * Runs one balance round per drink and turns it into stars and coins. `StartFixingRating` starts
 * the marker and a repeating sampler; from then on the marker's `update` writes its zone to the
 * static `YogurtResca::rate`, and `Fixeage` adds that up. When the samples are in, `Fixeage` stops
 * the marker and picks a result panel by `transitCounter`. The money, the counter and the recipe
 * index are static and outlive the objects here, so `onEnable` clears the play's own and `OutGame`
 * puts all of them back.
 */
#include "minigames/blender/yogurt_rating.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/blender/blender_animation.h"
#include "minigames/blender/blender_logic.h"
#include "minigames/blender/recipe_blender.h"
#include "minigames/timed/money_success_game.h"
#include "shell/localized_text.h"

#include <cmath>

namespace {

using shell::say;

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

void write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (auto* l = label.tryGet()) l->text = text;
}

} // namespace

// ---- the marker ------------------------------------------------------------------------------------

void YogurtResca::awake() {
    startPosition = object().localPosition;
    force = startPosition.x;
}

void YogurtResca::StartPlay() {
    force = object().localPosition.x;
    randomForce = {0, 0, 0};
    checkRand = false;
    invokeRepeating(&YogurtResca::UpdateCheck, firstDrift, driftEvery);
    checkPos = true;
    show(hint, true);
}

// Both the repeating call and the running drift have to end here: a drift left running would write
// `randomForce` again on the next frame.
void YogurtResca::StopPlay() {
    object().localPosition = startPosition;
    force = startPosition.x;
    checkPos = false;
    randomForce = {0, 0, 0};
    cancelInvoke(&YogurtResca::UpdateCheck);
    stopAllRoutines();
    show(hint, false);
}

void YogurtResca::update() {
    if (!checkPos) return;
    // Where the bar gives no rating for this x, `rate` keeps its last value.
    if (auto r = bar.rating(object().localPosition.x)) rate = *r;
    // Rounding to hundredths makes a tilt under 0.005 count as none, so a nearly level device
    // leaves the marker to the drift.
    float a = std::round(engine::input().tilt() * 100) / 100;
    steerBy(a, engine::time().deltaTime);
    // A drift fades out within one second and a new one comes every 1.5 seconds, so two do not
    // normally write `randomForce` at once.
    if (checkRand) {
        checkRand = false;
        run(RandomForce());
    }
}

void YogurtResca::steerBy(float a, float dt) {
    // Steps are set per sixtieth of a second, so that the marker runs alike at any frame rate.
    float frames = dt * 60;
    float x = object().localPosition.x;
    // No tilt belongs to this branch, so the drift acts on a player who does nothing. At full tilt
    // without drift, a 1/60 s frame adds 0.25 and a 1/30 s frame 0.5. At the right end the marker
    // holds until the tilt turns left.
    if (a >= 0 && x < bar.right()) {
        force += (a * steer + randomForce.x) * frames;
    } else if (a < 0 && x > bar.left()) {
        force += a * steer * frames; // no drift against a tilt to the left
    } else {
        return;
    }
    engine::Vec3 at = object().localPosition;
    object().localPosition = {force, at.y, at.z};
}

engine::Routine YogurtResca::RandomForce() {
    // The strength is drawn once from where the marker stands, then fades in a straight line: half
    // of `r` is left after half a second.
    float r = blender::driftStart(force, engine::random());
    float t = 0;
    while (t < 1) {
        randomForce = {r * (1 - t), 0, 0};
        t += engine::time().deltaTime;
        co_await engine::nextFrame();
    }
}

// ---- the rating ------------------------------------------------------------------------------------

void YogurtRatingSistem::onEnable() {
    coctailCount = 0;
    coctailFavi = 0;
    YogurtMoneyController::money = 0;
    YogurtMoneyController::transitCounter = 0;
}

void YogurtRatingSistem::StartFixingRating() {
    takt = 0;
    countRate = 0;
    rate = 0;
    rating_ = true;
    // The first sample comes after 0.01 s, the fiftieth about 4.9 s later, and the call after that
    // closes the round.
    invokeRepeating(&YogurtRatingSistem::Fixeage, 0.01f, step);
    if (auto* m = yogurtResca.tryGet()) m->StartPlay();
}

void YogurtRatingSistem::Fixeage() {
    takt += step;
    // 5.0 / 0.1 gives 50 samples; the added 0.5 keeps a quotient just under 50 from being cut to
    // 49.
    if (countRate < static_cast<int>(seconds / step + 0.5f)) {
        ++countRate;
        rate += static_cast<float>(YogurtResca::rate);
        return;
    }
    rating_ = false;
    if (auto* m = yogurtResca.tryGet()) m->StopPlay();
    cancelInvoke(&YogurtRatingSistem::Fixeage);
    if (coctailFavi < static_cast<int>(coctailsFavicons.size()))
        show(coctailsFavicons[static_cast<std::size_t>(coctailFavi)], false);
    ++coctailFavi;
    int stars = blender::starsOf(rate, countRate);
    // The counter still excludes the drink just rated, so with five drinks a play it reads 4 on
    // the last one.
    if (YogurtMoneyController::transitCounter >= blender::drinksPerPlay - 1)
        showFinal(stars);
    else
        showBetween(stars);
}

void YogurtRatingSistem::fillSlot(const DrinkSlot& slot, int recipe, int stars) {
    // Recipes count from 0 but drink colours from 1, the same offset as between the two indexes in
    // `OutGame`.
    if (auto* cup = slot.cup.tryGet()) cup->color = BlenderAnimation::drinkColor(recipe + 1);
    write(slot.name, say("nameYogurt" + std::to_string(recipe)));
    for (std::size_t k = 0; k < slot.stars.size(); ++k) show(slot.stars[k], static_cast<int>(k) < stars);
}

void YogurtRatingSistem::showBetween(int stars) {
    int coins = blender::coinsOf(stars);
    // The clamp keeps the write inside the arrays if more results arrive than a play has drinks.
    std::size_t at = static_cast<std::size_t>(std::min(coctailCount, blender::drinksPerPlay - 1));
    coctailDone[at] = RecipeBlender::index;
    starsDone[at] = stars;
    ++coctailCount;
    fillSlot(transSlot, RecipeBlender::index, stars);
    if (auto* l = transRating.tryGet()) {
        if (auto* words = l->object().find<shell::LocalizedText>()) {
            words->key = "YogurtGameStar" + std::to_string(stars);
            words->UpdateText();
        } else {
            l->text = say("YogurtGameStar" + std::to_string(stars));
        }
    }
    write(transCoins, "+" + std::to_string(coins));
    YogurtMoneyController::money += coins;
    YogurtMoneyController::transitCounter += 1;
    show(succeedPanelTransit, true);
}

void YogurtRatingSistem::showFinal(int stars) {
    std::size_t at = static_cast<std::size_t>(std::min(coctailCount, blender::drinksPerPlay - 1));
    coctailDone[at] = RecipeBlender::index;
    starsDone[at] = stars;
    // Slots after the current drink get no stars, whatever an earlier play left in `starsDone`.
    for (std::size_t k = 0; k < finalSlots.size(); ++k)
        fillSlot(finalSlots[k], coctailDone[k], k <= at ? starsDone[k] : 0);
    int money = YogurtMoneyController::money + blender::coinsOf(stars);
    YogurtMoneyController::money = money;
    YogurtMoneyController::transitCounter += 1;
    if (auto* m = moneySuccessGame.tryGet()) m->money = money;
    write(finalTotal, std::to_string(money));
    write(finalSingle, say("PayoutSingle") + " " + std::to_string(money));
    write(finalDouble, say("PayoutDouble") + " " + std::to_string(2 * money));
    show(succeedPanel, true);
}

// ---- the play --------------------------------------------------------------------------------------

void YogurtMoneyController::NextPlay() {
    // Coins and the drink count are left alone, so they carry on into the next drink.
    show(transitPanel, false);
    if (auto* r = recipeBlender.tryGet()) r->CreateList();
    if (auto* a = blenderAnimation.tryGet()) a->StopBlend();
    if (auto* b = blenderLogic.tryGet()) b->ResetGame();
}

void YogurtMoneyController::OutGame() {
    RecipeBlender::index = 0;
    BlenderAnimation::index = 1;
    YogurtResca::rate = 5;
    money = 0;
    transitCounter = 0;
}
