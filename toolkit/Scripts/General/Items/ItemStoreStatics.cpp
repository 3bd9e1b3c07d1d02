/*
 * Moves a stack by taking a detached copy, removing its amount from the source and adding it to
 * the destination.
 */
#include "toolkit/Scripts/General/Items/ItemStoreStatics.h"

#include <algorithm>

namespace Tavrik::ItemStoreStatics {
namespace {

void Move(ItemStore& a_src, ItemStore& a_dst, const Item& a_stack) {
    a_src.Remove(a_stack, true);
    a_dst.Add(a_stack, false);
}

}  // namespace

bool MoveItemTo(ItemStore& a_src, ItemStore& a_dst, const Item& a_item) {
    // A copy is needed: removal lowers the stored item's amount, and a shared one would then add 0
    // to the destination.
    const std::shared_ptr<Item> stack = a_src.Get(a_item.type, a_item.id, true);
    if (!stack) return false;
    Move(a_src, a_dst, *stack);
    return true;
}

bool MoveItemTo(ItemStore& a_src, int a_dstAvailableCapacity, ItemStore& a_dst, const Item& a_item) {
    const std::shared_ptr<Item> stack = a_src.Get(a_item.type, a_item.id, true);
    if (a_dstAvailableCapacity < 1 || !stack || stack->amount == 0) return false;
    // With 8 held, 5 named and room for 3, it moves 3.
    stack->amount = std::min({stack->amount, a_item.amount, a_dstAvailableCapacity});
    Move(a_src, a_dst, *stack);
    return true;
}

}  // namespace Tavrik::ItemStoreStatics
