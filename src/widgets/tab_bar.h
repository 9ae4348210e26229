#pragma once
/// Tabs along the top of a panel. The selected tab is taller, lighter and joins the panel below it
/// (it has no lower outline); the others sit lower and darker behind it, so the choice shows by
/// shape as well as colour.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/signal.h"

#include <functional>
#include <string>
#include <vector>

namespace widgets {

struct Tab {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::ui::Label> label;
};

/// A single tab under `parent`, as wide as its label needs (at least `minWidth`).
Tab tab(engine::Object& parent, const std::string& text, float minWidth = 0);
/// Shows `t` as selected or not.
void setTabSelected(const Tab& t, bool selected);

/// Keeps one tab of its row selected and says when the player picks another.
class TabBar : public engine::Component {
public:
    std::vector<Tab> tabs;
    engine::ui::Signal<int> onSelected;

    int selected() const { return selected_; }
    /// Selects tab `index` (clamped) and tells `onSelected` when it changed.
    void select(int index);
    void selectWithoutNotify(int index);

private:
    int selected_ = -1;
};

struct TabBarOptions {
    std::vector<std::string> tabs;
    int selected = 0;
    std::function<void(int)> onSelected;
    float minTabWidth = 0; ///< 0: the theme's
};

struct TabBarParts {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<TabBar> bar;
};

/// A row of tabs under `parent`; its rectangle is as wide as the tabs and as high as a selected tab.
/// Place its bottom edge on the top edge of the panel it belongs to.
TabBarParts tabBar(engine::Object& parent, const TabBarOptions& options);

} // namespace widgets
