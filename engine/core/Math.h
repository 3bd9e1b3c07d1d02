/*
 * Gives the engine its own names for glm's types, and small value types for rectangles, rays and
 * colours. It is plain arithmetic without shared state.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The constructor takes w first, so this is the identity.
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The rotation by these degrees about z, then x, then y.
inline Quat FromEuler(Vec3 a_degrees) {
    const Vec3 angles = glm::radians(a_degrees);
    // In a quaternion product the rightmost factor acts first.
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

/// An axis-aligned rectangle; y grows upward.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 a_center, Vec2 a_size) { return {a_center - a_size / 2.0f, a_center + a_size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 a_point) const {
        // Edges count as inside, so a point on the border between two touching rectangles lies in
        // both.
        return a_point.x >= min.x && a_point.x <= max.x && a_point.y >= min.y && a_point.y <= max.y;
    }
    // Rectangles that lie apart give a min above the max: on one axis, 0 to 1 with 2 to 3 gives
    // min 2 and max 1, which IsEmpty reports as empty.
    Rect Intersection(const Rect& a_other) const { return {glm::max(min, a_other.min), glm::min(max, a_other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A half-line in the world.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// A colour with straight alpha, each channel from 0 to 1; white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float a_alpha) const { return {r, g, b, a_alpha}; }
    constexpr Color operator*(Color a_tint) const { return {r * a_tint.r, g * a_tint.g, b * a_tint.b, a * a_tint.a}; }

    bool operator==(const Color&) const = default;
};

// The share is not clamped: from 0.2 to 0.6, a share of 0.25 gives 0.3, and one of 2 gives 1.0.
inline Color Mix(Color a_from, Color a_to, float a_share) {
    return {glm::mix(a_from.r, a_to.r, a_share), glm::mix(a_from.g, a_to.g, a_share),
            glm::mix(a_from.b, a_to.b, a_share), glm::mix(a_from.a, a_to.a, a_share)};
}

}  // namespace Engine
