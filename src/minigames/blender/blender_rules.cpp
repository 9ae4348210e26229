/*
 * Works out what the blender game decides from numbers and names alone; only the two functions
 * given a random source can answer differently for the same arguments. Recipes and blends are
 * lists of ingredient numbers, while scene objects carry names, and nameOf and numberOf translate
 * between them. The strings built by neededBase must be spelled as keyOf spells them, because the
 * jar compares the two before it lets berries in.
 */
#include "minigames/blender/blender_rules.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace blender {

const std::vector<int>& recipe(int index) {
    static const std::array<std::vector<int>, recipeCount> table{{
        {milk, yogurt, 7},
        {yogurt, 1},
        {milk, matcha},
        {yogurt, 3},
        {yogurt, 4},
        {ice, milk, 2, 6},
        {ice, yogurt, 3, 5},
        {ice, milk, matcha},
        {milk, matcha, 3, 1},
        {ice, milk, 6},
        {milk, yogurt, 3, 5},
        {yogurt, 1, 4, 7},
        {milk, 2, 3},
        {milk, matcha, 6},
        {milk, matcha, 4, 6},
    }};
    static const std::vector<int> none;
    // An index out of range gives an empty recipe, which the callers below treat as a drink
    // without base or berries that nothing matches.
    return index >= 0 && index < recipeCount ? table[static_cast<std::size_t>(index)] : none;
}

std::string nameOf(int ingredient) {
    switch (ingredient) {
    case matcha:
        return "matcha";
    case milk:
        return "milk";
    case yogurt:
        return "yogurt";
    case ice:
        return "ice";
    default:
        return ingredient >= 1 && ingredient <= berryCount ? std::to_string(ingredient) : "";
    }
}

std::optional<int> numberOf(std::string_view name) {
    // Relies on the ingredient numbers running from 1 to ice without gaps; a new ingredient
    // numbered above ice would not be found.
    for (int n = 1; n <= ice; ++n)
        if (nameOf(n) == name) return n;
    return std::nullopt;
}

std::string_view keyOf(Base base) {
    switch (base) {
    case Base::Empty:
        return "";
    case Base::Milk:
        return "milk";
    case Base::Yogurt:
        return "yogurt";
    case Base::Ice:
        return "ice";
    case Base::MilkIce:
        return "milkice";
    case Base::MilkYogurt:
        return "milkyogurt";
    case Base::YogurtIce:
        return "yogurtice";
    case Base::MilkMatcha:
        return "milkmatcha";
    case Base::MilkMatchaIce:
        return "milkmatchaice";
    }
    return "";
}

std::vector<int> liquidsOf(Base base) {
    switch (base) {
    case Base::Empty:
        return {};
    case Base::Milk:
        return {milk};
    case Base::Yogurt:
        return {yogurt};
    case Base::Ice:
        return {ice};
    case Base::MilkIce:
        return {milk, ice};
    case Base::MilkYogurt:
        return {milk, yogurt};
    case Base::YogurtIce:
        return {yogurt, ice};
    case Base::MilkMatcha:
        return {milk, matcha};
    case Base::MilkMatchaIce:
        return {ice, milk, matcha};
    }
    return {};
}

bool isFinal(Base base) {
    return base == Base::MilkYogurt || base == Base::YogurtIce || base == Base::MilkMatcha;
}

// Pairs combine in either order: milk on Yogurt and yogurt on Milk both give MilkYogurt. A liquid
// with no combination listed replaces what is there, so yogurt on MilkIce gives plain Yogurt.
// Matcha is the exception and is refused unless milk is in.
std::optional<Base> pour(Base base, std::string_view piece) {
    if (isFinal(base)) return std::nullopt;
    if (piece == "yogurt") {
        if (base == Base::Milk) return Base::MilkYogurt;
        if (base == Base::Yogurt) return std::nullopt;
        if (base == Base::Ice) return Base::YogurtIce;
        return Base::Yogurt;
    }
    if (piece == "milk") {
        if (base == Base::Milk || base == Base::MilkIce) return std::nullopt;
        if (base == Base::Yogurt) return Base::MilkYogurt;
        if (base == Base::Ice) return Base::MilkIce;
        return Base::Milk;
    }
    if (piece == "ice") {
        if (base == Base::Milk) return Base::MilkIce;
        if (base == Base::Yogurt) return Base::YogurtIce;
        if (base == Base::Ice) return std::nullopt;
        return Base::Ice;
    }
    if (piece == "matcha") {
        if (base == Base::Milk) return Base::MilkMatcha;
        if (base == Base::MilkIce) return Base::MilkMatchaIce;
    }
    return std::nullopt;
}

