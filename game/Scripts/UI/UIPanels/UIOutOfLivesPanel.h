#pragma once

#include "engine/ui/Label.h"
#include "game/Scripts/UI/UIPanels/OfferPanel.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class UITickingTimer;

/// Counts down to the next life, and offers a refill for a price or an advert.
class UIOutOfLivesPanel final : public OfferPanel {
public:
    void Show() override;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void ShowLives();
    void ShowCountdown();
    void OnItemChange(const Tavrik::Item& a_current, int a_delta, bool a_isNewItem);
    void OnBuyClick();
    void OnAdsClick();
    void Refill();

    Engine::Ref<UITickingTimer> m_timer;
    Engine::Ref<Engine::Label> m_livesNowText;
    Engine::Ref<Engine::Label> m_addLivesForAdText;
    Engine::Ref<Engine::Button> m_buyLivesButton;
    Engine::Ref<Engine::Button> m_adsButton;
    Engine::Ref<Engine::Label> m_priceTag;
    Tavrik::Item m_price;
};

}  // namespace Quelbor
