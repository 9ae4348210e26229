/*
 * Runs the recipe card: it draws a drink, shows its ingredients and watches for the blend that
 * matches them. The jar reports each ingredient through UpdateAgrigation, which ticks a picture
 * and extends a comma-separated list; update then has VerificationRecipe compare that list with
 * the recipe. A match locks the ingredients, passes the drink's colour number to BlenderAnimation
 * and lights the start button. The static index and namebool are shared with the jar, which reads
 * them to decide when berries may go in.
 */
#include "minigames/blender/recipe_blender.h"

#include "engine/app/host.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "minigames/blender/blender_animation.h"
#include "minigames/blender/blender_rules.h"
#include "platform/store.h"
#include "shell/math_anim_function.h"
#include "shell/pool_object.h"

#include <algorithm>
#include <sstream>

namespace {

platform::Store& prefs() { return engine::host().store(); }

const std::string historyKey = "RandomIndexInCoctail";

void touchable(const engine::Ref<engine::Object>& ref, bool on) {
    auto* o = ref.tryGet();
    if (!o) return;
    if (auto* c = o->find<engine::Collider>()) c->setEnabled(on);
    if (auto* b = o->find<engine::ui::Button>()) b->interactable = on;
}

void paint(engine::Object& picture, engine::Color c) {
    if (auto* s = picture.find<engine::render::SpriteRenderer>()) s->color = c;
    // The alpha doubles as the record of the tick, read back by isMarked, so the marked colour
    // must stay below full alpha and the unmarked one at full.
    if (auto* tick = picture.findChild("Tick")) tick->setActive(c.a < 1);
}

bool isMarked(const engine::Object& picture) {
    auto* s = picture.find<engine::render::SpriteRenderer>();
    return s && s->color.a < 1;
}

} // namespace

void RecipeBlender::start() {
    CreateList();
    // Has to follow CreateList, whose IngridOn makes every ingredient touchable.
    for (int i = firstLocked; i <= lastLocked && i < static_cast<int>(ingrid.size()); ++i)
        touchable(ingrid[static_cast<std::size_t>(i)], false);
    if (auto* b = StartButton.tryGet())
        if (auto* c = b->find<engine::Collider>()) c->setEnabled(false);
}

void RecipeBlender::update() {
    if (checkRadey) VerificationRecipe();
}

void RecipeBlender::CreateList() {
    namebool.clear();
    veritificationRes.clear();
    checkRadey = false;
    IngridOn();
    index = GetRandomIndex();
    showName();
    const auto& r = blender::recipe(index);
    for (int row = 0; row < object().childCount(); ++row) {
        auto& line = object().child(row);
        // Each row holds several pictures named by ingredient. All are cleared and hidden, then
        // the one for this row is shown; for {yogurt, 1} the third and later rows stay blank.
        for (auto& pic : line.children()) {
            paint(*pic, unmarked);
            pic->setActive(false);
        }
        if (row < static_cast<int>(r.size()))
            if (auto* pic = line.findChild(blender::nameOf(r[static_cast<std::size_t>(row)])))
                pic->setActive(true);
    }
    namebool = blender::neededBase(index);
}

int RecipeBlender::GetRandomIndex() {
    auto unlocked = blender::unlockedFrom(prefs().getString("AllCocktail", "0,1,2,3,4"));
    std::array<int, blender::historySize> history{};
    for (int k = 0; k < blender::historySize; ++k)
        history[static_cast<std::size_t>(k)] = prefs().getInt(historyKey + std::to_string(k), 0);
    int drawn = blender::drawRecipe(unlocked, history, engine::random());
    // Drops the oldest entry and appends the new one: with 0, 2, 4, 1 stored, drawing 3 leaves 2,
    // 4, 1, 3. An unset entry counts as drink 0.
    for (int k = 0; k + 1 < blender::historySize; ++k)
        prefs().setInt(historyKey + std::to_string(k), history[static_cast<std::size_t>(k + 1)]);
    prefs().setInt(historyKey + std::to_string(blender::historySize - 1), drawn);
    index = drawn;
    return drawn;
}

