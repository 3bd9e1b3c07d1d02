/*
 * Adds a caller's answers to a pop-up: `Toggle` puts them on the buttons before it shows the
 * panel, and takes them off before it closes it. The yes and no buttons get nothing but these
 * callbacks here, so closing after an answer is up to the caller.
 */
#include "toolkit/Scripts/UI/Panels/UIRateUs.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(UIRateUs);

void UIRateUs::AddClickListener(const Ref<Button>& a_button, const Listener& a_listener) {
    // An empty callback is not subscribed, since calling an empty `std::function` throws.
    if (a_button && a_listener.call) a_button->e_onClick.Subscribe(a_listener, a_listener.call);
}

void UIRateUs::RemoveClickListener(const Ref<Button>& a_button, const Listener& a_listener) {
    if (a_button) a_button->e_onClick.Unsubscribe(a_listener);
}

void UIRateUs::Toggle(bool a_show, Callback a_yes, Callback a_no, Callback a_close) {
    ToggleListeners(a_show, std::move(a_yes), std::move(a_no), std::move(a_close));
    if (a_show) {
        Show();
    } else {
        Close();
    }
}

void UIRateUs::ToggleListeners(bool a_on, Callback a_yes, Callback a_no, Callback a_close) {
    // Switching off ignores the callbacks passed in, as a subscription is found by its listener
    // and not by its call.
    if (a_on) {
        CurrentYesCallback.call = std::move(a_yes);
        CurrentNoCallback.call = std::move(a_no);
        CurrentCloseCallback.call = std::move(a_close);
    }
    const auto toggle = a_on ? AddClickListener : RemoveClickListener;
    toggle(YesButton, CurrentYesCallback);
    toggle(NoButton, CurrentNoCallback);
    toggle(CloseButton, CurrentCloseCallback);
}

void UIRateUs::Describe(Fields& a_fields) {
    PopupPanel::Describe(a_fields);
    a_fields.Optional("YesButton", YesButton);
    a_fields.Optional("NoButton", NoButton);
}

}  // namespace Tavrik
