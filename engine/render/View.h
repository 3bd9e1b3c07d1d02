#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The part of the world that the screen shows.
struct View {
    Vec2 center{0};
    float halfHeight = 5;
    Vec2 screenSize{1};

    float PixelsPerUnit() const { return screenSize.y / (2 * halfHeight); }
    Vec2 ToScreen(Vec2 a_world) const { return (a_world - center) * PixelsPerUnit() + screenSize / 2.0f; }
    Vec2 ToWorld(Vec2 a_screen) const { return (a_screen - screenSize / 2.0f) / PixelsPerUnit() + center; }

    bool operator==(const View&) const = default;
};

}  // namespace Engine
