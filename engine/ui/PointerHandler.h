#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The finger, as a handler is told of it.
struct PointerEvent {
    Vec2 position{0};       ///< A screen point.
    bool dragging = false;  ///< A drag handler has taken the touch over.
};

/// For a component that answers presses. A press goes from what it hits up to the nearest object with a control or a
/// handler, and there to every enabled handler. Something must catch it first: a control or a touchable graphic.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger left the object while still down.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Follows every press, wherever and however the touch ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the release when that was over the object and the touch was no drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For a component that is dragged or wheeled. The nearest one above what was hit is told, also through a button.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A press that may become a drag.
    virtual void OnGrab() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame of the drag, also when the finger rests.
    virtual void OnDrag(const PointerEvent&) {}
    /// Follows every `OnGrab`.
    virtual void OnLetGo() {}
    /// Positive notches scroll toward the top.
    virtual void OnWheel(float /*a_notches*/) {}
};

}  // namespace Engine
