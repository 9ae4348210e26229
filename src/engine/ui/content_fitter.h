#pragma once
/// Sizes its object's rectangle to what it holds: the room its layout needs, its text, or its
/// picture (a scroll view's content that grows with its children, a label that grows with its text).

#include "engine/scene/component.h"

namespace engine::ui {

class ContentFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    /// Sets the size now (the layout pass calls this before placing the children).
    void fit();
};

} // namespace engine::ui
