#pragma once

#include <string>
#include <string_view>

#include "toolkit/Scripts/General/Items/Item.h"

/// What the views of items share: the item view, the reward view and the shop's products.
namespace Quelbor::ItemViews {

/// False, after an error, when a view was given no item.
bool CheckItem(const Tavrik::Item* a_item);
/// The shop icon of a heap of that many coins.
std::string_view CoinsIcon(int a_amount);
/// "2h" or "30 min".
std::string DurationText(int a_seconds);

}  // namespace Quelbor::ItemViews
