#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// Raises an event when its rectangle is tapped. It needs no graphic. Field: `interactable` (true).
class Button final : public Control, public PointerHandler {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool a_interactable) { m_interactable = a_interactable; }
    /// Whether a tap that reaches it now is a click: it is active, enabled and interactable, and so are its groups.
    bool AnswersTaps() const;

    float MinimumTouchSize() const override { return FingerSize(); }
    void Describe(Fields& a_fields) override;

    /// As the finger goes down on it, when it answers taps. A click may follow.
    Event<> e_onPress;
    Event<> e_onClick;

private:
    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent& a_event) override;

    bool m_interactable = true;
};

}  // namespace Engine
