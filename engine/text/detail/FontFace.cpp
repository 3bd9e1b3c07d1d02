/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading the same bytes of one
 * font file. Shaping uses a single font and a single result buffer without a lock, so one thread
 * at a time may shape with a face. Drawing borrows a FreeType state from a locked pool and returns
 * it afterwards, so several threads can draw at once. Glyphs are drawn in steps, load, optional
 * growth, render, copy, and a failure in any of them ends in an empty picture.
 */
#include "engine/text/detail/FontFace.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace Engine {
namespace {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* a_handle) const { Release(a_handle); }
};

/// Owns a handle of a C library.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;
using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

/// FreeType measures in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;
/// Optional ligatures would leave the caret no place between their letters.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
/// Clear pixels around a picture, so that filtering fades its edge out instead of cutting it off.
constexpr int kMargin = 1;

/// Runs a FreeType operation that puts a new glyph in the place of the one it is given.
template <typename Operation>
OwnedGlyph Derive(FT_Glyph a_source, Operation a_operation) {
    // The operation overwrites the local pointer only, so the source still belongs to the caller.
    // A null source gives null, which lets a failed step pass through the next one.
    return OwnedGlyph{a_source && a_operation(&a_source) == FT_Err_Ok ? a_source : nullptr};
}

/// Turns the holes of a glyph, as in "o", into ink. An outline would leave mere pinpricks of them.
void FillCounters(FT_Outline& o_outline) {
    // The orientation follows from the signed area of the whole outline, where ink outweighs
    // holes. A contour that winds the other way is therefore a hole.
    const FT_Orientation ink = FT_Outline_Get_Orientation(&o_outline);
    int first = 0;
    for (const auto last : std::span(o_outline.contours, o_outline.n_contours)) {
        // `contours` holds the index of each contour's last point, while the view below starts at
        // `first`. With ends 3 and 7, the second contour has `first` 4, `end` 3 and four points.
        auto end = last;
        end -= first;
        FT_Outline contour{
            .n_contours = 1, .points = o_outline.points + first, .tags = o_outline.tags + first, .contours = &end};
        contour.n_points = end + 1;
        if (FT_Outline_Get_Orientation(&contour) != ink) {
            // The first point stays first: a contour must not start with a control point.
            std::reverse(contour.points + 1, contour.points + contour.n_points);
            // Tags tell on-curve points from control points, so they must be reversed along with
            // their points.
            std::reverse(contour.tags + 1, contour.tags + contour.n_points);
        }
        first = last + 1;
    }
}

OwnedGlyph Stroke(FT_Glyph a_glyph, float a_radius) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(a_glyph->library, &created) != FT_Err_Ok) return nullptr;
    const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker{created};
    // The radius is in pixels here: 3.2 pixels become 204.8, rounded to 205 sixty-fourths.
    FT_Stroker_Set(created, std::lround(a_radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The first `false` picks the outer border, which gives the grown shape itself and not a ring.
    // The second leaves the source glyph alive for its owner.
    return Derive(a_glyph, [&](FT_Glyph* o_glyph) { return FT_Glyph_StrokeBorder(o_glyph, created, false, false); });
}

OwnedGlyph Render(FT_Glyph a_glyph) {
    return Derive(a_glyph,
                  [](FT_Glyph* o_glyph) { return FT_Glyph_To_Bitmap(o_glyph, FT_RENDER_MODE_NORMAL, nullptr, false); });
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& a_glyph, int a_pixelsPerEm) {
    const FT_Bitmap& coverage = a_glyph.bitmap;
    const IVec2 inked{coverage.width, coverage.rows};
    if (inked.x == 0 || inked.y == 0) return {};

    const IVec2 size = inked + 2 * kMargin;
    // Even clear pixels are white, so that filtering between them and the ink changes only the
    // alpha and brings in no dark fringe.
    Bitmap bitmap{size, std::vector(static_cast<size_t>(size.x) * size.y, Pixel{255, 255, 255, 0})};
    for (int y = 0; y < inked.y; ++y) {
        for (int x = 0; x < inked.x; ++x) {
            // Source rows are `pitch` bytes apart, which can be more than the width.
            bitmap.pixels[(y + kMargin) * size.x + x + kMargin].back() = coverage.buffer[y * coverage.pitch + x];
        }
    }
    // The lower left corner, with y pointing up from the baseline. For `left` 2, `top` 10 and 10
    // rows, the picture is 12 high and the corner is (1, -1), which puts its upper edge at 11.
    const Vec2 corner{a_glyph.left - kMargin, a_glyph.top + kMargin - size.y};
    const auto em = static_cast<float>(a_pixelsPerEm);
    return {std::move(bitmap), {corner / em, (corner + Vec2{size}) / em}};
}

GlyphPicture RasteriseIn(FT_Face a_face, GlyphId a_glyph, int a_pixelsPerEm, float a_grow) {
    FT_Glyph loaded = nullptr;
    // The size is set on every call, since a pooled face keeps that of its last use. Without
    // hinting the shape stays true to the unhinted advances, and without embedded bitmaps there is
    // an outline to grow.
    if (FT_Set_Pixel_Sizes(a_face, 0, a_pixelsPerEm) != FT_Err_Ok ||
        FT_Load_Glyph(a_face, a_glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != FT_Err_Ok ||
        FT_Get_Glyph(a_face->glyph, &loaded) != FT_Err_Ok) {
        return {};
    }
    OwnedGlyph glyph{loaded};
    // Only outlines can be stroked; a glyph of another format is drawn at its own size.
    if (a_grow > 0 && loaded->format == FT_GLYPH_FORMAT_OUTLINE) {
        FillCounters(reinterpret_cast<FT_OutlineGlyph>(loaded)->outline);
        // `loaded` is freed by this assignment, once the stroked glyph has been made from it, and
        // must not be used below.
        glyph = Stroke(loaded, a_grow * static_cast<float>(a_pixelsPerEm));
    }
    glyph = Render(glyph.get());
    return glyph ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()), a_pixelsPerEm) : GlyphPicture{};
}

