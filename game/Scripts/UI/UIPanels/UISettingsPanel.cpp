/*
 * Switches vibration, music and sound effects on or off, and opens the privacy page. The three
 * flags are read afresh from the running systems whenever the panel is enabled. A click then flips
 * its flag, applies it, saves it and redraws the toggle, so that the setting in force, the stored
 * one and the picture agree.
 */
#include "game/Scripts/UI/UIPanels/UISettingsPanel.h"

#include "engine/Application.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/VibroController.h"
#include "game/Scripts/UI/UIElements/UISettingsToggle.h"
#include "toolkit/Scripts/General/Audio/Audio.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/Helpers/AppHelpers.h"
#include "toolkit/Scripts/Utils/WebAddresses.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UISettingsPanel);

void UISettingsPanel::Describe(Fields& a_fields) {
    PopupPanel::Describe(a_fields);
    a_fields.Required("m_vibroButton", m_vibroButton);
    a_fields.Required("m_musicButton", m_musicButton);
    a_fields.Required("m_soundsButton", m_soundsButton);
    a_fields.Required("m_version", m_version);
    a_fields.Required("m_privacyButton", m_privacyButton);
}

void UISettingsPanel::AwakeRoutine() {
    m_vibroButton->AddNewListener(*this, [this] { OnVibroClick(); });
    m_musicButton->AddNewListener(*this, [this] { OnMusicClick(); });
    m_soundsButton->AddNewListener(*this, [this] { OnSoundsClick(); });
    m_privacyButton->e_onClick.Subscribe(*this, &UISettingsPanel::OnPrivacyClick);
}

void UISettingsPanel::OnEnable() {
    bVibroOn = VibroController::VibroOnOff() != 0;
    // Without an audio system the switch shows as off. Otherwise a volume above zero counts as on,
    // so 0.4 does too.
    bMusicOn = Audio::Exist() && Audio::BGMusicVolume() > 0;
    bSoundsOn = Audio::Exist() && Audio::SFXVolume() > 0;
    m_vibroButton->RefreshButton(bVibroOn);
    m_musicButton->RefreshButton(bMusicOn);
    m_soundsButton->RefreshButton(bSoundsOn);
    m_version->SetText("v." + Application::Settings().version);
}

void UISettingsPanel::OnVibroClick() {
    bVibroOn = !bVibroOn;
    VibroController::SetVibroOnOff(bVibroOn ? 1 : 0);
    // A short buzz confirms switching on. It comes after the controller has been told of the new
    // state.
    if (bVibroOn) VibroController::Vibrate();
    Persistence::SetVibration(bVibroOn ? 1 : 0);
    m_vibroButton->RefreshButton(bVibroOn);
}

void UISettingsPanel::OnMusicClick() {
    bMusicOn = !bMusicOn;
    // Volume is either full or none here: a music volume of 0.4 becomes 0 on the first click and 1
    // on the second.
    Audio::SetMusicVolume(bMusicOn ? 1 : 0);
    Persistence::SaveEncrypted(Constants::SaveKeys::TOGGLE_MUSIC, bMusicOn ? 1 : 0);
    m_musicButton->RefreshButton(bMusicOn);
}

void UISettingsPanel::OnSoundsClick() {
    bSoundsOn = !bSoundsOn;
    Audio::SetSFXVolume(bSoundsOn ? 1 : 0);
    Persistence::SaveEncrypted(Constants::SaveKeys::TOGGLE_SFX, bSoundsOn ? 1 : 0);
    m_soundsButton->RefreshButton(bSoundsOn);
}

void UISettingsPanel::OnPrivacyClick() {
    // Close is virtual, so in the pause panel this also goes through the override that resumes the
    // level.
    Close();
    Utils::OpenURL(WebAddresses::Load().publisherPrivacy);
}

}  // namespace Quelbor