std::string neededBase(int index) {
    const auto& r = recipe(index);
    auto at = [&](std::size_t k) { return k < r.size() ? nameOf(r[k]) : std::string(); };
    std::string p0 = at(0), p1 = at(1), p2 = at(2);
    auto pair = [&](const char* a, const char* b) { return (p0 == a && p1 == b) || (p0 == b && p1 == a); };
    std::string base;
    // Later tests overwrite earlier ones, so the order matters: {milk, matcha, 6} first gives
    // "milk" and ends as "milkmatcha".
    if (p0 == "milk") base = "milk";
    if (pair("ice", "milk")) base = "milkice";
    if (p0 == "yogurt") base = "yogurt";
    if (pair("milk", "yogurt")) base = "milkyogurt";
    if (pair("ice", "yogurt")) base = "yogurtice";
    if (p0 == "milk" && p1 == "matcha") base = "milkmatcha";
    return base;
}

bool takesBerries(int index) {
    const auto& r = recipe(index);
    return std::any_of(r.begin(), r.end(), [](int n) { return n >= 1 && n <= berryCount; });
}

std::vector<int> unlockedFrom(std::string_view list) {
    std::vector<int> out;
    while (!list.empty()) {
        auto comma = list.find(',');
        auto word = list.substr(0, comma);
        while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        int n = 0;
        auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), n);
        // The whole word must be a number in range: "0, 3,4x,20" gives {0, 3}. Repeats are kept,
        // which makes a drink likelier in drawRecipe.
        if (err == std::errc() && end == word.data() + word.size() && n >= 0 && n < recipeCount)
            out.push_back(n);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    if (out.empty()) out = {0, 1, 2, 3, 4};
    return out;
}

int drawRecipe(const std::vector<int>& unlocked, const std::array<int, historySize>& history,
               engine::Random& random) {
    if (unlocked.empty()) return 0;
    // Counts different drinks, not entries. With five or more, four remembered ones cannot rule
    // out all of them, so open is never empty; with four or fewer, the history is ignored.
    std::set<int> different(unlocked.begin(), unlocked.end());
    std::vector<int> open;
    for (int n : unlocked)
        if (different.size() <= historySize || std::find(history.begin(), history.end(), n) == history.end())
            open.push_back(n);
    return open[static_cast<std::size_t>(random.range(0, static_cast<int>(open.size())))];
}

bool blendMatches(std::vector<int> blend, int index) {
    std::vector<int> wanted = recipe(index);
    // Sorting both sides makes the order irrelevant but keeps the counts: yogurt, 7, milk matches
    // {milk, yogurt, 7}, while a second milk would not.
    std::sort(blend.begin(), blend.end());
    std::sort(wanted.begin(), wanted.end());
    return !wanted.empty() && blend == wanted;
}

std::optional<int> BalanceBar::rating(float x) const {
    float off = std::fabs(x - centre);
    // Widths run from narrowest to widest, so the first that fits gives the best rating. At x =
    // -1.9 the marker is 1.1 off centre, fits 1.6 at k = 2 and rates 3.
    for (std::size_t k = 0; k < halfWidths.size(); ++k)
        if (off <= halfWidths[k]) return 5 - static_cast<int>(k);
    return std::nullopt;
}

float driftStart(float force, engine::Random& random) {
    // Near either end the drift leads back towards the middle.
    constexpr float back = 0.275f, small = 0.075f;
    BalanceBar bar;
    // With the default bar from -7.5 to 1.5, a force below -7 drifts right by 0.275 and one above
    // 1 drifts left by as much.
    if (force < bar.left() + 0.5f) return back;
    if (force > bar.right() - 0.5f) return -back;
    return random.range(-small, small);
}

int starsOf(float sum, int samples) {
    if (samples <= 0) return 2;
    // The division is between integers and drops the remainder: over 50 samples, a sum of 150
    // gives 3 + 1 = 4 stars, but 149 gives 2 + 1 = 3. A full 250 gives 6, cut to 5.
    int stars = static_cast<int>(std::trunc(sum + 0.5f)) / samples + 1;
    return std::clamp(stars, 2, 5);
}

} // namespace blender
