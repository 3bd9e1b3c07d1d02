/*
 * Shows one item with its description and holds back another until the player confirms. Show fills
 * the panel and keeps the item to add; only OnOkClick hands it over and closes.
 */
#include "game/Scripts/UI/UIPanels/UIUnlockedNewItemPanel.h"

#include "engine/ui/Button.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UIElements/UIItemView.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UIUnlockedNewItemPanel);

void UIUnlockedNewItemPanel::Show(const Item& a_itemToAdd, const Item& a_boostData) {
    // Kept as a copy, because the click comes after this call has returned.
    m_itemToAdd = a_itemToAdd;
    m_view->Init(&a_boostData, false);
    m_descText->SetText(QuelborStatics::BoostDescription(a_boostData));
    Show();
}

void UIUnlockedNewItemPanel::Describe(Fields& a_fields) {
    PopupPanel::Describe(a_fields);
    a_fields.Required("m_view", m_view);
    a_fields.Required("m_descText", m_descText);
    a_fields.Required("m_button", m_button);
}

void UIUnlockedNewItemPanel::OnCreate() {
    m_button->e_onClick.Subscribe(*this, &UIUnlockedNewItemPanel::OnOkClick);
}

void UIUnlockedNewItemPanel::OnOkClick() {
    User& user = TheGameMode::I().GetUser();
    // Ownership is checked at the click, so a player who got one in the meantime receives nothing
    // more.
    if (!user.Has(m_itemToAdd.type, m_itemToAdd.id, 1)) user.AddItem(m_itemToAdd);
    Close();
}

}  // namespace Quelbor
