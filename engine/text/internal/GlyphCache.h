#pragma once

#include "engine/render/AtlasRegion.h"
#include "engine/text/detail/Fonts.h"

namespace Engine {

class DrawContext;

/// Which picture of which glyph.
struct GlyphKey {
    EFace face = EFace::Main;
    GlyphId id = kMissingGlyph;
    int pixelsPerEm = 0;
    float grow = 0;  ///< Ems of outline around it.

    bool operator==(const GlyphKey&) const = default;
};

/// A glyph's picture in the atlas.
struct StoredGlyph {
    AtlasRegion region;
    Rect bounds;  ///< Around the pen, in ems; empty for a glyph without ink.
};

/// The run's glyph pictures, each rasterised when it is first drawn. A painting that meets new glyphs draws them once
/// it is over, and the frame is painted again.
namespace GlyphCache {

/// The size to rasterise at for an em of this many pixels on screen. There are few, so that scaling text costs little.
int RasterSizeFor(float a_pixelsPerEm);
const StoredGlyph& Get(DrawContext& a_context, const GlyphKey& a_key);

}  // namespace GlyphCache
}  // namespace Engine
