#pragma once

#include "toolkit/Scripts/General/Items/ItemStore.h"

/// Moves stacks between stores, without clamping. An emptied entry is dropped.
namespace Tavrik::ItemStoreStatics {

/// The whole stack, whatever amount the item names; false when the source has none.
bool MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item);
/// As much of the item's amount as is held and fits; false when nothing is held or there is no room.
bool MoveItemTo(ItemStore& a_src, int a_dstAvailableCapacity, ItemStore& a_dst, const Item& a_item);

}  // namespace Tavrik::ItemStoreStatics
