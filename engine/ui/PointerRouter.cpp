/*
 * Turns the first touch and the wheel events of a frame into calls on UI components. `Dispatch`
 * feeds each touch phase to the one `Gesture` of the run. Its `Press` looks up the hit object,
 * that object's handlers and the nearest drag handler, and the later phases go to these wherever
 * the finger moves. The wheel bypasses the gesture and looks up its target anew each time.
 * Components are held by `Ref` and checked before each call, since any call may destroy them.
 */
#include "engine/ui/PointerRouter.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/detail/HitTest.h"

namespace Engine::PointerRouter {
namespace {

constexpr float kDragThreshold = 24;  ///< Canvas units.

Vec2 ToWorld(Vec2 a_screenPoint) {
    return Camera::MainView().ToWorld(a_screenPoint);
}

// The search begins at the object itself and passes over disabled components. It returns the
// component, not its `DragHandler` side, so that a `Ref` can hold it. No object gives no handler.
Component* NearestDragHandler(SceneObject* a_object) {
    for (; a_object; a_object = a_object->Parent()) {
        for (const auto& component : a_object->Components()) {
            if (component->IsEnabled() && dynamic_cast<DragHandler*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

/// One touch from its press to its release. Every handler may destroy or deactivate anything.
class Gesture {
public:
    // The reset happens here and not at the release, so `BeganOnUI` and `Pressed` still answer for
    // the last touch after it has ended.
    void Press(Vec2 a_position) {
        *this = {};
        m_event.position = m_start = a_position;
        SceneObject* pressed = HitAt(a_position);
        if (!pressed) return;
        m_beganOnUI = m_over = true;
        // The rectangle is the one at the moment of the press. A control that shrinks or moves
        // while pressed still counts as hit inside it.
        m_pressed = {pressed, pressed->WorldRect()};
        m_dragged = NearestDragHandler(pressed);
        // All handlers are gathered before the first one is told, because a call may change the
        // object's components while this loop runs over them.
        for (const auto& component : pressed->Components()) {
            if (component->IsEnabled() && dynamic_cast<PointerHandler*>(component.get())) {
                m_handlers.emplace_back(*component);
            }
        }
        if (DragHandler* dragged = Dragged()) dragged->OnGrab();
        Tell(&PointerHandler::OnPointerDown);
    }

    void Move(Vec2 a_position) {
        m_event.position = a_position;
        // Both points go through the present view, so a camera that moves under a resting finger
        // does not add to the way.
        const float travelled = glm::distance(ToWorld(m_start), ToWorld(a_position)) / CanvasUnitInWorld();
        if (Dragged() && !m_event.dragging && travelled > kDragThreshold) {
            m_event.dragging = true;
            Dragged()->OnBeginDrag(m_event);
        }
        // The exit is told at most once per press, as `m_over` never turns true again. A finger
        // that comes back can still click: `Release` tests the position afresh.
        if (m_over && !IsOverPressed()) {
            m_over = false;
            Tell(&PointerHandler::OnPointerExit);
        }
        // The first `OnDrag` thus comes in the same frame as `OnBeginDrag`.
        Rest();
    }

    void Rest() {
        if (m_event.dragging && Dragged()) Dragged()->OnDrag(m_event);
    }

    void Release(bool a_canceled) {
        // This is settled before anyone is told, since `OnLetGo` and `OnPointerUp` may move, hide
        // or destroy what was pressed.
        const bool clicked = !a_canceled && !m_event.dragging && IsOverPressed();
        if (DragHandler* dragged = Dragged()) dragged->OnLetGo();
        for (const Ref<Component>& handler : m_handlers) {
            // Also one that was switched off meanwhile, or it would come back looking pressed.
            if (handler) dynamic_cast<PointerHandler&>(*handler).OnPointerUp(m_event);
        }
        if (clicked) Tell(&PointerHandler::OnPointerClick);
    }

    bool BeganOnUI() const { return m_beganOnUI; }
    SceneObject* Pressed() const { return m_pressed.object.Get(); }

private:
    // Asked anew for every call: the handler may have been destroyed or switched off since the
    // last one, and then there is none.
    DragHandler* Dragged() const {
        return m_dragged && m_dragged->IsActiveAndEnabled() ? dynamic_cast<DragHandler*>(m_dragged.Get()) : nullptr;
    }

    // This is a full hit test and not only a look at the rectangle, so an object that has come to
    // lie in front also ends the press. Without handlers there is nobody to click, and the test is
    // spared.
    bool IsOverPressed() const {
        return Pressed() && !m_handlers.empty() && HitTest(ToWorld(m_event.position), m_pressed) == Pressed();
    }

    // Each handler is checked just before its own turn, so one that an earlier handler destroyed
    // or disabled is skipped. The cast cannot fail, as `Press` stored only components that passed
    // it.
    void Tell(void (PointerHandler::*a_what)(const PointerEvent&)) const {
        for (const Ref<Component>& handler : m_handlers) {
            if (handler && handler->IsActiveAndEnabled()) (dynamic_cast<PointerHandler&>(*handler).*a_what)(m_event);
        }
    }

    PointerEvent m_event;
    Vec2 m_start{0};
    HeldControl m_pressed;
    std::vector<Ref<Component>> m_handlers;
    Ref<Component> m_dragged;
    bool m_beganOnUI = false;
    bool m_over = false;
};

void DispatchTouch(const Touch& a_touch) {
    Gesture& gesture = PerRun<Gesture>();
    switch (a_touch.phase) {
        case ETouchPhase::Began: return gesture.Press(a_touch.position);
        case ETouchPhase::Moved: return gesture.Move(a_touch.position);
        case ETouchPhase::Stationary: return gesture.Rest();
        case ETouchPhase::Ended: return gesture.Release(false);
        case ETouchPhase::Canceled: return gesture.Release(true);
    }
}

void DispatchWheel(const WheelEvent& a_wheel) {
    Component* wheeled = NearestDragHandler(HitAt(a_wheel.position));
    if (wheeled) dynamic_cast<DragHandler&>(*wheeled).OnWheel(a_wheel.notches);
}

}  // namespace

SceneObject* HitAt(Vec2 a_screenPoint) {
    return HitTest(ToWorld(a_screenPoint));
}

bool TouchBeganOnUI() {
    return PerRun<Gesture>().BeganOnUI();
}

SceneObject* Pressed() {
    return PerRun<Gesture>().Pressed();
}

void Dispatch() {
    // The touch goes first, so a drag that begins in this frame is already known to the handler
    // when the wheel arrives.
    if (const std::optional<Touch> touch = Input::FirstTouch()) DispatchTouch(*touch);
    for (const InputEvent& event : Input::OtherEvents()) {
        if (const auto* wheel = std::get_if<WheelEvent>(&event)) DispatchWheel(*wheel);
    }
}

}  // namespace Engine::PointerRouter
