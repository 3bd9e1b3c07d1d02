/*
 * Finds products by id and sets the price of hot deals, with a built-in price where data gives no
 * usable one.
 */
#include "game/Scripts/Configs/ShopConfig.h"

#include <algorithm>

#include "toolkit/Scripts/Utils/Helpers/Lists.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

void ShopItemData::Describe(Fields& a_fields) {
    a_fields.Required("UID", UID);
    a_fields.Required("ItemWithPrice", ItemWithPrice);
}

// The result points into `shopItems`, so it holds only while that list is unchanged. An unknown id
// gives null.
const ShopItemData* ShopConfig::GetProductByUID(std::string_view a_uid) const {
    const auto product = std::ranges::find(shopItems, a_uid, &ShopItemData::UID);
    return product == shopItems.end() ? nullptr : &*product;
}

int ShopConfig::GetHotDealPrice(int a_rarity) const {
    constexpr int kUsualPrice = 44;
    const int price = ExtensionMethods::GetSafe(hotDealsPrices, a_rarity);
    // A price of zero or less counts as not set: 0 becomes 44, while 60 stays 60.
    return price > 0 ? price : kUsualPrice;
}

void ShopConfig::Describe(Fields& a_fields) {
    a_fields.Required("shopItems", shopItems);
    a_fields.Optional("hotDealsPrices", hotDealsPrices);
    a_fields.Optional("hotDealDurationInMin", hotDealDurationInMin);
}

}  // namespace Quelbor