/// FreeType's own state, which one thread at a time may use.
struct Rasteriser {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;  ///< Ends with the library.

    // FreeType does not copy `a_file`, so the bytes must outlive the rasteriser.
    static std::unique_ptr<Rasteriser> Open(std::span<const FT_Byte> a_file, int a_index) {
        auto rasteriser = std::make_unique<Rasteriser>();
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != FT_Err_Ok) return nullptr;
        // Handed over before the face is opened, so that the library is released if that fails.
        rasteriser->library.reset(library);
        const auto length = static_cast<FT_Long>(a_file.size());
        if (FT_New_Memory_Face(library, a_file.data(), length, a_index, &rasteriser->face) != FT_Err_Ok) return nullptr;
        return rasteriser;
    }
};

}  // namespace

// Members are destroyed from last to first, so the rasterisers go before the `file` whose bytes
// they read. Keep `file` above them.
struct FontFace::Handles {
    Owned<hb_blob_t, hb_blob_destroy> file;
    std::span<const FT_Byte> bytes;
    int index = 0;
    Owned<hb_font_t, hb_font_destroy> font;
    float unitsPerEm = 1;
    std::vector<FaceGlyph> shaped;  ///< Kept, so that shaping again needs no new room.

    std::mutex mutex;
    /// One for each thread that has rasterised at once, each opened when first needed.
    std::vector<std::unique_ptr<Rasteriser>> idle;

    std::unique_ptr<Rasteriser> TakeRasteriser() {
        {
            const std::scoped_lock lock{mutex};
            if (!idle.empty()) {
                std::unique_ptr<Rasteriser> rasteriser = std::move(idle.back());
                idle.pop_back();
                return rasteriser;
            }
        }
        // Opened outside the lock, so other threads need not wait for it. Null when FreeType
        // cannot open the face.
        return Rasteriser::Open(bytes, index);
    }

    void GiveBack(std::unique_ptr<Rasteriser> a_rasteriser) {
        const std::scoped_lock lock{mutex};
        idle.push_back(std::move(a_rasteriser));
    }
};

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& a_file, int a_index) {
    auto handles = std::make_unique<Handles>();
    handles->file.reset(hb_blob_create_from_file_or_fail(a_file.c_str()));
    if (!handles->file) return nullptr;
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file.get(), &length));
    handles->bytes = {bytes, length};
    handles->index = a_index;

    // The first rasteriser also shows whether the file holds such a face.
    std::unique_ptr<Rasteriser> rasteriser = Rasteriser::Open(handles->bytes, a_index);
    if (!rasteriser) return nullptr;
    handles->unitsPerEm = rasteriser->face->units_per_EM;
    handles->idle.push_back(std::move(rasteriser));

    // The font keeps its own reference to the face, and the face to the blob, so this handle may
    // go at the end of the function.
    const Owned<hb_face_t, hb_face_destroy> face{hb_face_create(handles->file.get(), a_index)};
    handles->font.reset(hb_font_create(face.get()));
    return std::unique_ptr<FontFace>{new FontFace{std::move(handles)}};
}

FontFace::FontFace(std::unique_ptr<Handles> a_handles) : m_handles{std::move(a_handles)} {}

// Defined here because `Handles` is incomplete in the header, where `unique_ptr` could not delete
// it.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t a_character) const {
    hb_codepoint_t glyph = kMissingGlyph;
    return hb_font_get_nominal_glyph(m_handles->font.get(), a_character, &glyph);
}

std::span<const FaceGlyph> FontFace::Shape(std::u32string_view a_text, size_t a_begin, size_t a_end,
                                           std::string_view a_language) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> owner{hb_buffer_create()};
    hb_buffer_t* buffer = owner.get();
    // Clusters are numbered by position in the whole text, so `FaceGlyph::character` indexes
    // `a_text` and not the run.
    for (size_t i = a_begin; i < a_end; ++i) hb_buffer_add(buffer, a_text[i], i);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(a_language.data(), static_cast<int>(a_language.size())));
    // Fills in only what is still unset, here the script, which it takes from the characters.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_handles->font.get(), buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = m_handles->unitsPerEm;
    std::vector<FaceGlyph>& glyphs = m_handles->shaped;
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        // The font's scale is left at its default, units per em, so an advance of 600 in a face of
        // 1000 units becomes 0.6 ems.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                          Vec2{places[i].x_offset, places[i].y_offset} / em});
    }
    return glyphs;
}

GlyphPicture FontFace::Rasterise(GlyphId a_glyph, int a_pixelsPerEm, float a_grow) const {
    std::unique_ptr<Rasteriser> rasteriser = m_handles->TakeRasteriser();
    if (!rasteriser) return {};
    GlyphPicture picture = RasteriseIn(rasteriser->face, a_glyph, a_pixelsPerEm, a_grow);
    // Returned even when drawing failed, since the state remains usable for other glyphs.
    m_handles->GiveBack(std::move(rasteriser));
    return picture;
}

}  // namespace Engine
