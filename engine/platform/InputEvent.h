#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace Engine {

enum class ETouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger went down, moved or lifted, at a screen point.
struct TouchEvent {
    std::int64_t finger = 0;
    ETouchPhase phase = ETouchPhase::Began;
    Vec2 position{0};
};

/// The wheel turned over a screen point; positive notches scroll toward the top.
struct WheelEvent {
    float notches = 0;
    Vec2 position{0};
};

/// Text was typed, or the input method's unfinished text changed.
struct TextEvent {
    std::string text;
    bool composing = false;
};

enum class EKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// An editing key went down or repeated.
struct KeyEvent {
    EKey key = EKey::Enter;
};

using InputEvent = std::variant<TouchEvent, WheelEvent, TextEvent, KeyEvent>;

}  // namespace Engine
