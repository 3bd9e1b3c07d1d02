/*
 * Converts between world, screen and canvas positions, picks random points and works with
 * directions in the plane. Angles are in degrees at the interface and in radians only inside the
 * trigonometric calls.
 */
#include "toolkit/Scripts/Utils/Helpers/Space.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Tavrik::ExtensionMethods {

using namespace Engine;

bool IsOnScreen(const Camera& a_camera, Vec3 a_worldPos, float a_widthOffset, float a_heightOffset) {
    const Vec3 point = a_camera.WorldToScreen(a_worldPos);
    const Vec2 size = Screen::Size();
    return point.x > -a_widthOffset && point.x < size.x + a_widthOffset && point.y > -a_heightOffset &&
           point.y < size.y + a_heightOffset;
}

// Moving the origin to the middle before scaling puts the viewport point (1, 0.5) at (400, 0) on a
// canvas of 800 by 600. Without a main camera the result is the centre.
Vec2 WorldToCanvasCoords(Vec3 a_pos, Vec2 a_canvasSize) {
    const Camera* camera = Camera::Main();
    return camera ? (Vec2{camera->WorldToViewport(a_pos)} - 0.5f) * a_canvasSize : Vec2{0};
}

Vec2 RandomPointInsideCollider(const Collider& a_collider) {
    const Rect box = a_collider.Bounds();
    return {Engine::Random::Range(box.min.x, box.max.x), Engine::Random::Range(box.min.y, box.max.y)};
}

Vec3 NearInCircleRaidus(Vec3 a_initialPos, float a_radius) {
    return a_initialPos + Vec3{Engine::Random::InsideUnitCircle() * a_radius, 0};
}

Vec2 Rotate(Vec2 a_vec, float a_degrees) {
    const float sine = std::sin(glm::radians(a_degrees));
    const float cosine = std::cos(glm::radians(a_degrees));
    return {a_vec.x * cosine - a_vec.y * sine, a_vec.x * sine + a_vec.y * cosine};
}

// The swapped arguments of `atan2` measure from the y axis, clockwise. The vector (-1, 0) first
// gives -90, and the full turn makes it 270.
float Angle(Vec2 a_vec) {
    constexpr float kFullTurn = 360;
    const float degrees = glm::degrees(std::atan2(a_vec.x, a_vec.y));
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

}  // namespace Tavrik::ExtensionMethods
