#pragma once
/// The highlight of a tab bar: the chosen tab in the selected colours, the others white with dark
/// text. Each tab has a picture and, as its first child, a text.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

/// SelectButton: highlights one tab of a bar.
class SelectButton : public engine::Component {
public:
    inline static const engine::Color plainTab{1, 1, 1, 1};
    inline static const engine::Color plainText{0.01176471f, 0.1294118f, 0.01568628f, 1};

    // Set on the scene object
    std::vector<engine::Ref<engine::Object>> mass; ///< the tabs
    engine::Color selectedColorButton = engine::colors::white;
    engine::Color selectedColorText = engine::colors::black;

    /// Highlights tab `a`; an index outside the tabs fails after every tab was reset.
    void Reload(int a);
    /// Resets every tab of `other`.
    void Reload(SelectButton& other);

    void start() override { Reload(0); }

private:
    void resetTabs();
};
