#include "items/purchase_of_renovation_objects.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "items/item_list.h"
#include "platform/store.h"

std::optional<int> PurchaseOfRenovationObjects::groupOf(int id) {
    if ((id >= 0 && id <= 599) || (id >= 6000 && id <= 6599)) return id / 100 * 100;
    return std::nullopt;
}

void PurchaseOfRenovationObjects::Buy(ProductGames& product) {
    auto& store = engine::host().store();
    auto entries = items::ItemList(store.getString("indToAdder", "")).entries();
    int id = product.getId();
    bool renovation = id >= 6000 && id <= 6999;
    if (!(id < 1000 || renovation)) return;
    if (store.getInt("Money", 0) < product.getPrice()) return;
    for (const auto& p : entries)
        if (items::ItemList::number(p) == id) return;
    store.setInt("Money", store.getInt("Money", 0) - product.getPrice());
    LoginTimeTracker::TrackMoney();
    if (entries.size() <= 1) return;

    if (auto group = groupOf(id)) {
        bool replaced = false;
        for (auto& p : entries) {
            auto n = items::ItemList::number(p);
            if (n && groupOf(*n) == group) {
                p = std::to_string(id);
                replaced = true;
                break;
            }
        }
        if (!replaced) entries[0] = std::to_string(id);
    }
    // Home items are written with "I" before every entry, the first one too; renovation objects from
    // the second on. Either way readers that pass over empty entries read the list.
    std::string text;
    for (std::size_t k = renovation ? 1 : 0; k < entries.size(); ++k) text += "I" + entries[k];
    store.setString("RenovationList", text);
}
