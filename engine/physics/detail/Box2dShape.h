#pragma once

#include <memory>

#include <box2d/b2_shape.h>

#include "engine/physics/Shape.h"

namespace Engine {

inline b2Vec2 ToBox2d(Vec2 a_vector) {
    return {a_vector.x, a_vector.y};
}

/// The shape as seen from a point of the world.
std::unique_ptr<b2Shape> ToBox2d(const Shape& a_shape, Vec2 a_origin);

}  // namespace Engine
