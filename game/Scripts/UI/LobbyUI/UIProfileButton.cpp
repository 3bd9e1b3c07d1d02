/*
 * Shows the picture from the player's user data and opens the profile panel on a click. The
 * picture is loaded once in OnStart, and not at all without a user, so this button does not follow
 * a later change by itself.
 */
#include "game/Scripts/UI/LobbyUI/UIProfileButton.h"

#include "game/Scripts/General/GameInstance.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIProfilePanel.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIProfileButton);

void UIProfileButton::Describe(Fields& a_fields) {
    UIButtonClick::Describe(a_fields);
    a_fields.Required("m_image", m_image);
}

void UIProfileButton::OnStart() {
    const User* user = GameInstance::GetUser();
    if (user) QuelborStatics::LoadPickupIcon(m_image, user->GetUserData().picture);
}

void UIProfileButton::OnButtonClick() {
    TheGameMode::I().GetUI().OpenPanel<UIProfilePanel>();
}

}  // namespace Quelbor
