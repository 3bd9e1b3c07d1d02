/*
 * Passes the clicks of a button on to a virtual method. The awake routine looks the button up, and
 * the enable and disable routines join and leave its click event.
 */
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(UIButtonClick);

void UIButtonClick::Describe(Fields& a_fields) {
    a_fields.Optional("MyButton", MyButton);
}

void UIButtonClick::OnEnableRoutine() {
    if (MyButton) MyButton->e_onClick.Subscribe(*this, &UIButtonClick::OnButtonClick);
}

// Pairs with the subscription made on enabling, so that switching off and on again does not add a
// second one.
void UIButtonClick::OnDisableRoutine() {
    if (MyButton) MyButton->e_onClick.Unsubscribe(*this);
}

void UIButtonClick::OnAwakeRoutine() {
    MyButton = Object().Get<Button>();
}

void UIButtonClick::OnButtonClick() {
    Log::Warning("Implement method in inherited scripts...");
}

}  // namespace Tavrik
