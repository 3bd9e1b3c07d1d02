#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A box or a circle in the plane of the world.
struct Shape {
    static Shape Box(Vec2 a_center, Vec2 a_size, float a_radians) {
        return {a_center, a_size / 2.0f, a_radians, false};
    }
    static Shape Circle(Vec2 a_center, float a_radius) { return {a_center, Vec2{a_radius}, 0, true}; }

    bool IsEmpty() const { return halfSize.x <= 0 || halfSize.y <= 0; }
    bool Contains(Vec2 a_point) const;
    bool Overlaps(const Shape& a_other) const;
    Rect Bounds() const;

    Vec2 center{0};
    Vec2 halfSize{0};
    float radians = 0;
    bool isCircle = false;
};

}  // namespace Engine
