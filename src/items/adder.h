#pragma once
/// Adder: the store's actions. A tapped card opens the preview of its slot (the item now placed
/// there beside the new one); the preview's buy button buys the card with coins and sends the item
/// to its map; reward cards are claimed for free.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "items/product_games.h"
#include "shell/localized_text.h"

#include <functional>
#include <string>
#include <vector>

class PanelPreView;

class Adder : public engine::Component {
public:
    static constexpr float shortageSeconds = 1; ///< the shortage mark stays this long
    /// The colour of a claimed season or clothes reward card.
    inline static const engine::Color rewardTint{1, 0.7337188f, 0.4103774f, 1};

    // Set on the scene object
    engine::Ref<engine::Object> DontHaveMoney; ///< the shortage mark

    // Shared
    inline static engine::Ref<engine::Object> DontHaveMoneyStatic;
    /// The card that the last preview or claim handled; `BuyThis` buys it.
    inline static ProductGames* product = nullptr;
    inline static engine::Ref<engine::Component> productHolder; ///< keeps `product` checked
    // The slot computation of the last preview
    inline static std::vector<std::string> simb;
    inline static int diva = 0, moda = 0, modb = 0, divaS = 0, modaS = 0, modbS = 0;
    inline static shell::LocalizedText localizedText;
    inline static engine::Ref<engine::Object> store;
    inline static engine::Ref<PanelPreView> panelPreView0;
    /// The picture of a placed item for the preview; by default the item's own picture.
    inline static std::function<engine::render::SpritePtr(int)> placedPicture;

    void awake() override;

    // Previews
    /// Previews the card on `obj`.
    void ObjectAdd(engine::Object& obj);
    /// The store's preview of the card's slot.
    static void Add(ProductGames& card);
    /// The width of the slots of `id` in the store's preview, by the new item `forItem`.
    static int slotWidth(int id, int forItem);

    // Buying and claiming
    /// Buys the previewed card with coins and sends the item to its map.
    void BuyThis();
    void GetThis(engine::Object& productObj);
    void GetSeasons(engine::Object& productObj);
    void GetCloses(engine::Object& productObj);
    void StopMoneyShow();
    /// Every item of the catalogue becomes owned.
    void GetAll();

    /// The card that `product` is, when it still lives.
    static ProductGames* liveProduct();
    /// Gives `card` the owned look: the tint of `id`'s location, no price tag, no button.
    static void showOwned(engine::Object& card, int id);
};
