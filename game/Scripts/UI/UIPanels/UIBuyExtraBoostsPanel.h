/*
 * Declares the pop-up that offers a boost chosen by id. The id and the price are stored when it is
 * shown and used when the player buys.
 */
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Quelbor {

class UIResourceView;

/// Sells one start boost.
class UIBuyExtraBoostsPanel final : public Tavrik::PopupPanel {
public:
    using PopupPanel::Show;
    // Opens the offer. The inherited Show stays callable, but it sets neither a boost nor a price.
    void Show(const std::string& a_id);
    /// The boost on offer.
    const std::string& ID() const { return m_id; }

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnBuyBoostButton();

    Engine::Ref<UIResourceView> m_resView;
    Engine::Ref<Engine::Image> m_resImage;
    Engine::Ref<Engine::Label> m_boostDesc;
    Engine::Ref<Engine::Label> m_priceTag;
    Engine::Ref<Engine::Button> m_buyButton;
    Tavrik::Item m_price;
    std::string m_id;
};

}  // namespace Quelbor
