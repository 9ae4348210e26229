#pragma once
/// Game: the coins and the items the player owns. Its class-wide operations buy an item with coins,
/// grant one for free and add an ItemNumber to the owned list "allIndexOfBuyedProduct"; the component
/// itself keeps a coin label up to date with the balance "Money", digits grouped by three.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Label;
}

class Game : public engine::Component {
public:
    engine::Ref<engine::ui::Label> Ui; ///< the coin label this component refreshes
    /// The label of the component made last; a purchase writes the plain balance into it at once.
    inline static engine::Ref<engine::ui::Label> Uis;

    // Coins and items
    /// Buys `id` for `price` coins when the balance covers it: the flower book's check, the owned list
    /// (saved to disk at once), a season point, the coins, then the "items" and "money" events. A
    /// short balance changes nothing; the caller tells the player.
    static void Buy(int id, int price);
    /// The store's buy button: `Buy` when the balance covers the price, otherwise the toast
    /// "NotEnoughMoney". True when the item was bought.
    static bool TryBuy(int id, int price);
    /// Grants `id` for free and announces it in a toast. The item is granted and recorded even when
    /// the toast's texts are missing.
    static void Get(int id);
    /// Adds `id` to the owned list unless it is listed, and saves the store to disk.
    static void AddId(int id);
    /// Records the "items" event of an item, given as its decimal ItemNumber.
    static void Track(const std::string& id);
    /// Hides the café's map object of `id` (1000 to 1999); other numbers are ignored.
    static void Delete(int id);
    /// A thousand coins more, and the "money" event.
    void adMoney();

    /// The balance as the label shows it: "999", "1 500", "1 234 567".
    static std::string moneyText(std::int64_t balance);
    /// The toast of a granted item: its name and, in quotes, its location's.
    static std::string grantText(int id);

    void awake() override { Uis = Ui; }
    void fixedUpdate() override;
};
