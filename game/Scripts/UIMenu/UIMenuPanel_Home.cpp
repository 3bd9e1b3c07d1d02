/*
 * Shows the player's country on the home tab and dresses the companions to go with it. BeginPlay
 * starts the play button, applies the saved country and makes a click open the profile.
 * SetCountryball does its whole work anew on each call, so it also serves a later change of
 * country.
 */
#include "game/Scripts/UIMenu/UIMenuPanel_Home.h"

#include <algorithm>

#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/LobbyUI/UICompanion.h"
#include "game/Scripts/UI/LobbyUI/UIPlayButton.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIProfilePanel.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIMenuPanel_Home);

void UIMenuPanel_Home::BeginPlay() {
    m_playButton->BeginPlay();
    SetCountryball(TheGameMode::I().GetUser().GetUserData().picture);
    m_button->e_onClick.Subscribe(*this, [] { TheGameMode::I().GetUI().OpenPanel<UIProfilePanel>(); });
}

void UIMenuPanel_Home::SetCountryball(std::string_view a_countryCode) {
    QuelborStatics::LoadPickupIcon(m_flag, a_countryCode);
    QuelborStatics::LoadHatIcon(m_hat, a_countryCode);
    QuelborStatics::LoadAccessoryIcon(m_accessory, a_countryCode);

    // The first country that neither the player nor a companion wears stands in for a companion's own.
    const std::vector<std::string> countries = QuelborConfigs::GetAllCountriesForPack();
    // With countries fr, de and jp, a player in fr and one companion whose Country() is de, the
    // result is jp.
    const auto standIn = std::ranges::find_if(countries, [&](const std::string& a_country) {
        return a_country != a_countryCode &&
               std::ranges::none_of(m_companions, [&](const Ref<UICompanion>& a_companion) {
                   return a_companion->Country() == a_country;
               });
    });
    // With no free country the companions keep what they wear, though the player's own icons have
    // already been requested.
    if (standIn == countries.end()) return;
    for (const Ref<UICompanion>& companion : m_companions) companion->Dress(a_countryCode, *standIn);
}

void UIMenuPanel_Home::Describe(Fields& a_fields) {
    UIMenuPanel::Describe(a_fields);
    a_fields.Required("m_playButton", m_playButton);
    a_fields.Required("m_hat", m_hat);
    a_fields.Required("m_accessory", m_accessory);
    a_fields.Required("m_flag", m_flag);
    a_fields.Required("m_button", m_button);
    // With an empty list the search takes the first country that is not the player's, and nobody
    // is dressed.
    a_fields.Optional("m_companions", m_companions);
}

}  // namespace Quelbor
