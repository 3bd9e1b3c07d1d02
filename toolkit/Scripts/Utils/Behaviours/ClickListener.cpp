/*
 * Forwards each pointer click to the subscribers of a public event.
 */
#include "toolkit/Scripts/Utils/Behaviours/ClickListener.h"

namespace Tavrik {

ENGINE_COMPONENT(ClickListener);

void ClickListener::OnPointerClick(const Engine::PointerEvent&) {
    EventOnClick.Raise();
}

}  // namespace Tavrik
