#pragma once
/// StorePanelLoad: gives the store's cards of owned items their owned look (the tint of their
/// location, no price tag, no button), once when the panel starts and again for the open page.
///
/// The panel's root holds, under its child 1's child 1, one page per location tab; a page's children
/// from index 4 on are its card groups, each group's child 0 holds rows, and each row holds cards.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>
#include <unordered_map>
#include <vector>

class UniversalProduct;

class StorePanelLoad : public engine::Component {
public:
    static constexpr int firstGroup = 4; ///< a page's children before this are its frame and tabs

    // Set on the scene object
    bool check = false;                                  ///< kept for the scene; no code reads it
    engine::Ref<engine::Object> inventar;                ///< kept for the scene; no code reads it
    engine::render::SpritePtr buedCard;                  ///< copied into `buedCards`
    engine::Ref<engine::Object> store;                   ///< the panel's root
    std::vector<engine::Ref<UniversalProduct>> products; ///< the cards restyled at the start

    // Shared
    inline static engine::render::SpritePtr buedCards;
    /// Owned flags by ItemNumber text, as the start found them.
    inline static std::unordered_map<std::string, bool> simb;

    void awake() override { buedCards = buedCard; }
    void start() override;
    /// Restyles the cards of the open page (`indexInventOrStore`) from the owned and placed lists.
    void Reload();

    /// The store tab of an ItemNumber's location: 1 home, 2 café, 3 garden, 4 store, 6 tent.
    static int tabOf(int id);
    /// The page of store tab `tab` under `store`, or null.
    static engine::Object* pageOf(engine::Object& store, int tab);

private:
    void restylePage(engine::Object& page, int tab, const std::string& idText);
};
