#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Tavrik::ExtensionMethods {

/// Strictly inside the screen, widened on every side by the offsets in pixels.
bool IsOnScreen(const Engine::Camera& a_camera, Engine::Vec3 a_worldPos, float a_widthOffset = 0,
                float a_heightOffset = 0);
/// Where the main camera shows the point, from the centre of a canvas of that size.
Engine::Vec2 WorldToCanvasCoords(Engine::Vec3 a_pos, Engine::Vec2 a_canvasSize);

/// Inside its bounding box, which may be outside its shape.
Engine::Vec2 RandomPointInsideCollider(const Engine::Collider& a_collider);
/// A random point of the disc around the position, at the same z.
Engine::Vec3 NearInCircleRaidus(Engine::Vec3 a_initialPos, float a_radius);

/// Counter-clockwise.
Engine::Vec2 Rotate(Engine::Vec2 a_vec, float a_degrees);
/// The bearing in degrees: 0 is up and 90 is to the right.
float Angle(Engine::Vec2 a_vec);

}  // namespace Tavrik::ExtensionMethods
