#include "engine/text/GlyphCache.h"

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

struct Glyphs {
    std::unordered_map<GlyphKey, StoredGlyph, KeyHash> stored;
};

}  // namespace

int RasterSizeFor(float a_pixelsPerEm) {
    const float wanted = std::max(a_pixelsPerEm, std::min(a_pixelsPerEm * kOversampling, kLargestOversampled));
    const auto size =
        std::ranges::find_if(kRasterSizes, [&](int a_size) { return static_cast<float>(a_size) >= wanted; });
    return size == kRasterSizes.end() ? kRasterSizes.back() : *size;
}

const StoredGlyph& Get(DrawContext& a_context, const GlyphKey& a_key) {
    const auto [entry, isNew] = PerRun<Glyphs>().stored.try_emplace(a_key);
    StoredGlyph& glyph = entry->second;
    if (!isNew && (glyph.bounds.IsEmpty() || a_context.Holds(glyph.region))) return glyph;

    if (const FontFace* face = Fonts::Find(a_key.face)) {
        const GlyphPicture picture = face->Rasterise(a_key.id, a_key.pixelsPerEm, a_key.grow);
        glyph.bounds = picture.bounds;
        if (!picture.bounds.IsEmpty()) glyph.region = a_context.Store(picture.bitmap);
    }
    return glyph;
}

}  // namespace Engine::GlyphCache
