#pragma once

#include <optional>
#include <string>

#include "toolkit/Scripts/General/Items/Item.h"

namespace Tavrik {

/// An item on offer and the item that pays for it.
struct ItemWithPrice {
    ItemWithPrice() = default;
    ItemWithPrice(std::string a_type, std::string a_id, int a_amount)
        : item{std::move(a_type), std::move(a_id), a_amount} {}

    std::string ToString() const { return item.ToString(); }
    void Describe(Engine::Fields& a_fields);

    Item item;
    std::optional<Item> price;
};

}  // namespace Tavrik
