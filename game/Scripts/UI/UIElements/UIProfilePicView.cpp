/*
 * Runs one picture entry from offer to choice. Init binds the entry to an id, loads its icon and
 * price, and shows the buttons that fit whether the user owns it. A payment or a watched advert
 * ends in Grant, which adds the item and redraws the buttons, while a choice goes to the callback
 * and the scene's UI. Init must come before any click, because the handlers use the id and the
 * callback that it stores.
 */
#include "game/Scripts/UI/UIElements/UIProfilePicView.h"

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using Constants::Inventory::TYPE_PIC;

namespace {

void ShowButton(const Ref<Button>& a_button, bool a_show) {
    if (a_button) a_button->Object().SetActive(a_show);
}

}  // namespace

ENGINE_COMPONENT(UIProfilePicView);

void UIProfilePicView::Init(const std::string& a_countryCode, ChooseCallback a_callback) {
    m_id = a_countryCode;
    m_callback = std::move(a_callback);
    QuelborStatics::LoadPickupIcon(m_icon, m_id);
    // Without a configured price, both m_price and the label keep what they had.
    if (const Item* price = QuelborConfigs::GetProfileIconPrice()) {
        m_price = *price;
        QuelborStatics::ItemToString(*m_priceText, *price);
    }
    ShowOwnership();
}

// Touches only the label and the choose button; the pay and advert buttons stay as ShowOwnership
// left them.
void UIProfilePicView::SetCurrent(bool a_on) {
    m_activeLabel->SetActive(a_on);
    ShowButton(m_chooseButton, !a_on);
}

void UIProfilePicView::Describe(Fields& a_fields) {
    a_fields.Required("m_icon", m_icon);
    a_fields.Optional("m_adButton", m_adButton);
    a_fields.Optional("m_payButton", m_payButton);
    a_fields.Optional("m_chooseButton", m_chooseButton);
    a_fields.Required("m_activeLabel", m_activeLabel);
    a_fields.Required("m_priceText", m_priceText);
}

void UIProfilePicView::OnCreate() {
    if (m_payButton) m_payButton->e_onClick.Subscribe(*this, &UIProfilePicView::OnPayClick);
    if (m_adButton) m_adButton->e_onClick.Subscribe(*this, &UIProfilePicView::OnAdClick);
    if (m_chooseButton) m_chooseButton->e_onClick.Subscribe(*this, &UIProfilePicView::OnChooseClick);
}

void UIProfilePicView::OnPayClick() {
    if (TheGameMode::I().GetUser().Pay(m_price)) Grant();
}

void UIProfilePicView::OnAdClick() {
    const auto onResult = [this](bool a_success) {
        // The picture may have been bought by the time the result arrives, and a second grant
        // would add the item twice.
        if (a_success && !IsOwned()) Grant();
    };
    GameInstance::ShowRewardedWithSubstitution(*this, onResult, Constants::Placements::PICTURE);
}

void UIProfilePicView::OnChooseClick() {
    // The callback runs before the stored picture changes, so a listener that reads the user data
    // still finds the previous one.
    m_callback(Object().SiblingIndex(), m_id);
    TheGameMode::I().GetUser().GetUserData().picture = m_id;
    TheGameMode::I().GetUI().GetSceneUI().ChangeProfilePicture(m_id);
}

void UIProfilePicView::Grant() {
    User& user = TheGameMode::I().GetUser();
    user.AddItem(Item{TYPE_PIC, m_id, 1});
    user.GetUserData().picture = m_id;
    // Comes after AddItem, since the buttons follow what the user's items say.
    ShowOwnership();
}

bool UIProfilePicView::IsOwned() const {
    return TheGameMode::I().GetUser().Has(TYPE_PIC, m_id, 1);
}

void UIProfilePicView::ShowOwnership() {
    const bool owned = IsOwned();
    ShowButton(m_chooseButton, owned);
    ShowButton(m_payButton, !owned);
    ShowButton(m_adButton, !owned);
}

}  // namespace Quelbor
