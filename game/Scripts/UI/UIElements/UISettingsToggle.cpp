/*
 * Shows one of two objects for an on or off state and hands taps to an outside listener. A tap
 * does not flip the state by itself; RefreshButton sets it and redraws.
 */
#include "game/Scripts/UI/UIElements/UISettingsToggle.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UISettingsToggle);

void UISettingsToggle::AddNewListener(const Tracked& a_owner, std::function<void()> a_action) {
    // Without a Button on this object, the action is not subscribed.
    if (auto* button = Object().Get<Button>()) button->e_onClick.Subscribe(a_owner, std::move(a_action));
}

void UISettingsToggle::RefreshButton(bool a_isOn) {
    m_isOn = a_isOn;
    OnClick();
}

void UISettingsToggle::OnClick() {
    m_onOffObjects[0]->SetActive(!m_isOn);
    m_onOffObjects[1]->SetActive(m_isOn);
}

void UISettingsToggle::Describe(Fields& a_fields) {
    a_fields.Required("m_onOffObjects", m_onOffObjects);
}

}  // namespace Quelbor
