/*
 * Indexes the listed offers by item id once they are loaded. Until OnLoaded has run the index is
 * empty, and Get finds nothing.
 */
#include "toolkit/Scripts/General/Items/ItemsSO.h"

#include "engine/core/Log.h"

namespace Tavrik {

const ItemWithPrice* ItemsSO::Get(std::string_view a_uid) const {
    const auto found = Table.find(a_uid);
    // The pointer leads into WithCost, so it must not outlive a change to that list.
    return a_uid.empty() || found == Table.end() ? nullptr : &WithCost[found->second];
}

void ItemsSO::Describe(Engine::Fields& a_fields) {
    a_fields.Optional("WithCost", WithCost);
    a_fields.Optional("OverrideItemsType", OverrideItemsType);
}

void ItemsSO::OnLoaded() {
    if (WithCost.empty()) Engine::Log::Error("Empty item list!");
    Table.clear();
    for (std::size_t i = 0; i < WithCost.size(); ++i) {
        Item& item = WithCost[i].item;
        if (!OverrideItemsType.empty()) item.type = OverrideItemsType;
        // emplace ignores a repeated id, so the first entry wins.
        Table.emplace(item.id, i);
    }
}

}  // namespace Tavrik
