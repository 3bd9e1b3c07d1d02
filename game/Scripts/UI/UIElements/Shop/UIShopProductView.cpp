/*
 * Fills a shop card from its config entry and sells the goods on it. BeginPlay copies the entry,
 * and the icon, the price tag and the later clicks all read that copy. A click on the buy button
 * pays through TryBuy, a click on the advert button waits for the advert's result, and both paths
 * meet in Grant.
 */
#include "game/Scripts/UI/UIElements/Shop/UIShopProductView.h"

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/ItemViews.h"
#include "game/Scripts/UI/UIElements/UIItemView.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

namespace {

// For infinite lives the amount is a number of seconds, so 7200 reads "2h"; other amounts go
// through the big number format.
std::string AmountText(const Item& a_item) {
    if (a_item.id == UID_LIFE_INF) return ItemViews::DurationText(a_item.amount);
    return QuelborStatics::GetBigNumWithPrefix(std::to_string(a_item.amount), true);
}

}  // namespace

ENGINE_COMPONENT(UIShopProductView);

void UIShopProductView::BeginPlay(const ShopItemData& a_data) {
    // Has to come first: Goods() and the methods called below read this copy.
    m_shopItemData = a_data;
    m_productAmountText->SetText(AmountText(Goods()));
    ShowIcon();
    m_nameText->SetText(Locale::GetText("SID_" + a_data.UID));
    ShowPriceTag();
    HideIfOwnedForGood();
}

void UIShopProductView::Describe(Fields& a_fields) {
    a_fields.Required("m_nameText", m_nameText);
    a_fields.Required("m_priceText", m_priceText);
    a_fields.Required("m_productAmountText", m_productAmountText);
    a_fields.Required("m_productIcon", m_productIcon);
    a_fields.Required("m_boostIcon", m_boostIcon);
    a_fields.Required("m_frameImage", m_frameImage);
    a_fields.Required("m_frameImage_inner", m_frameImage_inner);
    a_fields.Required("m_buyButton", m_buyButton);
    a_fields.Required("m_adsButton", m_adsButton);
    a_fields.Required("m_adsColors", m_adsColors);
}

void UIShopProductView::OnCreate() {
    m_buyButton->e_onClick.Subscribe(*this, &UIShopProductView::OnBuyClick);
    m_adsButton->e_onClick.Subscribe(*this, &UIShopProductView::OnAdsClick);
}

void UIShopProductView::ShowIcon() {
    const bool isBoost = Goods().type == TYPE_BOOST;
    // Two images share the place of the icon, and just one is active, so a card that is filled
    // again does not keep the other kind's picture.
    m_boostIcon->Object().SetActive(isBoost);
    m_productIcon->Object().SetActive(!isBoost);
    if (isBoost) {
        QuelborStatics::LoadBoostIcon(m_boostIcon, m_shopItemData.UID);
    } else {
        QuelborStatics::LoadShopResIcon(m_productIcon, m_shopItemData.UID);
    }
}

void UIShopProductView::ShowPriceTag() {
    const std::optional<Item>& price = m_shopItemData.ItemWithPrice.price;
    // An advert is written as a price whose item id is AD. Without a price the card keeps the buy
    // button, and the price label is left as it was.
    const bool forAdvert = price && price->id == AD;
    m_adsButton->Object().SetActive(forAdvert);
    m_buyButton->Object().SetActive(!forAdvert);
    if (forAdvert) {
        m_frameImage->SetColor(m_adsColors[0]);
        m_frameImage_inner->SetColor(m_adsColors[1]);
    } else if (price) {
        QuelborStatics::ItemToString(*m_priceText, *price);
    }
}

void UIShopProductView::OnBuyClick() {
    // TryBuy decides whether the price is paid; when it returns false nothing is granted.
    if (TheGameMode::I().TryBuy(m_shopItemData.ItemWithPrice)) Grant();
}

void UIShopProductView::OnAdsClick() {
    // Turned off before the request, so that a second tap cannot ask for another advert while the
    // result is pending. OnAdResult turns it on again whatever the result, and so does the last
    // line when the request returns false.
    m_adsButton->SetInteractable(false);
    const std::string placement = Constants::Placements::SHOP_AD_RESOURCE + Goods().id;
    const auto onResult = std::bind_front(&UIShopProductView::OnAdResult, this);
    if (!GameInstance::ShowRewardedWithSubstitution(*this, onResult, placement)) m_adsButton->SetInteractable(true);
}

void UIShopProductView::OnAdResult(bool a_success) {
    m_adsButton->SetInteractable(true);
    // The advert may end after the game mode has gone, and Grant needs the game mode.
    if (a_success && TheGameMode::Exist()) Grant();
}

// The goods are added here because the reward panel only shows them. The check for hiding comes
// last, as the item just added may be the freedom from adverts.
void UIShopProductView::Grant() {
    TheGameMode::I().GetUser().AddItem(Goods());
    TheGameMode::I().GetUI().OpenRewardPanel({Goods()});
    HideIfOwnedForGood();
}

void UIShopProductView::HideIfOwnedForGood() {
    if (Goods().id == Constants::Ads::Adsfree && TheGameMode::I().HasAdsFree()) Object().SetActive(false);
}

}  // namespace Quelbor
