#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/General/Items/ItemWithPrice.h"

namespace Engine {
class Fields;
}

namespace Quelbor {

/// A product of the shop.
struct ShopItemData {
    void Describe(Engine::Fields& a_fields);

    std::string UID;                      ///< Also names its text and its icon.
    Tavrik::ItemWithPrice ItemWithPrice;  ///< A price with the id "AD" is a rewarded advert.
};

/// What the shop offers.
struct ShopConfig {
    const ShopItemData* GetProductByUID(std::string_view a_uid) const;
    int GetHotDealPrice(int a_rarity) const;
    int GetHotDealMinutesDuration() const { return hotDealDurationInMin; }

    void Describe(Engine::Fields& a_fields);

    std::vector<ShopItemData> shopItems;
    std::vector<int> hotDealsPrices;
    int hotDealDurationInMin = 0;
};

}  // namespace Quelbor
