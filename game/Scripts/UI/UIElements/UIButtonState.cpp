/*
 * Switches a button's sprite, its response to clicks and the colour of its price, each only if the
 * part is there. Being on and being affordable are separate: a button can be on while its price
 * has the colour for too little money.
 */
#include "game/Scripts/UI/UIElements/UIButtonState.h"

#include "engine/ui/Button.h"
#include "game/Scripts/General/QuelborStatics.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIButtonState);

void UIButtonState::SwitchState(bool a_on, bool a_hasMoney) {
    // Repeated here so that a call that comes before OnCreate finds the parts as well.
    FillInMissingParts();
    if (m_image) m_image->SetSprite(a_on ? m_activeSprite : m_inactiveSprite);
    if (m_button) m_button->SetInteractable(a_on);
    if (!m_priceText) return;
    const Color affordable = bUseWhiteColorScheme ? Color{} : QuelborStatics::SchemeColors::canBuy;
    m_priceText->SetColor(a_hasMoney ? affordable : QuelborStatics::SchemeColors::cannotBuy);
}

void UIButtonState::Describe(Fields& a_fields) {
    a_fields.Required("m_inactiveSprite", m_inactiveSprite);
    a_fields.Required("m_activeSprite", m_activeSprite);
    a_fields.Optional("m_image", m_image);
    a_fields.Optional("m_button", m_button);
    a_fields.Optional("m_priceText", m_priceText);
    a_fields.Optional("bUseWhiteColorScheme", bUseWhiteColorScheme);
}

void UIButtonState::OnCreate() {
    FillInMissingParts();
}

void UIButtonState::FillInMissingParts() {
    // Only empty references are filled from the same object, so parts set through the fields take
    // precedence.
    if (!m_image) m_image = Object().Get<Image>();
    if (!m_button) m_button = Object().Get<Button>();
}

}  // namespace Quelbor
