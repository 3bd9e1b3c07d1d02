#pragma once

#include <algorithm>
#include <ranges>

#include "toolkit/Scripts/General/Items/Item.h"

namespace Tavrik::ExtensionMethods {

/// Whether both are stacks of the same thing. An item without a type or an id is like no other.
inline bool TypeUIDEqual(const Item& a_left, const Item& a_right) {
    return ItemStatics::IsValid(a_left) && a_left.type == a_right.type && a_left.id == a_right.id;
}

/// The list's own item, or null.
template <std::ranges::range List>
auto* GetFirstWithTypeUID(List& a_list, const Item& a_other) {
    const auto found = std::ranges::find_if(a_list, [&](const Item& a_item) { return TypeUIDEqual(a_item, a_other); });
    return found == std::ranges::end(a_list) ? nullptr : &*found;
}

}  // namespace Tavrik::ExtensionMethods
