/*
 * Sells one boost. Show with an id stores the id and the price, fills the window and then opens
 * it; the buy button charges that price, adds one boost and closes.
 */
#include "game/Scripts/UI/UIPanels/UIBuyExtraBoostsPanel.h"

#include "engine/ui/Button.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UIElements/UIResourceView.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UIBuyExtraBoostsPanel);

void UIBuyExtraBoostsPanel::Show(const std::string& a_id) {
    m_id = a_id;
    // Kept in a member, so that the click charges the same price that the tag shows.
    m_price = QuelborConfigs::GetBuyBoostPrice(/*a_isStartBoost=*/true);
    m_resView->BeginPlay();
    // An id without boost data leaves the description unchanged, while the icon and the price are
    // still set.
    if (const std::optional<Item> boost = QuelborConfigs::GetBoostData(m_id)) {
        m_boostDesc->SetText(QuelborStatics::BoostDescription(*boost));
    }
    QuelborStatics::LoadBoostIcon(m_resImage, m_id);
    QuelborStatics::ItemToString(*m_priceTag, m_price);
    Show();
}

void UIBuyExtraBoostsPanel::Describe(Fields& a_fields) {
    PopupPanel::Describe(a_fields);
    a_fields.Required("m_resView", m_resView);
    a_fields.Required("m_resImage", m_resImage);
    a_fields.Required("m_boostDesc", m_boostDesc);
    a_fields.Required("m_priceTag", m_priceTag);
    a_fields.Required("m_buyButton", m_buyButton);
}

void UIBuyExtraBoostsPanel::OnCreate() {
    m_buyButton->e_onClick.Subscribe(*this, &UIBuyExtraBoostsPanel::OnBuyBoostButton);
}

void UIBuyExtraBoostsPanel::OnBuyBoostButton() {
    User& user = TheGameMode::I().GetUser();
    // A refused payment leaves the panel open, with nothing added, so the player can try again.
    if (!user.Pay(m_price)) return;
    user.AddItem(Item{Constants::Inventory::TYPE_BOOST, m_id, 1});
    Close();
}

}  // namespace Quelbor
