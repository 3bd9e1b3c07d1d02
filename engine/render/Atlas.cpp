/*
 * Packs bitmaps into square texture pages, so that many pictures can be drawn from one texture. A
 * bitmap first goes through Pad, which adds a rim of one pixel; Store then finds room for it,
 * uploads it and returns its texture coordinates, and Free works the rectangle back out of those.
 * When no page has room, Store sets m_full and returns an empty region; AddPage and StartOver both
 * clear that mark.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr int kWhiteSide = 4;
constexpr int kLargeArea = 400 * 400;
constexpr int kAlpha = 3;

/// A shape with air around it, as opposed to a picture that may have to meet its neighbour without a seam.
bool IsCutOut(const Bitmap& a_bitmap) {
    // The bitmap must have at least one pixel. The four picked here are the corners, the third
    // being the first pixel of the last row.
    const std::vector<Pixel>& pixels = a_bitmap.pixels;
    const std::size_t width = a_bitmap.size.x;
    return std::ranges::all_of(
        std::array{pixels.front(), pixels[width - 1], pixels[pixels.size() - width], pixels.back()},
        [](Pixel a_corner) { return a_corner[kAlpha] == 0; });
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour in the page.
Bitmap WithRim(const Bitmap& a_bitmap, bool a_transparent) {
    const IVec2 size = a_bitmap.size;
    // A 10 by 6 bitmap becomes 12 by 8.
    Bitmap padded{size + 2, {}};
    padded.pixels.reserve(static_cast<std::size_t>(padded.size.x) * padded.size.y);
    const auto pad = [&](Pixel a_pixel) {
        // The colour stays and only the alpha goes, so a cut-out shape fades at its border without
        // darkening.
        if (a_transparent) a_pixel[kAlpha] = 0;
        padded.pixels.push_back(a_pixel);
    };
    // Rows -1 and size.y are the rim; clamping makes them repeat the first and the last row.
    for (int y = -1; y <= size.y; ++y) {
        const Pixel* row = a_bitmap.pixels.data() + static_cast<std::ptrdiff_t>(std::clamp(y, 0, size.y - 1)) * size.x;
        pad(row[0]);
        if (y < 0 || y == size.y) {
            std::for_each(row, row + size.x, pad);
        } else {
            padded.pixels.insert(padded.pixels.end(), row, row + size.x);
        }
        pad(row[size.x - 1]);
    }
    return padded;
}

/// Gives the transparent pixels around a shape its colour; filtering would mix their black into its edge.
void BleedEdges(Bitmap& a_padded) {
    const std::ptrdiff_t width = a_padded.size.x;
    // Leaves out the rim, so that each pixel looked at has all eight neighbours.
    for (int y = 1; y < a_padded.size.y - 1; ++y) {
        Pixel* const row = a_padded.pixels.data() + y * width;
        for (Pixel* pixel = row + 1; pixel < row + width - 1; ++pixel) {
            if ((*pixel)[kAlpha] == 0) continue;
            // A clear pixel on the diagonal needs no care here: the opaque pixels beside it touch
            // it directly and colour it.
            if (pixel[-1][kAlpha] && pixel[1][kAlpha] && pixel[-width][kAlpha] && pixel[width][kAlpha]) continue;
            for (Pixel* column : {pixel - width, pixel, pixel + width}) {
                for (Pixel* neighbour : {column - 1, column, column + 1}) {
                    // The alpha stays 0, so a coloured pixel is never itself a source and the
                    // colour spreads by one pixel only.
                    if ((*neighbour)[kAlpha] == 0) *neighbour = {(*pixel)[0], (*pixel)[1], (*pixel)[2], 0};
                }
            }
        }
    }
}

/// The packer of an empty page, whose top left corner is the white patch.
RectPacker EmptyPacker() {
    RectPacker packer{IVec2{Atlas::kPageSide}};
    // Must be the first rectangle taken: AddPage paints the white patch at the page's origin,
    // whatever the packer answers.
    packer.Take(IVec2{kWhiteSide});
    return packer;
}

Vec2 ToTexture(IVec2 a_pixel) {
    return Vec2{a_pixel} / static_cast<float>(Atlas::kPageSide);
}

IVec2 ToPixels(Vec2 a_texture) {
    // Rounds because the division in ToTexture may leave a coordinate just below its whole pixel,
    // and cutting it off would miss by one.
    return glm::round(a_texture * static_cast<float>(Atlas::kPageSide));
}

}  // namespace

Atlas::Padded Atlas::Pad(const Bitmap& a_bitmap) {
    const bool cutOut = IsCutOut(a_bitmap);
    Padded padded{WithRim(a_bitmap, cutOut), cutOut};
    // Needs the rim in place, both for its neighbours and to colour the rim itself.
    BleedEdges(padded.bitmap);
    return padded;
}

bool Atlas::CanHold(IVec2 a_size) {
    // The rim takes 2 pixels and the white patch 4, so the longest side allowed is the page's side
    // less 6.
    return std::min(a_size.x, a_size.y) > 0 && std::max(a_size.x, a_size.y) + 2 <= kPageSide - kWhiteSide;
}

Atlas::Atlas(Display& a_display) : m_display(a_display) {
    AddPage();
}

AtlasRegion Atlas::Store(const Padded& a_picture) {
    // Undoes the rim: from here on `size` is the picture alone.
    const IVec2 size = a_picture.bitmap.size - 2;

    // Backdrops fill the pages from the back, which keeps the many small pictures together in one batch.
    const bool large = size.x * size.y > kLargeArea;
    for (int i = 0; i < PageCount(); ++i) {
        Page& page = m_pages[large ? PageCount() - 1 - i : i];
        const std::optional<IVec2> corner = page.packer.Take(size + 2);
        if (!corner) continue;

        m_display.UpdateTexture(page.texture, *corner, a_picture.bitmap);
        // Counted without the rim, as Free subtracts it.
        m_pixelsHeld += size.x * size.y;
        const IVec2 topLeft = *corner + 1;
        // Page rows run downwards, so the bottom has the larger y. A 10 by 6 picture whose padded
        // corner is (4, 0) has its top left at (5, 1), bottom left at (5, 7) and top right at (15,
        // 1). The fringe of a cut-out is half a pixel, here 0.05 of the width, which ends at the
        // middle of the clear rim.
        return {page.texture, ToTexture(topLeft + IVec2{0, size.y}), ToTexture(topLeft + IVec2{size.x, 0}),
                a_picture.cutOut ? 0.5f / Vec2{size} : Vec2{0}, m_generation};
    }
    m_full = true;
    return {};
}

void Atlas::Free(AtlasRegion& o_region) {
    const AtlasRegion region = std::exchange(o_region, {});
    if (!Holds(region)) return;
    const IVec2 topLeft = ToPixels({region.bottomLeft.x, region.topRight.y});
    // The height comes out negative, since the top has the smaller y.
    const IVec2 size = ToPixels(glm::abs(region.topRight - region.bottomLeft));
    // Gives back the rectangle with its rim, just as Store took it.
    std::ranges::find(m_pages, region.texture, &Page::texture)->packer.GiveBack(topLeft - 1, size + 2);
    m_pixelsHeld -= size.x * size.y;
}

AtlasRegion Atlas::White(TextureId a_page) const {
    // Keeps one pixel away from the patch's border, from 1 to 3 of its 4 pixels, so that filtering
    // meets nothing but white.
    return {a_page, ToTexture({1, kWhiteSide - 1}), ToTexture({kWhiteSide - 1, 1}), Vec2{0}, m_generation};
}

void Atlas::AddPage() {
    const TextureId texture = m_display.CreateTexture(IVec2{kPageSide});
    Bitmap white{IVec2{kWhiteSide}, {}};
    white.pixels.assign(std::size_t{kWhiteSide} * kWhiteSide, {255, 255, 255, 255});
    m_display.UpdateTexture(texture, IVec2{0}, white);
    m_pages.push_back({texture, EmptyPacker()});
    m_full = false;
}

void Atlas::StartOver() {
    // The textures are kept, and with them their white patches, which the new packers reserve
    // again.
    for (Page& page : m_pages) page.packer = EmptyPacker();
    m_pixelsHeld = 0;
    // Regions carry the generation they were stored in, which sets those from before this call
    // apart.
    ++m_generation;
    m_full = false;
}

}  // namespace Engine
