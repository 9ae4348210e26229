#pragma once
/// UniversalProduct: the card of one decoration item, in the store's pages, the inventory's lists and
/// the season's reward slots. It holds the item's ItemNumber and price and the card's parts, fits the
/// item's picture to its frame when it starts, and puts the item on its location's map (or takes it
/// off) by leaving it waiting for that location's scene and loading it.
///
/// Its children, which the store's operations address by index: 0 the background with the card's
/// button (its child 1 a second image, its child 2 a mark of cards not yet owned), 1 the picture's
/// frame (an image, with the item's picture on its child 0), 2 the price tag, 3 the name, 4 a mark
/// hidden when a reward is placed at once, and last a spare that the picture table may hide.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "items/product_games.h"
#include "shell/localized_text.h"

#include <string>
#include <vector>

namespace engine::ui {
class Label;
class Image;
} // namespace engine::ui
class PanelPreView;

class UniversalProduct : public engine::Component, public ProductGames {
public:
    static constexpr float loadDelay = 0.25f; ///< the transition plays this long before the load

    // Set on the scene object
    engine::Ref<engine::ui::Label> Name;    ///< the name text
    engine::Ref<engine::ui::Label> Text;    ///< the caption (the inventory's)
    engine::Ref<engine::Object> but;        ///< the card's button
    engine::Ref<engine::Object> faviImagel; ///< the object whose image shows the item's picture
    engine::Ref<engine::Object> mainImage;  ///< the inventory's picture object
    int Id = 0;                             ///< the ItemNumber
    int price = 0;                          ///< in coins; a season slot's coin reward
    std::string Discription;                ///< "Clothes" on a clothes reward slot
    engine::Ref<engine::Object> _buttonBuy; ///< kept for the scene; no code reads it
    engine::Ref<engine::Object> _buttonPos; ///< kept for the scene; no code reads it
    bool isSeasonl = false;                 ///< a season reward slot: its picture stays as set
    std::string sceneName;                  ///< the scene `Load` opens

    // Shared
    /// The card of the last inventory preview; the inventory's confirm button places it.
    inline static engine::Ref<UniversalProduct> product;
    inline static shell::LocalizedText localizedText;

    // The inventory preview's working values, by the last preview
    inline static std::vector<std::string> simb; ///< the placed list, cut at "I"
    /// The item's number within its thousand, its location, and its slot.
    inline static int diva = 0, moda = 0, modb = 0;
    inline static int divaS = 0, modaS = 0, modbS = 0;     ///< the same of the placed entry compared
    inline static engine::Ref<PanelPreView> panelPreView0; ///< the inventory's preview panel

    /// Fits the picture by the interface image table; a picture not set yet is fitted when it is.
    void start() override;

    // Putting the item on its map
    /// Leaves the item waiting for its location's scene and loads that scene; an item already placed
    /// (that may be taken off) leaves the placed list instead.
    void setPos();
    /// The same bookkeeping without the transition and the HUD; only café items load their scene.
    void setPosUnScene();
    /// Loads `sceneName` in place of the open scenes.
    void Load();
    /// Takes a café item off the café's map.
    void disPos();
    /// The inventory card's tap: opens the preview of the item's slot (the placed item it would
    /// replace beside it, or the item alone), or, with the inventory's switch at 1, toggles the item
    /// at once. A placed item is taken off without a preview.
    void ShowPredPanel();
    /// Fits the picture on `faviImagel` by the interface image table, ignoring failures.
    void fitPicture();

    /// The location scene of an ItemNumber; empty outside 0 to 4999.
    static std::string sceneOfItem(int id);
    /// The width of the runs of ItemNumbers in which `number` shares a slot, as the inventory preview
    /// sees it when comparing with the chosen item `chosen`; 0: the preview does not search.
    static int slotWidth(int number, int chosen);

    // ProductGames
    int getPrice() const override { return price; }
    void setPrice(int value) override { price = value; }
    int getId() const override { return Id; }
    void setId(int value) override { Id = value; }
    std::string getName() const override { return object().name; }
    void setName(const std::string& value) override { object().name = value; }
    engine::Object& getSceneObject() const override { return object(); }
    engine::Ref<engine::Object> getButtonBuy() const override { throw NotImplemented("_buttonBuy"); }
    void setButtonBuy(engine::Ref<engine::Object>) override { throw NotImplemented("_buttonBuy"); }
    engine::Ref<engine::Object> getButtonPos() const override { throw NotImplemented("_buttonPos"); }
    void setButtonPos(engine::Ref<engine::Object>) override { throw NotImplemented("_buttonPos"); }
    engine::Ref<engine::ui::Label> getText() const override { throw NotImplemented("text"); }
    void setText(engine::Ref<engine::ui::Label>) override { throw NotImplemented("text"); }
    void setSceneObject(engine::Object&) override { throw NotImplemented("sceneObject"); }

private:
    /// Takes the item off the placed list: its flower timers, the PendingPlacement, the list.
    void takeOff(const std::string& idText);
    /// Shows the preview's plain view, the chosen item alone.
    static void showPlainView();
};
