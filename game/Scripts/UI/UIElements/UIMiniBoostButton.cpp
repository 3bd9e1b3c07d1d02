/*
 * Keeps the stock of one boost on a small toggle. UpdateAmount sets m_has, and a click reads it to
 * either flip the choice or open the window for buying more.
 */
#include "game/Scripts/UI/UIElements/UIMiniBoostButton.h"

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIBuyExtraBoostsPanel.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UIMiniBoostButton);

void UIMiniBoostButton::UpdateAmount(const Item* a_item) {
    // A missing item and an amount of zero both count as no stock and show "+".
    m_has = a_item && a_item->amount > 0;
    m_amountText->SetText(m_has ? std::to_string(a_item->amount) : "+");
}

void UIMiniBoostButton::SetImage(std::string_view a_boostId) {
    QuelborStatics::LoadBoostIcon(m_image, a_boostId);
}

void UIMiniBoostButton::SetChosen(bool a_chosen) {
    // The checkmark frame is the only record of the choice: On() reads its active state, so
    // switching it elsewhere would change the choice too.
    m_checkmarkFrame->SetActive(a_chosen);
    m_amountFrame->SetActive(!a_chosen);
    m_frameImage->SetSprite(m_sprites[a_chosen ? 1 : 0]);
}

void UIMiniBoostButton::Describe(Fields& a_fields) {
    // The base class has fields of its own, which would not be described without this call.
    UIButtonClick::Describe(a_fields);
    a_fields.Required("m_image", m_image);
    a_fields.Required("m_checkmarkFrame", m_checkmarkFrame);
    a_fields.Required("m_amountFrame", m_amountFrame);
    a_fields.Required("m_amountText", m_amountText);
    a_fields.Optional("m_uid", m_uid);
    a_fields.Required("m_frameImage", m_frameImage);
    a_fields.Required("m_sprites", m_sprites);
}

void UIMiniBoostButton::OnStart() {
    // Without an id there is no boost to look up, so the label keeps its text.
    if (m_uid.empty()) return;
    UpdateAmount(TheGameMode::I().GetUser().GetItem(Constants::Inventory::TYPE_BOOST, m_uid).get());
}

void UIMiniBoostButton::OnButtonClick() {
    if (m_has) {
        SetChosen(!On());
    } else {
        StartTask(OfferToBuy());
    }
}

Task<> UIMiniBoostButton::OfferToBuy() {
    // Opened with false because the panel's own Show needs the boost's id, which the default Show
    // would not pass.
    if (auto* panel = co_await TheGameMode::I().GetUI().ShowPanel<UIBuyExtraBoostsPanel>(false)) panel->Show(m_uid);
}

}  // namespace Quelbor
