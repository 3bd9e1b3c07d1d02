#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Configs/ShopConfig.h"

namespace Quelbor {

/// One card of the shop, paid for with a currency or by watching an advert.
class UIShopProductView final : public Engine::Component {
public:
    void BeginPlay(const ShopItemData& a_data);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void ShowIcon();
    void ShowPriceTag();

    void OnBuyClick();
    void OnAdsClick();
    void OnAdResult(bool a_success);
    void Grant();
    /// Freedom from adverts is sold only once.
    void HideIfOwnedForGood();

    const Tavrik::Item& Goods() const { return m_shopItemData.ItemWithPrice.item; }

    Engine::Ref<Engine::Label> m_nameText;
    Engine::Ref<Engine::Label> m_priceText;
    Engine::Ref<Engine::Label> m_productAmountText;
    Engine::Ref<Engine::Image> m_productIcon;
    Engine::Ref<Engine::Image> m_boostIcon;
    Engine::Ref<Engine::Image> m_frameImage;
    Engine::Ref<Engine::Image> m_frameImage_inner;
    Engine::Ref<Engine::Button> m_buyButton;
    Engine::Ref<Engine::Button> m_adsButton;
    std::array<Engine::Color, 2> m_adsColors;  ///< The frame and the inner frame of a product for an advert.
    ShopItemData m_shopItemData;
};

}  // namespace Quelbor
