#pragma once

#include <string>
#include <vector>

#include "engine/render/AtlasRegion.h"

namespace Engine {

class DataNode;
class Fields;

/// A baked picture. It is valid for the whole run; its pixels are read when it is first drawn.
struct Sprite {
    /// The picture baked at one size, a mip: each has half the side of the one before.
    struct Mip {
        std::string file;  ///< Within Sprites/.
        IVec2 size{0};
        mutable AtlasRegion region;
        mutable bool broken = false;  ///< Its file could not be read.

        void Describe(Fields& a_fields);
    };

    std::string address;
    Vec2 size{1};  ///< In art units, which are canvas units.
    Vec2 pivot{0.5f};
    Vec4 border{0};  ///< Left, bottom, right and top, in art units.
    /// Art units across one world unit, whatever the pixels of its files: a sprite renderer without a size of its own
    /// is `size / pixelsPerUnit` world units across, and draws its border at that scale. An image on a canvas, which
    /// measures in art units itself, does not use it.
    float pixelsPerUnit = 100;
    std::vector<Mip> mips;  ///< From the largest to the smallest; never empty.

    bool HasBorder() const { return border != Vec4{0}; }
    /// A rectangle of this size with the pivot at the origin.
    Rect AroundPivot(Vec2 a_size) const { return {-pivot * a_size, (1.0f - pivot) * a_size}; }
    /// The smallest mip that is sharp at this many screen pixels per art unit.
    const Mip& MipFor(float a_pixelsPerArtUnit) const;

    void Describe(Fields& a_fields);
};

/// In data a sprite is its address, "Atlas[Name]"; null or "" is none.
bool ReadData(const DataNode& a_node, const Sprite*& o_sprite);

}  // namespace Engine
