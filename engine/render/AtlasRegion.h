#pragma once

#include <cstdint>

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
    std::uint32_t id = 0;  ///< Which storing of a bitmap it comes from; 0 is none.
    int slot = -1;         ///< Where the atlas keeps what it knows of it; none for plain white.

    /// The texture coordinates of a point given in shares of the bitmap, from its bottom left corner.
    Vec2 At(Vec2 a_share) const { return bottomLeft + (topRight - bottomLeft) * a_share; }
};

}  // namespace Engine
