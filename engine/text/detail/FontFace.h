#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Display.h"

namespace Engine {

using GlyphId = std::uint32_t;
/// What a face gives for a character that it does not have.
inline constexpr GlyphId kMissingGlyph = 0;

/// A glyph as a face sets it. Lengths are in ems.
struct FaceGlyph {
    GlyphId id = kMissingGlyph;
    size_t character = 0;  ///< Index of the first character of its cluster.
    float advance = 0;
    Vec2 offset{0};
};

/// A glyph's coverage as a white picture.
struct GlyphPicture {
    Bitmap bitmap;
    Rect bounds;  ///< Where the picture lies around the pen, in ems.
};

/// One face of a memory-mapped font file: it shapes characters and draws glyphs.
class FontFace {
public:
    /// Null when the file is not a font with such a face.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& a_file, int a_index);
    ~FontFace();

    bool Has(char32_t a_character) const;
    /// Shapes the characters from `a_begin` up to `a_end`, which must be of one script. The glyphs last until the face
    /// shapes again.
    std::span<const FaceGlyph> Shape(std::u32string_view a_text, size_t a_begin, size_t a_end,
                                     std::string_view a_language) const;
    /// The glyph, grown on every side by `a_grow` ems. The picture is empty for a glyph without ink. Threads may call
    /// it at once; each that does costs the face another copy of FreeType's state.
    GlyphPicture Rasterise(GlyphId a_glyph, int a_pixelsPerEm, float a_grow) const;

private:
    struct Handles;

    explicit FontFace(std::unique_ptr<Handles> a_handles);

    std::unique_ptr<Handles> m_handles;
};

}  // namespace Engine
