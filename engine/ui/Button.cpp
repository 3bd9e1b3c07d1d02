/*
 * Turns pointer events into press and click events, asking anew at each one whether the button
 * answers, so a button switched off between the two raises no click.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_COMPONENT(Button);

bool Button::AnswersTaps() const {
    return IsActiveAndEnabled() && m_interactable && GroupsAllowInteraction();
}

void Button::Describe(Fields& a_fields) {
    a_fields.Optional("interactable", m_interactable);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (AnswersTaps()) e_onPress.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AnswersTaps()) e_onClick.Raise();
}

}  // namespace Engine
