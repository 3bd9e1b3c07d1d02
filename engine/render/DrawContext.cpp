/*
 * Turns sprites, lines and rectangles given in an object's local space into textured quads in
 * pixels for the Batcher. Begin sets the transform, clip and alpha and drops the last crop;
 * SetSpace, MirrorX and Crop then adjust them. Every shape ends in Add, which skips what cannot be
 * seen, trims it to the part that the atlas keeps and marks the region as used. A picture that the
 * atlas does not hold is asked for and left undrawn in the meantime. Pixels count down from the
 * top, while the View counts up from the bottom.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/detail/Atlas.h"
#include "engine/render/detail/Batcher.h"

namespace Engine {
namespace {

/// The whole of a region with its fringe, in shares of its size.
Rect WithFringe(const AtlasRegion& a_region) {
    return {-a_region.fringe, 1.0f + a_region.fringe};
}

// Top left, top right, bottom left, bottom right: Add and its bilinear mix rely on this order.
DrawContext::Corners CornersOf(const Rect& a_rect) {
    return {Vec2{a_rect.min.x, a_rect.max.y}, a_rect.max, a_rect.min, Vec2{a_rect.max.x, a_rect.min.y}};
}

std::uint8_t ToByte(float a_channel) {
    // 1 would give 256 and is clamped to 255; 0.5 gives 128.
    return static_cast<std::uint8_t>(std::clamp(a_channel * 256, 0.0f, 255.0f));
}

}  // namespace

DrawContext::DrawContext(PictureLoader& a_pictures, Atlas& a_atlas, Batcher& a_batcher, const View& a_view)
    : m_pictures(a_pictures),
      m_atlas(a_atlas),
      m_batcher(a_batcher),
      m_worldOrigin(a_view.ToScreen(Vec2{0}).x, a_view.screenSize.y - a_view.ToScreen(Vec2{0}).y),
      m_worldScale(a_view.PixelsPerUnit(), -a_view.PixelsPerUnit()),
      m_picture{Vec2{0}, a_view.screenSize},
      m_lastTexture(a_atlas.FirstPage()) {}

void DrawContext::Begin(const Mat4& a_localToWorld, const Rect& a_clip, float a_alpha) {
    SetSpace(a_localToWorld);
    // The clip is in world units. Its top left corner becomes the minimum, because y turns over on
    // the way to pixels.
    m_clip = m_picture.Intersection(
        {WorldToPixels({a_clip.min.x, a_clip.max.y}), WorldToPixels({a_clip.max.x, a_clip.min.y})});
    m_crop.reset();
    m_alpha = a_alpha;
}

void DrawContext::SetSpace(const Mat4& a_localToWorld) {
    // Each axis is the step in pixels for one local unit, with y already turned over.
    m_xAxis = Vec2{a_localToWorld[0]} * m_worldScale;
    m_yAxis = Vec2{a_localToWorld[1]} * m_worldScale;
    m_origin = WorldToPixels(Vec2{a_localToWorld[3]});
}

void DrawContext::MirrorX(float a_x) {
    // A point x lands where 2 * a_x - x was: mirrored at 3, the point 1 is drawn at 5.
    m_origin += m_xAxis * (2 * a_x);
    m_xAxis = -m_xAxis;
}

void DrawContext::Crop(const Rect& a_kept) {
    // Crops only narrow each other until the next Begin. They are in local units and are applied
    // in the space that is current when a quad is drawn.
    m_crop = m_crop ? m_crop->Intersection(a_kept) : a_kept;
}

float DrawContext::PixelsPerUnit() const {
    // The longer axis counts, so a stretched object gets a picture sharp enough for its larger
    // direction.
    return std::sqrt(std::max(glm::dot(m_xAxis, m_xAxis), glm::dot(m_yAxis, m_yAxis)));
}

bool DrawContext::IsVisible(const Rect& a_place) const {
    const Vec2 size = glm::abs(a_place.Size());
    // The upright box around the turned rectangle: a unit square turned by 45 degrees needs 0.71 +
    // 0.71 = 1.41 each way. It may pass a shape whose box alone touches the clip.
    const Rect bounds =
        Rect::Around(ToPixels(a_place.Center()), glm::abs(m_xAxis) * size.x + glm::abs(m_yAxis) * size.y);
    return !bounds.Intersection(m_clip).IsEmpty();
}

bool DrawContext::Holds(const AtlasRegion& a_region) const {
    return m_atlas.Holds(a_region);
}

void DrawContext::Want(AtlasRegion& o_region, PictureLoader::Drawing a_drawing) {
    m_pictures.Want(o_region, std::move(a_drawing));
}

AtlasRegion DrawContext::RegionOf(const Sprite& a_sprite, float a_scale) {
    const Sprite::Mip& mip = a_sprite.MipFor(a_scale * PixelsPerUnit());
    // The region is returned even so; Add ignores it until the atlas holds it.
    if (!m_atlas.Holds(mip.region)) m_pictures.Want(mip);
    // A window that pops up or a ball that flies shows other mips for a few frames, each time that it does so; the
    // ones that it will show again must not be let go of while the sprite is drawn. The smaller ones together have
    // at most a third of the pixels of the larger.
    for (const Sprite::Mip& other : a_sprite.mips) {
        if (&other != &mip && m_atlas.Holds(other.region)) m_atlas.Use(other.region);
    }
    return mip.region;
}

AtlasRegion DrawContext::White() const {
    // The page used last, so that plain colour need not change the texture between two pictures.
    return m_atlas.White(m_lastTexture);
}

void DrawContext::Quad(const Rect& a_place, const AtlasRegion& a_region, Color a_color, Rect a_part) {
    const Rect kept = m_crop ? a_place.Intersection(*m_crop) : a_place;
    if (kept.IsEmpty()) return;
    if (m_crop) {
        // Cuts the texture in proportion: if a place from 0 to 10 is kept up to 5, a part from 0
        // to 1 ends at 0.5.
        const Vec2 partPerUnit = a_part.Size() / a_place.Size();
        a_part = {a_part.min + (kept.min - a_place.min) * partPerUnit,
                  a_part.min + (kept.max - a_place.min) * partPerUnit};
    }
    const Pixel color = ToPixel(a_color);
    Add(CornersOf(kept), a_region, a_part, color, color);
}

void DrawContext::Quad(const Corners& a_corners, const AtlasRegion& a_region, Color a_topColor, Color a_bottomColor) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = a_corners;
    // Each side moves out by its share of the edge: an edge of 100 with a fringe of 0.05 grows by
    // 5 at both ends.
    const Vec2 right = (topRight - topLeft) * a_region.fringe.x;
    const Vec2 up = (topLeft - bottomLeft) * a_region.fringe.y;
    Add({topLeft - right + up, topRight + right + up, bottomLeft - right - up, bottomRight + right - up}, a_region,
        WithFringe(a_region), ToPixel(a_topColor), ToPixel(a_bottomColor));
}

void DrawContext::DrawSprite(const Sprite& a_sprite, const Rect& a_place, Color a_color) {
    // Comes before RegionOf, so a sprite out of view neither asks for its picture nor keeps it in
    // use.
    if (!IsVisible(a_place)) return;
    const Vec2 scale = a_place.Size() / a_sprite.size;
    const AtlasRegion region = RegionOf(a_sprite, std::max(scale.x, scale.y));
    // Place and texture part grow by the same share, so the picture itself still fills exactly
    // a_place.
    const Vec2 fringe = a_place.Size() * region.fringe;
    Quad({a_place.min - fringe, a_place.max + fringe}, region, a_color, WithFringe(region));
}

void DrawContext::Line(Vec2 a_from, Vec2 a_to, float a_width, Color a_color, const Sprite* a_sprite) {
    // Neither a line without length nor a scale of 0 has a direction or pixel size to divide by.
    if (a_from == a_to || PixelsPerUnit() == 0) return;
    const Vec2 along = glm::normalize(a_to - a_from);
    const Vec2 left{-along.y, along.x};
    const auto strip = [&](float a_top, float a_bottom) {
        return Corners{a_from + left * a_top, a_to + left * a_top, a_from + left * a_bottom, a_to + left * a_bottom};
    };
    if (a_sprite) {
        Quad(strip(a_width / 2, -a_width / 2), RegionOf(*a_sprite, a_width / a_sprite->size.y), a_color, a_color);
        return;
    }
    const float pixel = 1 / PixelsPerUnit();
    const float core = std::max(a_width - pixel, 0.0f) / 2;
    // The outer edge keeps the colour and loses only its alpha, so it does not darken as it fades.
    Quad(strip(core + pixel, core), White(), a_color.WithAlpha(0), a_color);
    Quad(strip(core, -core), White(), a_color, a_color);
    Quad(strip(-core, -core - pixel), White(), a_color, a_color.WithAlpha(0));
}

Vec2 DrawContext::WorldToPixels(Vec2 a_world) const {
    return m_worldOrigin + a_world * m_worldScale;
}

Pixel DrawContext::ToPixel(Color a_color) const {
    return {ToByte(a_color.r), ToByte(a_color.g), ToByte(a_color.b), ToByte(a_color.a * m_alpha)};
}

void DrawContext::Add(const Corners& a_corners, const AtlasRegion& a_region, const Rect& a_part, Pixel a_top,
                      Pixel a_bottom) {
    // One clear edge is not enough to skip a quad, as the fades of Line have one.
    if (!m_atlas.Holds(a_region) || (a_top.back() == 0 && a_bottom.back() == 0)) return;
    // Beyond the part that the atlas keeps, the bitmap is clear and the page holds other pictures.
    const Rect part = a_part.Intersection({a_region.kept.min - a_region.fringe, a_region.kept.max + a_region.fringe});
    if (part.IsEmpty()) return;
    Corners corners = a_corners;
    if (part != a_part) {
        // Where the remaining part lies within the quad, from 0 to 1: if the atlas keeps 0.25 to
        // 0.75 of a whole bitmap, the quad shrinks to its middle half.
        const Rect share{(part.min - a_part.min) / a_part.Size(), (part.max - a_part.min) / a_part.Size()};
        const auto at = [&](Vec2 a_at) {
            // Mixes along the bottom and the top edge, then between them, so turned quads are
            // trimmed correctly too.
            return glm::mix(glm::mix(a_corners[2], a_corners[3], a_at.x), glm::mix(a_corners[0], a_corners[1], a_at.x),
                            a_at.y);
        };
        corners = CornersOf(share);
        for (Vec2& corner : corners) corner = at(corner);
        const auto colorAt = [&](float a_height) {
            Pixel color;
            for (std::size_t i = 0; i < color.size(); ++i) {
                color[i] = static_cast<std::uint8_t>(std::lround(std::lerp<float>(a_bottom[i], a_top[i], a_height)));
            }
            return color;
        };
        // The colours are taken at the new edges, so a gradient keeps its slope instead of being
        // squeezed into the smaller quad.
        a_top = colorAt(share.max.y);
        a_bottom = colorAt(share.min.y);
    }
    // Reached only by quads that are really drawn.
    m_atlas.Use(a_region);
    const Corners uv = CornersOf({a_region.At(part.min), a_region.At(part.max)});
    m_batcher.AddQuad(a_region.texture,
                      {Vertex{ToPixels(corners[0]), a_top, uv[0]}, Vertex{ToPixels(corners[1]), a_top, uv[1]},
                       Vertex{ToPixels(corners[2]), a_bottom, uv[2]}, Vertex{ToPixels(corners[3]), a_bottom, uv[3]}},
                      m_clip);
    // White picks its page from this.
    m_lastTexture = a_region.texture;
}

}  // namespace Engine
