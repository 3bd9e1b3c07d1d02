/*
 * Tests boxes and circles against points and each other, with Box2D for the turned cases.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_collision.h>

#include "engine/physics/detail/Box2dShape.h"

namespace Engine {

bool Shape::Contains(Vec2 a_point) const {
    if (IsEmpty()) return false;
    if (isCircle) return glm::distance(a_point, center) <= halfSize.x;
    // Turns the point back into the box's own axes, where a plain rectangle test will do.
    const b2Vec2 local = b2MulT(b2Rot{radians}, ToBox2d(a_point - center));
    return Rect{-halfSize, halfSize}.Contains({local.x, local.y});
}

bool Shape::Overlaps(const Shape& a_other) const {
    if (IsEmpty() || a_other.IsEmpty() || Bounds().Intersection(a_other.Bounds()).IsEmpty()) return false;
    // Both shapes are already placed relative to this centre, so neither needs a further
    // transform.
    const b2Transform inPlace{{0, 0}, b2Rot{0}};
    return b2TestOverlap(ToBox2d(*this, center).get(), 0, ToBox2d(a_other, center).get(), 0, inPlace, inPlace);
}

Rect Shape::Bounds() const {
    const Vec2 axis = glm::abs(Vec2{std::cos(radians), std::sin(radians)});
    // A box with half size (2, 1) at a quarter turn reaches (1, 2).
    const Vec2 reach{glm::dot(axis, halfSize), axis.y * halfSize.x + axis.x * halfSize.y};
    return {center - reach, center + reach};
}

}  // namespace Engine
