/*
 * Fills the clothes panel with cards, either the outfits on sale or the owned ones. Enabling the
 * panel clears it, makes a first row and runs one of the two builders, which take slots from
 * nextSlot and fill them with showPicture and showName. The sprites' names are the outfit numbers,
 * so spritesIds must be indexed before a picture is shown. The position in the current row is kept
 * in slot_ and childObject between calls.
 */
#include "items/cothes_store_load.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/character_items.h"
#include "items/game.h"
#include "items/item_list.h"
#include "placement/active_mark.h"
#include "placement/unload_images_inventar.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/game_manager.h"
#include "shell/localized_text.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

const platform::Log logger("CothesStoreLoad");

shell::LocalizedText& translator() {
    static shell::LocalizedText t;
    return t;
}

/// The background no longer catches taps and takes the marked colour.
void mark(engine::Object& slot) {
    auto& background = slot.child(0).get<engine::ui::Image>();
    background.takesTouches = false;
    background.color = CothesStoreLoad::markedColor;
}

} // namespace

std::optional<int> CothesStoreLoad::outfitOf(const engine::render::Sprite& sprite) {
    return items::ItemList::number(sprite.name);
}

// The engine's random source needs a host; without one the clock supplies the seed.
std::uint64_t CothesStoreLoad::freshSeed() {
    if (engine::hasHost())
        return static_cast<std::uint64_t>(engine::random().range(0, std::numeric_limits<int>::max()));
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void CothesStoreLoad::DeleteAllChildren(engine::Object* parentTransform) {
    if (!parentTransform) {
        logger.error("Parent Transform is not assigned.");
        return;
    }
    for (const auto& child : parentTransform->children()) child->destroy();
}

void CothesStoreLoad::ResizeImageToFit(engine::ui::Image* targetImage, float maxWidth, float maxHeight) {
    if (!targetImage) {
        logger.error("Target Image is not assigned.");
        return;
    }
    auto& rect = engine::ui::Rect::of(targetImage->object());
    auto sprite = targetImage->sprite();
    const engine::Vec2 size = rect.size();
    // A picture strictly inside the box keeps its size; one that touches a limit goes on to be
    // scaled.
    if (size.x < maxWidth && size.y < maxHeight) {
        targetImage->object().localScale = {1, 1, 1};
        logger.debug("{} fits as it is, {} high", sprite ? sprite->name : std::string(), size.y);
        return;
    }
    if (!sprite || sprite->width <= 0 || sprite->height <= 0) {
        logger.error("the picture has no sprite to fit");
        return;
    }
    // The smaller ratio keeps the proportions and fits both sides: a 400 by 200 sprite in a 100 by
    // 100 box gets k = 0.25 and becomes 100 by 50.
    float k = std::min(maxWidth / sprite->width, maxHeight / sprite->height);
    rect.setSize({sprite->width * k, sprite->height * k});
}

void CothesStoreLoad::onEnable() {
    DeleteAllChildren(Types.tryGet());
    // The position must return to the start together with the row, or the first card would land in
    // the middle of the new row.
    slot_ = 0;
    childObject = {};
    newRow();
    if (isStore)
        buildStore();
    else
        buildWardrobe();
}

void CothesStoreLoad::indexSprites() {
    spritesIds.clear();
    // Sprites whose names are not numbers are left out; of two with the same number the later one
    // stands.
    for (const auto& sprite : sprites)
        if (sprite)
            if (auto id = outfitOf(*sprite)) spritesIds[*id] = sprite;
}

void CothesStoreLoad::buildStore() {
    ids.clear();
    for (const auto& sprite : sprites)
        if (sprite)
            if (auto id = outfitOf(*sprite)) ids.push_back(*id);
    indexSprites();
    Shuffle(ids);
    for (int id : ids) {
        // Outfits of absent visitors are not offered.
        if (!CharacterItems::present(id)) continue;
        auto& slot = nextSlot(id);
        mark(slot);
        slot.child(4).child(1).get<engine::ui::Label>().text = Game::moneyText(outfitPrice);
        // The slot is already taken at this point, so a failure leaves an incomplete card in place
        // and the loop goes on with the next outfit.
        try {
            showPicture(slot, id);
            showName(slot, id);
        } catch (const std::exception& e) {
            logger.error("the card of {} is not complete: {}", id, e.what());
        }
    }
}

void CothesStoreLoad::buildWardrobe() {
    indexSprites();
    std::vector<std::string> owned;
    for (auto& piece : GameManager::split(engine::host().store().getString("ClothesBuyed", ""), ','))
        if (piece != "1000") owned.push_back(piece);
    Shuffle(owned);
    std::set<int> shown;
    for (const auto& piece : owned) {
        // One card for each outfit that has a picture; anything else in the list, and an outfit listed
        // twice, is passed over.
        auto id = items::ItemList::number(piece);
        // The order matters: an outfit enters the shown set only after it proves to have a
        // picture. An empty piece from a leading comma must not end the loop either.
        if (!id || !spritesIds.count(*id) || !shown.insert(*id).second) continue;
        auto& slot = nextSlot(*id);
        // Child 4 is the price tag, which an owned outfit does not need.
        slot.child(4).setActive(false);
        try {
            showPicture(slot, *id);
            showName(slot, *id);
        } catch (const std::exception& e) {
            logger.error("the card of {} is not complete: {}", *id, e.what());
        }
    }
    if (!Types) return;
    for (const auto& worn :
         GameManager::split(engine::host().store().getString("ClothesBuyedInLocation", ""), ','))
        for (const auto& row : Types->children()) {
            // Rows that onEnable has just destroyed can still be among the children and must not
            // be marked.
            if (row->destroying()) continue;
            for (int i = 0; i < std::min(slotsPerRow, row->childCount()); ++i) {
                auto& slot = row->child(i);
                auto* card = slot.find<CharacterItems>();
                // Slots are activated as they are filled, so an inactive one is treated as empty
                // whatever Id its card holds.
                if (slot.activeSelf() && card && std::to_string(card->Id) == worn) mark(slot);
            }
        }
}

void CothesStoreLoad::newRow() {
    // Without a template or a parent no card can be built, so this throws instead of going on with
    // an empty panel.
    if (!stringTemplate || !Types) throw engine::MissingReference("the clothes panel has no row template");
    auto& row = engine::world().instantiate(*stringTemplate, Types.tryGet());
    row.setActive(true);
    // nextSlot relies on a mark in each slot it uses, so slots that lack one receive it here.
    for (int i = 0; i < std::min(slotsPerRow, row.childCount()); ++i)
        if (!row.child(i).find<ActiveMark>()) row.child(i).add<ActiveMark>();
    if (auto* cull = row.find<UnloadImagesInventar>()) {
        cull->posUp = posUp;
        cull->posDown = posDown;
    }
    childObject = row;
}

// Hands out slots from left to right. A set mark on the row's last slot means the row is full, so
// the template needs at least slotsPerRow children.
engine::Object& CothesStoreLoad::nextSlot(int id) {
    // A full row gives way to a new one.
    if (childObject && childObject->child(slotsPerRow - 1).find<ActiveMark>()->active) newRow();
    auto& slot = childObject->child(slot_);
    // Wraps to 0 just as the last slot is handed out, so the next call makes a new row and starts
    // at its first slot.
    slot_ = (slot_ + 1) % slotsPerRow;
    slot.get<ActiveMark>().active = true;
    slot.name = "Clothes" + std::to_string(id);
    slot.setActive(true);
    auto& card = slot.get<CharacterItems>();
    card.Id = id;
    card.Price = outfitPrice;
    return slot;
}

void CothesStoreLoad::showPicture(engine::Object& slot, int id) {
    auto& picture = slot.child(3).get<engine::ui::Image>();
    // An outfit without a sprite throws here, and the builder's catch logs it.
    picture.setSprite(spritesIds.at(id));
    // The native size has to come first, because the fitting judges the rectangle's current size,
    // which could otherwise be the template's.
    picture.setNativeSize();
    ResizeImageToFit(&picture, pictureBox.x, pictureBox.y);
}

void CothesStoreLoad::showName(engine::Object& slot, int id) {
    auto& name = slot.child(1).get<engine::ui::Label>();
    // The key equals the name that nextSlot gave the slot, such as "Clothes312".
    name.text = translator().Text("Clothes" + std::to_string(id), name);
}