void RecipeBlender::showName() {
    auto* label = nameYogurt.tryGet();
    if (!label) return;
    std::string name;
    // A name that cannot be looked up shows its key instead, so the error does not interrupt the
    // setting up of the card.
    try {
        name = PoolObject::localizedText.Text("nameYogurt" + std::to_string(index));
    } catch (const std::exception&) {
        name = "nameYogurt" + std::to_string(index);
    }
    // One word to a line, so that a long name keeps to the card.
    std::istringstream words(name);
    std::string word, lines;
    while (words >> word) lines += word + "\n";
    label->text = lines;
}

std::vector<engine::Object*> RecipeBlender::shownPictures() const {
    std::vector<engine::Object*> out;
    const auto& r = blender::recipe(index);
    for (int row = 0; row < object().childCount() && row < static_cast<int>(r.size()); ++row)
        if (auto* pic = object().child(row).findChild(blender::nameOf(r[static_cast<std::size_t>(row)])))
            out.push_back(pic);
    return out;
}

// Ticks at most one picture for each report. An ingredient that is not on the card ticks nothing
// but still joins the list, so the blend cannot match until a reset.
void RecipeBlender::UpdateAgrigation(const std::string& name) {
    for (auto* pic : shownPictures())
        if (pic->name == name && !isMarked(*pic)) {
            paint(*pic, marked);
            break;
        }
    veritificationRes += name + ",";
    checkRadey = true;
}

// Runs from update, after the jar has reported a whole base in one call, so the partial lists in
// between are not tested.
void RecipeBlender::VerificationRecipe() {
    std::vector<int> blend;
    std::istringstream parts(veritificationRes);
    std::string part;
    while (std::getline(parts, part, ','))
        if (auto n = blender::numberOf(part)) blend.push_back(*n);
    // The blend only changes through `UpdateAgrigation`, which asks for the next test.
    checkRadey = false;
    if (!blender::blendMatches(blend, index)) return;
    IngridOff();
    // Recipes count from 0 but drinkColor takes keys from 1, so drink 0 uses colour 1.
    BlenderAnimation::index = index + 1;
    if (auto* b = StartButton.tryGet()) {
        b->setActive(true);
        run(StartForce());
    }
}

engine::Routine RecipeBlender::StartForce() {
    float t = 0;
    auto* b = StartButton.tryGet();
    auto* sprite = b ? b->find<engine::render::SpriteRenderer>() : nullptr;
    while (t < 1 && sprite) {
        co_await engine::nextFrame();
        // At three times real speed the fade lasts about a third of a second. The collider is
        // enabled only afterwards, so the button cannot be pressed while it brightens.
        t += 3 * engine::time().deltaTime;
        float share = std::clamp(MathAnimFunction::EasingInverseSquare(std::min(t, 1.0f)), 0.0f, 1.0f);
        engine::Color c = sprite->color;
        sprite->color = {c.r + (1 - c.r) * share, c.g + (1 - c.g) * share, c.b + (1 - c.b) * share,
                         c.a + (1 - c.a) * share};
    }
    if (!b) co_return;
    if (sprite) sprite->color = unmarked;
    if (auto* c = b->find<engine::Collider>()) c->setEnabled(true);
}

void RecipeBlender::IngridOn() {
    for (auto& o : ingrid) touchable(o, true);
}

void RecipeBlender::IngridOff() {
    for (auto& o : ingrid) touchable(o, false);
}

// Keeps the drawn drink, its base and the pictures on show; only the progress towards it is lost.
void RecipeBlender::ResetGame() {
    veritificationRes.clear();
    checkRadey = false;
    for (auto& row : object().children())
        for (auto& pic : row->children()) paint(*pic, unmarked);
}
