/*
 * Fills one reward entry from an item: it picks the visible parts, loads the icon that fits the
 * item's type, and writes the amount. An item that CheckItem turns down leaves the entry as it
 * was.
 */
#include "game/Scripts/UI/UIElements/UIRewardItemView.h"

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UIElements/ItemViews.h"
#include "game/Scripts/UI/UIElements/UIItemView.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

ENGINE_COMPONENT(UIRewardItemView);

void UIRewardItemView::InitShopItem(const Item* a_item) {
    if (!ItemViews::CheckItem(a_item)) return;
    const bool isResource = a_item->type == TYPE_RESOURCE;
    // Each part is switched on or off explicitly, so an entry can be filled again with another
    // type. A hat turns on both the boost view and the wearer.
    m_resView->SetActive(isResource);
    m_boostView->SetActive(!isResource);
    m_wearer->SetActive(a_item->type == TYPE_HAT);

    // Soft currency is a resource too, so it has to be tested before the general case. Its icon
    // depends on the amount.
    if (isResource && a_item->id == UID_SOFT) {
        QuelborStatics::LoadShopResIcon(m_resImage, ItemViews::CoinsIcon(a_item->amount));
    } else if (isResource) {
        QuelborStatics::LoadResIcon(m_resImage, a_item->id);
    } else if (a_item->type == TYPE_HAT) {
        QuelborStatics::LoadHatIcon(m_hatImage, a_item->id);
        QuelborStatics::LoadPickupIcon(m_wearerFlag, a_item->id);
    } else {
        QuelborStatics::LoadBoostIcon(m_boostImage, a_item->id);
    }

    if (!m_resAmount) return;
    m_resAmount->Object().SetActive(true);
    // For UID_LIFE_INF the amount is a length of time, so it is written as a duration and not as a
    // count.
    m_resAmount->SetText(a_item->id == UID_LIFE_INF ? ItemViews::DurationText(a_item->amount)
                                                    : std::to_string(a_item->amount));
}

void UIRewardItemView::Describe(Fields& a_fields) {
    a_fields.Required("m_boostView", m_boostView);
    a_fields.Required("m_resView", m_resView);
    a_fields.Optional("m_resAmount", m_resAmount);
    a_fields.Required("m_resImage", m_resImage);
    a_fields.Required("m_boostImage", m_boostImage);
    a_fields.Required("m_hatImage", m_hatImage);
    a_fields.Required("m_wearer", m_wearer);
    a_fields.Required("m_wearerFlag", m_wearerFlag);
}

}  // namespace Quelbor
