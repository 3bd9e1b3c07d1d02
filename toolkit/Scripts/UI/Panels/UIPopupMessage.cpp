/*
 * Sets a localised text, has `SHE` bring it in, and leaves a routine behind that hides it after
 * the delay.
 */
#include "toolkit/Scripts/UI/Panels/UIPopupMessage.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(UIPopupMessage);

void UIPopupMessage::Show(std::string_view a_sid, float a_delayBeforeHide) {
    // When a toast is reused early, the hide of the message before would cut the new one short.
    m_hideRoutine.Stop();
    Description->SetText(Locale::GetText(a_sid));
    SHE->Show(true);
    m_hideRoutine = StartTask(HideAfter(a_delayBeforeHide));
}

void UIPopupMessage::Describe(Fields& a_fields) {
    a_fields.Required("Description", Description);
    a_fields.Required("SHE", SHE);
}

Task<> UIPopupMessage::HideAfter(float a_delay) {
    if (a_delay > 0) co_await WaitUnscaled(a_delay);
    SHE->Hide(false);
}

}  // namespace Tavrik
