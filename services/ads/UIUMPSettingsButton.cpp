/*
 * Ties a button to the consent flow: enabling keeps the object active only if AdsManager::IsGDPR()
 * holds, and a click calls ShowCMPFlow().
 */
#include "services/ads/UIUMPSettingsButton.h"

#include "services/ads/AdsManager.h"

namespace Orvane {

ENGINE_COMPONENT(UIUMPSettingsButton);

void UIUMPSettingsButton::OnCreate() {
    m_button = Object().Get<Engine::Button>();
    if (m_button) m_button->e_onClick.Subscribe(*this, &UIUMPSettingsButton::OnUMPButtonClick);
}

void UIUMPSettingsButton::OnEnable() {
    Object().SetActive(AdsManager::IsGDPR());
}

void UIUMPSettingsButton::OnUMPButtonClick() {
    AdsManager::ShowCMPFlow();
}

}  // namespace Orvane
