#pragma once

#include <array>
#include <optional>

#include "engine/render/AtlasRegion.h"
#include "engine/render/View.h"
#include "engine/render/detail/PictureLoader.h"

namespace Engine {

class Atlas;
class Batcher;

/// What a drawable draws with. Places are in its object's local space; clipping and group alpha are taken care of.
class DrawContext {
public:
    /// Top left, top right, bottom left, bottom right.
    using Corners = std::array<Vec2, 4>;

    DrawContext(PictureLoader& a_pictures, Atlas& a_atlas, Batcher& a_batcher, const View& a_view);

    /// Starts on the next drawable. The clip is in world space.
    void Begin(const Mat4& a_localToWorld, const Rect& a_clip, float a_alpha);
    /// Takes the places that follow in another space.
    void SetSpace(const Mat4& a_localToWorld);
    /// Mirrors what follows about the vertical line through `a_x`.
    void MirrorX(float a_x);
    /// Leaves out whatever the upright quads that follow have outside this rectangle.
    void Crop(const Rect& a_kept);

    /// Screen pixels per local unit, along the axis that is stretched more.
    float PixelsPerUnit() const;
    /// What every colour's alpha is multiplied by.
    float GroupAlpha() const { return m_alpha; }
    /// False when nothing of it would show.
    bool IsVisible(const Rect& a_place) const;

    /// False for a new region and for one that the atlas has let go: store its bitmap again.
    bool Holds(const AtlasRegion& a_region) const;
    /// Has a picture drawn for the region after this painting, as the sprites that it misses are loaded, and the
    /// frame painted again. The region must last until then.
    void Want(AtlasRegion& o_region, PictureLoader::Drawing a_drawing);
    /// The mip of a sprite that suits this many local units per art unit. One that the atlas does not hold yet
    /// is loaded after this painting, and the frame is painted again.
    AtlasRegion RegionOf(const Sprite& a_sprite, float a_scale);
    /// For plain colour.
    AtlasRegion White() const;

    /// An upright quad that shows `a_part` of the region, given in shares from its bottom left corner.
    void Quad(const Rect& a_place, const AtlasRegion& a_region, Color a_color, Rect a_part = {Vec2{0}, Vec2{1}});
    void Quad(const Corners& a_corners, const AtlasRegion& a_region, Color a_topColor, Color a_bottomColor);
    /// A sprite stretched over a place.
    void DrawSprite(const Sprite& a_sprite, const Rect& a_place, Color a_color);
    /// A straight line with smooth sides, or a sprite stretched along it.
    void Line(Vec2 a_from, Vec2 a_to, float a_width, Color a_color, const Sprite* a_sprite = nullptr);

private:
    Vec2 ToPixels(Vec2 a_local) const { return m_origin + m_xAxis * a_local.x + m_yAxis * a_local.y; }
    Vec2 WorldToPixels(Vec2 a_world) const;
    Pixel ToPixel(Color a_color) const;
    void Add(const Corners& a_corners, const AtlasRegion& a_region, const Rect& a_part, Pixel a_top, Pixel a_bottom);

    PictureLoader& m_pictures;
    Atlas& m_atlas;
    Batcher& m_batcher;
    Vec2 m_worldOrigin;  ///< In pixels from the picture's top left corner, like the axes and the clip.
    Vec2 m_worldScale;
    Rect m_picture;
    TextureId m_lastTexture;

    Vec2 m_origin{0};
    Vec2 m_xAxis{0};
    Vec2 m_yAxis{0};
    Rect m_clip;
    std::optional<Rect> m_crop;
    float m_alpha = 1;
};

}  // namespace Engine
