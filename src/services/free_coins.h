#pragma once
/// The free coins' button and the count beside it: a tap asks the dispatcher for the day's free coins
/// (`PlayAdd::ShowAd` with 1); the label shows how many of the day's three have been taken.

#include "engine/scene/component.h"
#include "engine/ui/label.h"

#include <string>

/// NewsCountWatched: the label beside the free-coin button, "taken / 3".
class NewsCountWatched : public engine::Component {
public:
    engine::ui::Label* text = nullptr; ///< the label, on the component's own object

    /// What the label reads now.
    static std::string Shown();

    /// Takes its label and starts a new play day's count if the day has changed.
    void awake() override;
    void update() override;
};

/// DiscountController: the free-coin button's handler.
class DiscountController : public engine::Component {
public:
    /// Asks for the day's free coins; returns whether they were given.
    bool PlayAdd();
};
