/*
 * Turns a page's JSON text into a tree of SceneObjectData and back. Reading is forgiving:
 * parsePage insists only on an object at the top, and below that a missing or mistyped member
 * falls back to a default through the small typed readers. elementAt and toJson mirror each other
 * member by member, so a new member has to be added to both under the same key to survive a round
 * trip.
 */
#include "services/news/scene_object_data.h"

#include <algorithm>
#include <cstring>

namespace news {

namespace {

using Json = nlohmann::json;

// Reads one member, or gives `def` when it is missing or of another type: for an int, "12" in
// quotes counts as missing.
template <class T>
T field(const Json& j, const char* key, T def) {
    auto it = j.find(key);
    if (it == j.end()) return def;
    // bool has to be tested before the arithmetic case, because it is an arithmetic type too. JSON
    // true is not a number, so that branch would answer it with the default.
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : def;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return it->is_number() ? it->get<T>() : def;
    } else {
        return it->is_string() ? it->get<std::string>() : def;
    }
}

float number(const Json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

// Each part falls back on its own: {"x": 5} with a default of (1, 2) gives (5, 2).
engine::Vec2 vec2(const Json& j, const char* key, engine::Vec2 def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return def;
    return {number(*it, "x", def.x), number(*it, "y", def.y)};
}

engine::Vec3 vec3(const Json& j, engine::Vec3 def) {
    if (!j.is_object()) return def;
    return {number(j, "x", def.x), number(j, "y", def.y), number(j, "z", def.z)};
}

engine::Color color(const Json& j, const char* key, engine::Color def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return def;
    return {number(*it, "r", def.r), number(*it, "g", def.g), number(*it, "b", def.b),
            number(*it, "a", def.a)};
}

// Entries that are not texts are dropped and the rest close up: ["a", 3, "b"] gives "a" and "b".
std::vector<std::string> strings(const Json& j, const char* key) {
    std::vector<std::string> out;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& s : *it)
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

// The ordered kind of JSON keeps members in the order they are written, where the plain one would
// sort them by key.
nlohmann::ordered_json xy(engine::Vec2 v) { return {{"x", v.x}, {"y", v.y}}; }
nlohmann::ordered_json xyz(engine::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
nlohmann::ordered_json rgba(engine::Color c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

// The match is exact, case included; -1 means that the page format has no such language.
int languageIndex(const std::string& code) {
    for (std::size_t i = 0; i < pageLanguages.size(); ++i)
        if (code == pageLanguages[i]) return static_cast<int>(i);
    return -1;
}

// textFor uses this index without a check, so "en_US" has to stay in pageLanguages.
const int english = languageIndex("en_US");

} // namespace

// An unknown language and an empty translation both fall back to English, which may itself be
// empty. The result refers into this element, so it must not be kept longer than the element.
const std::string& SceneObjectData::textFor(const std::string& language) const {
    int i = languageIndex(language);
    if (i >= 0 && !texts[static_cast<std::size_t>(i)].empty()) return texts[static_cast<std::size_t>(i)];
    return texts[static_cast<std::size_t>(english)];
}

// An unknown code would give -1; max turns it into 0, so the index stays in range and the caller
// gets the first language's text.
std::string& SceneObjectData::text(const char* code) {
    return texts[static_cast<std::size_t>(std::max(0, languageIndex(code)))];
}

nlohmann::ordered_json toJson(const AnimationData& a) {
    nlohmann::ordered_json j;
    j["points"] = nlohmann::ordered_json::array();
    for (auto p : a.points) j["points"].push_back(xyz(p));
    j["sizes"] = nlohmann::ordered_json::array();
    for (auto s : a.sizes) j["sizes"].push_back(xy(s));
    j["timeStamps"] = a.timeStamps;
    j["isCyclic"] = a.isCyclic;
    return j;
}

// Entries are treated differently by list: a point that is no object is kept as (0, 0, 0), while a
// bad size or time stamp is dropped. The three lists can thus differ in length, and whoever plays
// the record has to check each index, as AnimationManager::Animate does.
AnimationData animationFromJson(const Json& j) {
    AnimationData a;
    if (!j.is_object()) return a;
    if (auto it = j.find("points"); it != j.end() && it->is_array())
        for (const auto& p : *it) a.points.push_back(vec3(p, {0, 0, 0}));
    if (auto it = j.find("sizes"); it != j.end() && it->is_array())
        for (const auto& s : *it)
            if (s.is_object()) a.sizes.push_back({number(s, "x", 0), number(s, "y", 0)});
    if (auto it = j.find("timeStamps"); it != j.end() && it->is_array())
        for (const auto& t : *it)
            if (t.is_number()) a.timeStamps.push_back(t.get<float>());
    a.isCyclic = field(j, "isCyclic", false);
    return a;
}

// Writes the element and, by calling itself, its whole subtree. Members are written even when they
// hold defaults, so the text shows the complete set of keys.
nlohmann::ordered_json toJson(const SceneObjectData& d) {
    nlohmann::ordered_json j;
    j["guid"] = d.guid;
    j["name"] = d.name;
    j["position"] = xyz(d.position);
    j["rotation"] = {{"x", d.rotation.x}, {"y", d.rotation.y}, {"z", d.rotation.z}, {"w", d.rotation.w}};
    j["isRectTransform"] = d.isRectTransform;
    j["anchorMin"] = xy(d.anchorMin);
    j["anchorMax"] = xy(d.anchorMax);
    j["sizeDelta"] = xy(d.sizeDelta);
    j["anchoredPosition"] = xy(d.anchoredPosition);
    j["pivot"] = xy(d.pivot);
    j["hasImage"] = d.hasImage;
    j["colorImage"] = rgba(d.colorImage);
    j["primarySpriteUrl"] = d.primarySpriteUrl;
    j["additionalSpriteUrls"] = d.additionalSpriteUrls;
    j["primarySpriteUrlRu"] = d.primarySpriteUrlRu;
    j["additionalSpriteUrlsRu"] = d.additionalSpriteUrlsRu;
    j["hasButton"] = d.hasButton;
    j["hasImageButton"] = d.hasImageButton;
    j["buttonURL"] = d.buttonURL;
    j["buttonURLRu"] = d.buttonURLRu;
    j["hasText"] = d.hasText;
    j["textContent"] = d.textContent;
    j["fontSize"] = d.fontSize;
    j["textColor"] = rgba(d.textColor);
    j["bestFit"] = d.bestFit;
    // The size limits count only with bestFit; without it both are written as 0, whatever the
    // element holds.
    j["minFontSize"] = d.bestFit ? d.minFontSize : 0;
    j["maxFontSize"] = d.bestFit ? d.maxFontSize : 0;
    j["alignment"] = d.alignment;
    // Each translation is a member of the element itself, with the language code as its key.
    for (std::size_t i = 0; i < pageLanguages.size(); ++i) j[pageLanguages[i]] = d.texts[i];
    j["hasVideo"] = d.hasVideo;
    j["primaryVideoUrl"] = d.primaryVideoUrl;
    j["additionalVideoUrls"] = d.additionalVideoUrls;
    j["children"] = nlohmann::ordered_json::array();
    for (const auto& c : d.children) j["children"].push_back(toJson(c));
    // An element without an animation writes null here; the reader accepts only an object, so it
    // comes back as none.
    j["animationData"] = d.animationData ? toJson(*d.animationData) : nlohmann::ordered_json();
    return j;
}

namespace {

/// Deeper nesting than any page needs is cut off, so that a hostile text cannot exhaust the stack.
constexpr int maxDepth = 32;

SceneObjectData elementAt(const Json& j, int depth);

} // namespace

SceneObjectData elementFromJson(const Json& j) { return elementAt(j, 0); }

namespace {

// Builds one element and then its children, one level deeper each. The root has depth 0 and
// children are read while depth is below maxDepth, so elements at depth 32 are still read but lose
// their own children. A value that is no object gives an element with its defaults.
SceneObjectData elementAt(const Json& j, int depth) {
    SceneObjectData d;
    if (!j.is_object()) return d;
    d.guid = field(j, "guid", std::string());
    d.name = field(j, "name", std::string());
    if (auto it = j.find("position"); it != j.end()) d.position = vec3(*it, d.position);
    // Missing parts come from the identity rotation (0, 0, 0, 1), not from zeros throughout.
    if (auto it = j.find("rotation"); it != j.end() && it->is_object())
        d.rotation = {number(*it, "x", 0), number(*it, "y", 0), number(*it, "z", 0), number(*it, "w", 1)};
    d.isRectTransform = field(j, "isRectTransform", false);
    d.anchorMin = vec2(j, "anchorMin", d.anchorMin);
    d.anchorMax = vec2(j, "anchorMax", d.anchorMax);
    d.sizeDelta = vec2(j, "sizeDelta", d.sizeDelta);
    d.anchoredPosition = vec2(j, "anchoredPosition", d.anchoredPosition);
    d.pivot = vec2(j, "pivot", d.pivot);
    d.hasImage = field(j, "hasImage", false);
    d.colorImage = color(j, "colorImage", d.colorImage);
    d.primarySpriteUrl = field(j, "primarySpriteUrl", std::string());
    d.additionalSpriteUrls = strings(j, "additionalSpriteUrls");
    d.primarySpriteUrlRu = field(j, "primarySpriteUrlRu", std::string());
    d.additionalSpriteUrlsRu = strings(j, "additionalSpriteUrlsRu");
    d.hasButton = field(j, "hasButton", false);
    d.hasImageButton = field(j, "hasImageButton", false);
    d.buttonURL = field(j, "buttonURL", std::string());
    d.buttonURLRu = field(j, "buttonURLRu", std::string());
    d.hasText = field(j, "hasText", false);
    d.textContent = field(j, "textContent", std::string());
    d.fontSize = field(j, "fontSize", d.fontSize);
    d.textColor = color(j, "textColor", d.textColor);
    d.bestFit = field(j, "bestFit", false);
    d.minFontSize = field(j, "minFontSize", 0);
    d.maxFontSize = field(j, "maxFontSize", 0);
    // Out-of-range values go to the nearest end: 12 becomes 8 and -3 becomes 0.
    d.alignment = std::clamp(field(j, "alignment", d.alignment), 0, 8);
    for (std::size_t i = 0; i < pageLanguages.size(); ++i)
        d.texts[i] = field(j, pageLanguages[i], std::string());
    d.hasVideo = field(j, "hasVideo", false);
    d.primaryVideoUrl = field(j, "primaryVideoUrl", std::string());
    d.additionalVideoUrls = strings(j, "additionalVideoUrls");
    if (auto it = j.find("children"); it != j.end() && it->is_array() && depth < maxDepth)
        for (const auto& c : *it)
            if (c.is_object()) d.children.push_back(elementAt(c, depth + 1));
    if (auto it = j.find("animationData"); it != j.end() && it->is_object())
        d.animationData = animationFromJson(*it);
    return d;
}

} // namespace

// Broken text does not throw: it parses to a discarded value, which is no object and gives none,
// as does a valid array such as []. An empty object {} passes and gives an element of defaults, so
// success says nothing about the page having content.
std::optional<SceneObjectData> parsePage(const std::string& text) {
    auto j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return elementFromJson(j);
}

} // namespace news
