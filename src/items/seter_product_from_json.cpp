/*
 * The card's own object name is the lookup key, and the first number stored under it becomes the
 * price.
 */
#include "items/seter_product_from_json.h"

#include "engine/scene/object.h"
#include "items/all_items.h"
#include "items/item_list.h"
#include "items/universal_product.h"

bool SeterProductFromJSON::HasValueForKey(int key) {
    auto it = AllItems::items.find(key);
    // An empty entry counts as missing, which keeps `front()` below valid.
    return it != AllItems::items.end() && !it->second.empty();
}

void SeterProductFromJSON::awake() {
    auto key = items::ItemList::number(object().name);
    if (!key || !HasValueForKey(*key)) return;
    if (auto* card = object().find<UniversalProduct>()) card->price = AllItems::items.at(*key).front();
}
