/*
 * Shows what the player would lose, and on a confirmed exit reports the leaving, offers an
 * interstitial its turn and loads the lobby.
 */
#include "game/Scripts/UI/UIPanels/UIExitSurePanel.h"

#include "engine/ui/Button.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UIElements/UILoseThesePart.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIExitSurePanel);

void UIExitSurePanel::Show() {
    OfferPanel::Show();
    m_loseThesePart->BeginPlay();
}

void UIExitSurePanel::Describe(Fields& a_fields) {
    OfferPanel::Describe(a_fields);
    a_fields.Required("m_loseThesePart", m_loseThesePart);
    a_fields.Required("m_exitButton", m_exitButton);
}

void UIExitSurePanel::OnCreate() {
    m_exitButton->e_onClick.Subscribe(*this, &UIExitSurePanel::OnQuitClick);
}

void UIExitSurePanel::OnQuitClick() {
    m_exitButton->SetInteractable(false);
    // Reported before the advert, so it does not depend on how or when that ends.
    TheGameMode::I().OnLeaveGame();
    // The action captures nothing of the panel, so it can run whatever has become of it.
    SettleAfterInter([] { QuelborStatics::LoadScene(QuelborStatics::LobbyScene()); });
}

}  // namespace Quelbor
