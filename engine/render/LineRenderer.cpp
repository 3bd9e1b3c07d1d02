/*
 * Draws a separate straight piece between each two neighbouring points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawContext.h"

namespace Engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Draw(DrawContext& a_context) {
    // The points are in world space already, so the object's own transform must not move them.
    a_context.SetSpace(Mat4{1});
    // With fewer than two points nothing is drawn.
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        a_context.Line(Vec2{m_points[i - 1]}, Vec2{m_points[i]}, m_width, GetColor(), m_sprite);
    }
}

void LineRenderer::Describe(Fields& a_fields) {
    SortedDrawable::Describe(a_fields);
    a_fields.Optional("points", m_points);
    a_fields.Optional("width", m_width);
    a_fields.Optional("sprite", m_sprite);
}

}  // namespace Engine
