#pragma once

#include <vector>

#include "engine/render/SortedDrawable.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a line through points in world space.
///
/// Fields: `points`, `width` (world units, 0.1), `color`, `sprite` (stretched along each piece, its left end first),
/// `sortingLayer`, `order`.
class LineRenderer final : public SortedDrawable {
public:
    void SetPoints(std::vector<Vec3> a_points) { m_points = std::move(a_points); }

    void Draw(DrawContext& a_context) override;
    void Describe(Fields& a_fields) override;

private:
    std::vector<Vec3> m_points;
    float m_width = 0.1f;
    const Sprite* m_sprite = nullptr;
};

}  // namespace Engine
