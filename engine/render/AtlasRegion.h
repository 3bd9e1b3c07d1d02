#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Display.h"

namespace Engine {

/// Where a bitmap lies in the atlas. Its owner keeps it, and stores the bitmap again once the atlas has let it go.
struct AtlasRegion {
    TextureId texture = 0;
    Vec2 bottomLeft{0};  ///< Texture coordinates of the whole bitmap, even where the atlas keeps only a part of it.
    Vec2 topRight{0};
    /// The part of the bitmap that the atlas keeps, in shares from its bottom left corner; it is clear everywhere else.
    Rect kept{Vec2{0}, Vec2{1}};
    /// How far past its sides a cut-out shape fades away, in shares of its size. Triangles have no smooth edges.
    Vec2 fringe{0};
    int generation = 0;  ///< Which filling of the atlas it belongs to; 0 is none.

    /// The texture coordinates of a point given in shares of the bitmap, from its bottom left corner.
    Vec2 At(Vec2 a_share) const { return bottomLeft + (topRight - bottomLeft) * a_share; }
};

}  // namespace Engine
