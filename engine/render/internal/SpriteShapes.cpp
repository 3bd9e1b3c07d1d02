/*
 * Fills a rectangle with one sprite, either as a three by three grid that protects the borders or
 * as repeated tiles. Both functions drop a place that is not visible before doing any work. They
 * then ask the context for the atlas region at the scale to be drawn and send it one quad per
 * cell.
 */
#include "engine/render/internal/SpriteShapes.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace Engine {

void DrawSliced(DrawContext& a_context, const Sprite& a_sprite, const Rect& a_place, float a_scale, Color a_color) {
    if (a_place.IsEmpty() || !a_context.IsVisible(a_place)) return;
    const Vec2 low{a_sprite.border[0], a_sprite.border[1]};
    const Vec2 high{a_sprite.border[2], a_sprite.border[3]};
    const Vec2 borders = low + high;
    const Vec2 room = a_place.Size();

    // A low bar keeps its round ends; a bar that runs empty is only squeezed.
    Vec2 scale{a_scale};
    // Height comes first and shrinks both axes alike; width is then tested at that smaller scale
    // and squeezes x alone. Borders of 20 by 20 at scale 1 give 0.5 on both axes in a place 100 by
    // 10, but 0.25 for x in one 5 by 10.
    if (borders.y * scale.y > room.y) scale = Vec2{room.y / borders.y};
    if (borders.x * scale.x > room.x) scale.x = room.x / borders.x;

    const AtlasRegion region = a_context.RegionOf(a_sprite, scale.y);
    const std::array places{a_place.min, a_place.min + low * scale, a_place.max - high * scale, a_place.max};
    const std::array parts{Vec2{0}, low / a_sprite.size, 1.0f - high / a_sprite.size, Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            a_context.Quad({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}}, region, a_color,
                           {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

void DrawTiled(DrawContext& a_context, const Sprite& a_sprite, const Rect& a_place, float a_scale, Color a_color) {
    if (a_scale <= 0 || !a_context.IsVisible(a_place)) return;
    const Vec2 tile = a_sprite.size * a_scale;
    // More tiles than this are a slip in the data, and the frame would never end.
    constexpr float kMostTilesInARow = 256;
    // Rounding up covers the whole place: a width of 100 with tiles of 40 gives 3, the last ending
    // at 120, hence the crop below.
    const Vec2 tiles = glm::ceil(a_place.Size() / tile);
    // Tested while still floats, because a value beyond the range of an int has no defined
    // conversion.
    if (!Rect{Vec2{0}, Vec2{kMostTilesInARow}}.Contains(tiles)) return;
    const IVec2 count{tiles};
    const AtlasRegion region = a_context.RegionOf(a_sprite, a_scale);
    a_context.Crop(a_place);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            a_context.Quad({a_place.min + tile * Vec2{x, y}, a_place.min + tile * Vec2{x + 1, y + 1}}, region, a_color);
        }
    }
}

}  // namespace Engine
