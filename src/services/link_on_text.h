#pragma once
/// LinkOnText: a text that is a link, underlined by its first child. In language mode it is the
/// studio's mail address, for the languages whose players write to it; otherwise it shows a translated
/// text and opens its link when clicked.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine::ui {
class Button;
class Label;
} // namespace engine::ui

class LinkOnText : public engine::Component {
public:
    std::string keyAndroid;  ///< the text's key
    std::string linkAndroid; ///< what a click opens
    bool itsLeng = false;    ///< language mode: the mail link for "en_US" and "ZH_CN"
    engine::Ref<engine::ui::Label> text, line;
    engine::Ref<engine::ui::Button> button;

    /// The colour of a link and its underline.
    inline static const engine::Color linkColor{0, 0.4464293f, 0.4811321f, 1};

    void onEnable() override;
    /// Opens `linkAndroid`.
    void Click();
    /// Underlines the text: one "_" for each of its characters.
    void AddLine();

private:
    void listen();
    bool listening_ = false;
};
