#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Items/ItemWithPrice.h"

namespace Tavrik {

/// A configuration asset that lists priced items and finds them by id.
class ItemsSO {
public:
    /// The first entry of that id, or null.
    const ItemWithPrice* Get(std::string_view a_uid) const;

    void Describe(Engine::Fields& a_fields);
    void OnLoaded();

    std::vector<ItemWithPrice> WithCost;
    std::string OverrideItemsType;  ///< Unless empty, the type of every item.

private:
    std::map<std::string, std::size_t, std::less<>> Table;  ///< Places in `WithCost`.
};

}  // namespace Tavrik
