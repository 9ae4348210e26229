#pragma once
/// The news page as data: one element record per interface element (panel, picture, text, link
/// button, video, moving piece), with its children and its keyframe animation, read from and written
/// to the page's JSON. A page is the record of its root; of the root only `children` and
/// `animationData` are used. Reading is lenient: a missing or mistyped key keeps its default, and an
/// entry of `children` that is no record is skipped.

#include "engine/scene/math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace news {

/// A keyframe animation: positions, sizes (for rectangle elements) and their times in seconds.
struct AnimationData {
    std::vector<engine::Vec3> points;
    std::vector<engine::Vec2> sizes;
    std::vector<float> timeStamps;
    bool isCyclic = false;
};

/// The thirteen language codes of the page's texts, in the page's order.
inline constexpr std::array<const char*, 13> pageLanguages{"be_BY", "de_DE", "en_US", "es_ES", "fr_FR",
                                                           "it_IT", "Ja_JP", "ko_KR", "pl_PL", "pt_PT",
                                                           "ru_RU", "ua_UA", "ZH_CN"};

/// One element of the page.
struct SceneObjectData {
    std::string guid;
    std::string name;
    engine::Vec3 position{0, 0, 0};
    engine::Vec4 rotation{0, 0, 0, 1}; ///< a quaternion x, y, z, w; only the turn about z is used

    bool isRectTransform = false;
    engine::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, sizeDelta{100, 100};
    engine::Vec2 anchoredPosition{0, 0}, pivot{0.5f, 0.5f};

    bool hasImage = false;
    engine::Color colorImage{1, 1, 1, 1};
    std::string primarySpriteUrl;
    std::vector<std::string> additionalSpriteUrls;
    std::string primarySpriteUrlRu; ///< for Russian and Belarusian players; empty: the main one
    std::vector<std::string> additionalSpriteUrlsRu;

    bool hasButton = false;
    bool hasImageButton = false; ///< the button is drawn in `colorImage`; else invisible but tappable
    std::string buttonURL, buttonURLRu;

    bool hasText = false;
    std::string textContent;
    int fontSize = 36;
    engine::Color textColor{0, 0, 0, 1};
    bool bestFit = false;
    int minFontSize = 0, maxFontSize = 0;
    int alignment = 4;                 ///< 0..8: upper left, upper centre ... lower right
    std::array<std::string, 13> texts; ///< by `pageLanguages`

    bool hasVideo = false;
    std::string primaryVideoUrl;
    std::vector<std::string> additionalVideoUrls;

    std::vector<SceneObjectData> children;
    std::optional<AnimationData> animationData;

    /// The text for a language code: its own when it is one of the thirteen and not empty, else the
    /// English one.
    const std::string& textFor(const std::string& language) const;
    std::string& text(const char* code);
};

// JSON
nlohmann::ordered_json toJson(const AnimationData& a);
AnimationData animationFromJson(const nlohmann::json& j);
/// Every key, in the page's order.
nlohmann::ordered_json toJson(const SceneObjectData& d);
SceneObjectData elementFromJson(const nlohmann::json& j);

/// The page record of a text; nothing when the text is no JSON object.
std::optional<SceneObjectData> parsePage(const std::string& text);

} // namespace news
