/*
 * Each click opens a window that the updates count down, and another click inside it raises the
 * event.
 */
#include "toolkit/Scripts/Utils/Behaviours/DoubleClickListener.h"

#include "engine/assets/Fields.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(DoubleClickListener);

void DoubleClickListener::Describe(Fields& a_fields) {
    a_fields.Optional("ClickDelay", ClickDelay);
}

void DoubleClickListener::OnUpdate() {
    if (ClickDelayRemained > 0) ClickDelayRemained -= Time::Delta();
}

void DoubleClickListener::OnPointerClick(const PointerEvent&) {
    if (++ClickCount > 1 && ClickDelayRemained > 0) {
        EventDoubleClick.Raise();
        // Closing the window makes the next click a first one, so three quick clicks raise one
        // event.
        ClickDelayRemained = -1;
        ClickCount = 0;
    } else {
        ClickDelayRemained = ClickDelay;
    }
}

}  // namespace Tavrik
