/*
 * Draws a sprite or a plain quad in the rectangle that Place finds. Mirroring and cropping are set
 * on the context first, so they hold for whichever way of drawing is chosen after them.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/render/DrawContext.h"
#include "engine/render/internal/SpriteShapes.h"

namespace Engine {

ENGINE_COMPONENT(Image);

void Image::Draw(DrawContext& a_context) {
    if (Alpha() <= 0 || (!m_sprite && m_hideWithoutSprite)) return;
    const Rect place = Place();
    if (m_flipX) a_context.MirrorX(place.Center().x);
    // Cuts from the right edge: at a fill of 0.25 a place 200 wide loses 150.
    if (m_fillAmount < 1) a_context.Crop({place.min, place.max - Vec2{place.Size().x * (1 - m_fillAmount), 0}});

    if (!m_sprite) {
        a_context.Quad(place, a_context.White(), GetColor());
    } else if (m_tiled) {
        // Tiling goes before slicing, and a kept aspect rules slicing out, so a bordered sprite is
        // then scaled as a whole.
        DrawTiled(a_context, *m_sprite, place, m_spriteScale, GetColor());
    } else if (m_sprite->HasBorder() && !m_keepAspect) {
        DrawSliced(a_context, *m_sprite, place, m_spriteScale, GetColor());
    } else {
        a_context.DrawSprite(*m_sprite, place, GetColor());
    }
}

void Image::Describe(Fields& a_fields) {
    Graphic::Describe(a_fields);
    a_fields.Optional("sprite", m_sprite);
    a_fields.Optional("keepAspect", m_keepAspect);
    a_fields.Optional("tiled", m_tiled);
    a_fields.Optional("flipX", m_flipX);
    a_fields.Optional("hideWithoutSprite", m_hideWithoutSprite);
    a_fields.Optional("spriteScale", m_spriteScale);
    a_fields.Optional("fillAmount", m_fillAmount);
}

Rect Image::Place() const {
    const Rect rect = Object().LocalRect();
    if (!m_keepAspect || !m_sprite) return rect;
    const Vec2 scale = rect.Size() / m_sprite->size;
    // The smaller ratio lets both sides fit: a 100 by 50 sprite in a 200 by 200 rectangle has
    // ratios 2 and 4, and is shown at 200 by 100.
    return Rect::Around(rect.Center(), m_sprite->size * std::min(scale.x, scale.y));
}

}  // namespace Engine
