#pragma once
/// RowWindow: keeps only the rows of a scrolling inventory list that lie near the view alive. It sits
/// on the list's content and places the rows itself, by their index, in a content whose height it
/// sets from the number of filled rows; a row outside the band (the view and `margin` beyond each of
/// its ends) is switched off whole, so that it costs nothing to lay out, touch, update or draw. A
/// frame of the list therefore costs what is near the view, however many rows it has. Within the
/// band each row's own culling decides which of its cards show.
///
/// A row counts as filled when its first card carries a set ActiveMark; the filled rows come first.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

class ActiveMark;
namespace engine::ui {
class ScrollView;
}

namespace placement {

class RowWindow : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollView> view; ///< the list that scrolls this content
    float rowHeight = 100;
    float spacing = 0;   ///< between two rows
    float padTop = 0;    ///< above the first row
    float padBottom = 0; ///< below the last
    float padSides = 0;  ///< left and right of every row
    float margin = 0;    ///< how far beyond the view's ends the band reaches

    void update() override;

    /// The rows filled so far, as last counted.
    int filledRows() const { return filled_; }

private:
    /// Whether row `index` of the content is filled.
    bool filled(int index);
    /// Puts row `index` in its place.
    void place(engine::Object& row, int index) const;

    std::vector<engine::Ref<ActiveMark>> marks_; ///< the first card's mark of each row, found once
    std::vector<bool> looked_;
    int filled_ = 0;
};

} // namespace placement
