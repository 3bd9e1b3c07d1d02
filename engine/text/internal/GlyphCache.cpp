#include "engine/text/internal/GlyphCache.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/render/DrawContext.h"

namespace Engine::GlyphCache {
namespace {

constexpr std::array kRasterSizes{16, 23, 32, 45, 64, 90, 128, 181, 256};
/// Filtering blurs a picture that is shown at its own size between pixels, but not one that is reduced by 1.4 to 2.
constexpr float kOversampling = 1.41f;
/// Larger text looks sharp as it is, and atlas room grows with the square of the size.
constexpr float kLargestOversampled = 90;

struct KeyHash {
    std::size_t operator()(const GlyphKey& a_key) const noexcept {
        const std::size_t size = a_key.pixelsPerEm * 2 + (a_key.grow > 0 ? 1 : 0);
        return a_key.id * (kRasterSizes.back() * 2 + 2) + size;
    }
};

struct Entry {
    StoredGlyph glyph;
    bool rasterised = false;
};

struct Glyphs {
    std::unordered_map<GlyphKey, Entry, KeyHash> stored;  ///< Its entries stay in place.
};

}  // namespace

int RasterSizeFor(float a_pixelsPerEm) {
    const float wanted = std::max(a_pixelsPerEm, std::min(a_pixelsPerEm * kOversampling, kLargestOversampled));
    const auto size =
        std::ranges::find_if(kRasterSizes, [&](int a_size) { return static_cast<float>(a_size) >= wanted; });
    return size == kRasterSizes.end() ? kRasterSizes.back() : *size;
}

const StoredGlyph& Get(DrawContext& a_context, const GlyphKey& a_key) {
    Entry& entry = PerRun<Glyphs>().stored[a_key];
    const StoredGlyph& glyph = entry.glyph;
    if (entry.rasterised && (glyph.bounds.IsEmpty() || a_context.Holds(glyph.region))) return glyph;

    // Rasterised after the painting, on the reader threads; nothing reads the entry meanwhile.
    const FontFace* face = Fonts::Find(a_key.face);
    if (!face) return glyph;
    a_context.Want(entry.glyph.region, [face, a_key, &entry]() -> std::optional<Bitmap> {
        GlyphPicture picture = face->Rasterise(a_key.id, a_key.pixelsPerEm, a_key.grow);
        entry.glyph.bounds = picture.bounds;
        entry.rasterised = true;
        if (picture.bounds.IsEmpty()) return std::nullopt;
        return std::move(picture.bitmap);
    });
    return glyph;
}

}  // namespace Engine::GlyphCache
