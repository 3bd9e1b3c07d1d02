#pragma once

#include <optional>
#include <span>

#include "engine/platform/InputEvent.h"

namespace Engine {

/// What the finger does in this frame, and at which screen point.
struct Touch {
    ETouchPhase phase = ETouchPhase::Began;
    Vec2 position{0};

    bool IsOver() const { return phase == ETouchPhase::Ended || phase == ETouchPhase::Canceled; }
};

/// The input of the current frame. One finger is followed at a time; any that lands meanwhile is ignored.
/// A touch shows one phase a frame, so the quickest flick still begins, moves to its last point and ends. A touch that
/// lands while the press of the one before still waits to be shown is ignored too, so that none is shown long after it.
namespace Input {

std::optional<Touch> FirstTouch();
/// Where the finger is, or was last.
Vec2 PointerPosition();
/// This frame's wheel, text and key events, in order.
std::span<const InputEvent> OtherEvents();

void BeginFrame(std::span<const InputEvent> a_events);
/// Drops what is not yet delivered; a finger that is down shows as cancelled in the next frame.
void CancelTouch();

}  // namespace Input
}  // namespace Engine
