#pragma once
/// The small components that a built news page carries: the picture and video links an element was
/// built from (kept so that an export of the tree carries them again), its texts in every language,
/// the link button, the picture hidden for Ukrainian players, and an authored element's animation.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <array>
#include <string>
#include <vector>

namespace news {

/// The current language code, the store's "Language".
std::string currentLanguage();
/// Russian and Belarusian players get the pages' Russian links.
bool usesRussianLinks(const std::string& language);

} // namespace news

/// SpriteUrl: the picture links of an element built for authoring.
class SpriteUrl : public engine::Component {
public:
    std::string imageURL, imageURLRu;
    std::vector<std::string> additionalUrls, additionalUrlsRu;
};

/// VideoUrl: the video links of an element built for authoring.
class VideoUrl : public engine::Component {
public:
    std::string videoURL;
    std::vector<std::string> additionalUrls;
};

/// NewsTextocalization: an element's text in each of the page's thirteen languages, in the page's order.
class NewsTextocalization : public engine::Component {
public:
    std::array<std::string, 13> texts;
};

/// NewsButton: a page button that opens a web page, the Russian one for Russian and Belarusian
/// players. Only http and https pages are opened: the page comes from outside.
class NewsButton : public engine::Component {
public:
    std::string urlButton, urlButtonRu;

    void setUrlButton(std::string url) { urlButton = std::move(url); }
    void setUrlButtonRu(std::string url) { urlButtonRu = std::move(url); }
    const std::string& UrlButton() const { return urlButton; }
    /// The Russian link, or the main one when it is empty.
    const std::string& UrlButtonRu() const { return urlButtonRu.empty() ? urlButton : urlButtonRu; }
    /// The link a tap opens for the current language.
    const std::string& chosenUrl() const;

    /// Opens the chosen page; false when it is not an http or https link, or cannot be opened.
    bool Listener();
    /// Binds the tap to its button once, however often the object is shown.
    void awake() override;
};

/// SceneObjectMediaController: hides `obj` for Ukrainian players, decided each time it is enabled.
class SceneObjectMediaController : public engine::Component {
public:
    engine::Ref<engine::Object> obj;
    void onEnable() override;
};

/// AnimationDataHolder: an authored element's keyframe animation, as its JSON text.
class AnimationDataHolder : public engine::Component {
public:
    std::string animationDataJson;
};
