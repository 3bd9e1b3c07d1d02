#pragma once

#include <cstdint>
#include <string_view>

#include "engine/physics/Collider.h"

/// Queries see the objects where they are now, not where the last step left them.
namespace Engine::Physics {

/// Bit n stands for layer n.
using Mask = std::uint32_t;

inline constexpr Mask kAllLayers = ~Mask{0};

/// An unknown name is an error, and matches nothing.
Mask LayerMask(std::string_view a_layer);

/// Of several colliders at the point, the one with the nearest centre; of equals, the one enabled first.
Collider* OverlapPoint(Vec2 a_point, Mask a_mask = kAllLayers);
/// The first object whose collider the ray meets; a collider lies flat at its object's z.
SceneObject* Raycast(const Ray& a_ray);

/// From now on the two neither stop nor trigger each other.
void IgnoreCollision(Collider& a_first, Collider& a_second);

/// For the frame loop: moves the bodies by the frame's game time, then raises the triggers.
void Step();

}  // namespace Engine::Physics
