/*
 * Draws a sprite around its pivot as tiles, slices or one plain picture, coloured by the
 * drawable's colour times the material's tint.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawContext.h"
#include "engine/render/internal/SpriteShapes.h"

namespace Engine {

ENGINE_COMPONENT(SpriteRenderer);

Vec2 SpriteRenderer::Size() const {
    // Without a set size, 200 by 100 art units at 100 per unit make 2 by 1.
    return m_size.value_or(m_sprite ? m_sprite->size / m_sprite->pixelsPerUnit : Vec2{0});
}

void SpriteRenderer::Draw(DrawContext& a_context) {
    if (!m_sprite) return;
    // AroundPivot puts the pivot at x = 0, so mirroring there keeps it in place.
    if (m_flipX) a_context.MirrorX(0);
    const Rect place = m_sprite->AroundPivot(Size());
    const Color color = GetColor() * m_material.tint;
    const float scale = 1 / m_sprite->pixelsPerUnit;
    if (m_tiled) {
        DrawTiled(a_context, *m_sprite, place, scale, color);
    } else if (m_size && m_sprite->HasBorder()) {
        // At the sprite's own size the slices would look like the plain picture, so only a set
        // size needs them.
        DrawSliced(a_context, *m_sprite, place, scale, color);
    } else {
        a_context.DrawSprite(*m_sprite, place, color);
    }
}

void SpriteRenderer::Describe(Fields& a_fields) {
    SortedDrawable::Describe(a_fields);
    a_fields.Optional("sprite", m_sprite);
    a_fields.Optional("material", m_material);
    a_fields.Optional("size", m_size);
    a_fields.Optional("flipX", m_flipX);
    a_fields.Optional("tiled", m_tiled);
}

}  // namespace Engine
