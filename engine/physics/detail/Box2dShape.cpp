/*
 * Builds Box2D shapes with the offset from the origin, and a box's angle, baked in. This lets
 * bodies stay unturned at their object's position.
 */
#include "engine/physics/detail/Box2dShape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

std::unique_ptr<b2Shape> ToBox2d(const Shape& a_shape, Vec2 a_origin) {
    const b2Vec2 center = ToBox2d(a_shape.center - a_origin);
    if (a_shape.isCircle) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = center;
        // Shape::Circle stores the radius in both halves of the size, so either would do.
        circle->m_radius = a_shape.halfSize.x;
        return circle;
    }
    const Vec2 halfSize = glm::max(a_shape.halfSize, b2_linearSlop);  // Box2D cannot weigh anything thinner.
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(halfSize.x, halfSize.y, center, a_shape.radians);
    return box;
}

}  // namespace Engine
