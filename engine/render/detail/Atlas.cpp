#include "engine/render/detail/Atlas.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

constexpr int kWhiteSide = 4;
constexpr std::uint32_t kWhiteId = std::numeric_limits<std::uint32_t>::max();
constexpr int kLargeArea = 400 * 400;
constexpr int kAlpha = 3;
/// Cutting a shape out of its clear room pays when that leaves at most this share of the pixels.
constexpr float kMostKeptShare = 0.75f;

/// A shape with air around it, as opposed to a picture that may have to meet its neighbour without a seam.
bool IsCutOut(const Bitmap& a_bitmap) {
    const std::vector<Pixel>& pixels = a_bitmap.pixels;
    const std::size_t width = a_bitmap.size.x;
    return std::ranges::all_of(
        std::array{pixels.front(), pixels[width - 1], pixels[pixels.size() - width], pixels.back()},
        [](Pixel a_corner) { return a_corner[kAlpha] == 0; });
}

/// The smallest part of a cut-out that holds all of its shape, with one clear pixel around it wherever the bitmap has
/// one. Its corners are clear like the bitmap's.
std::pair<IVec2, IVec2> ShapeBounds(const Bitmap& a_bitmap) {
    IVec2 low = a_bitmap.size;
    IVec2 high{-1};
    for (int y = 0; y < a_bitmap.size.y; ++y) {
        const Pixel* row = a_bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * a_bitmap.size.x;
        for (int x = 0; x < a_bitmap.size.x; ++x) {
            if (row[x][kAlpha] == 0) continue;
            low = glm::min(low, IVec2{x, y});
            high = glm::max(high, IVec2{x, y});
        }
    }
    if (high.x < 0) return {IVec2{0}, IVec2{1}};
    const IVec2 corner = glm::max(low - 1, IVec2{0});
    return {corner, glm::min(high + 2, a_bitmap.size) - corner};
}

Bitmap Cut(const Bitmap& a_bitmap, IVec2 a_corner, IVec2 a_size) {
    Bitmap part{a_size, {}};
    part.pixels.reserve(static_cast<std::size_t>(a_size.x) * a_size.y);
    for (int y = a_corner.y; y < a_corner.y + a_size.y; ++y) {
        const auto row = a_bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * a_bitmap.size.x + a_corner.x;
        part.pixels.insert(part.pixels.end(), row, row + a_size.x);
    }
    return part;
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour in the page.
Bitmap WithRim(const Bitmap& a_bitmap, bool a_transparent) {
    const IVec2 size = a_bitmap.size;
    Bitmap padded{size + 2, {}};
    padded.pixels.reserve(static_cast<std::size_t>(padded.size.x) * padded.size.y);
    const auto pad = [&](Pixel a_pixel) {
        if (a_transparent) a_pixel[kAlpha] = 0;
        padded.pixels.push_back(a_pixel);
    };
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
    for (int y = 1; y < a_padded.size.y - 1; ++y) {
        Pixel* const row = a_padded.pixels.data() + y * width;
        for (Pixel* pixel = row + 1; pixel < row + width - 1; ++pixel) {
            if ((*pixel)[kAlpha] == 0) continue;
            if (pixel[-1][kAlpha] && pixel[1][kAlpha] && pixel[-width][kAlpha] && pixel[width][kAlpha]) continue;
            for (Pixel* column : {pixel - width, pixel, pixel + width}) {
                for (Pixel* neighbour : {column - 1, column, column + 1}) {
                    if ((*neighbour)[kAlpha] == 0) *neighbour = {(*pixel)[0], (*pixel)[1], (*pixel)[2], 0};
                }
            }
        }
    }
}

/// The packer of an empty page, whose top left corner is the white patch.
RectPacker EmptyPacker(int a_side) {
    RectPacker packer{IVec2{a_side}};
    packer.Take(IVec2{0}, IVec2{kWhiteSide});
    return packer;
}

Vec2 ToTexture(IVec2 a_pixel, int a_side) {
    return Vec2{a_pixel} / static_cast<float>(a_side);
}

}  // namespace

Atlas::Padded Atlas::Pad(const Bitmap& a_bitmap) {
    const bool cutOut = IsCutOut(a_bitmap);
    const auto [corner, size] = cutOut ? ShapeBounds(a_bitmap) : std::pair{IVec2{0}, a_bitmap.size};
    const bool cut = static_cast<float>(size.x * size.y) <= kMostKeptShare * a_bitmap.size.x * a_bitmap.size.y;
    Padded padded{WithRim(cut ? Cut(a_bitmap, corner, size) : a_bitmap, cutOut), cutOut, a_bitmap.size,
                  cut ? corner : IVec2{0}};
    BleedEdges(padded.bitmap);
    return padded;
}

bool Atlas::CanHold(IVec2 a_size) {
    return std::min(a_size.x, a_size.y) > 0 && std::max(a_size.x, a_size.y) + 2 <= kPageSide - kWhiteSide;
}

Atlas::Atlas(Display& a_display, int a_pageSide) : m_display(a_display) {
    AddPage(a_pageSide);
}

bool Atlas::Holds(const AtlasRegion& a_region) const {
    if (a_region.slot < 0) return a_region.id == kWhiteId;
    return a_region.slot < static_cast<int>(m_held.size()) && m_held[a_region.slot].id == a_region.id;
}

AtlasRegion Atlas::Store(const Padded& a_picture) {
    const IVec2 size = a_picture.bitmap.size - 2;

    // Backdrops fill the pages from the back, which keeps the many small pictures together in one batch.
    const bool large = size.x * size.y > kLargeArea;
    for (int i = 0; i < PageCount(); ++i) {
        const int pageIndex = large ? PageCount() - 1 - i : i;
        Page& page = m_pages[pageIndex];
        const std::optional<IVec2> corner = page.packer.Take(size + 2);
        if (!corner) continue;

        m_display.UpdateTexture(page.texture, *corner, a_picture.bitmap);
        m_pixelsHeld += size.x * size.y;
        int slot = static_cast<int>(m_held.size());
        if (m_freeSlots.empty()) {
            m_held.emplace_back();
        } else {
            slot = m_freeSlots.back();
            m_freeSlots.pop_back();
        }
        m_held[slot] = {++m_lastId, pageIndex, *corner, size + 2, m_frame, a_picture.fromFile};

        const Vec2 whole{a_picture.wholeSize};
        const IVec2 topLeft = *corner + 1 - a_picture.keptCorner;
        const Vec2 keptTop = Vec2{a_picture.keptCorner} / whole;
        const Vec2 keptBottom = Vec2{a_picture.keptCorner + size} / whole;
        return {page.texture,
                ToTexture(topLeft + IVec2{0, a_picture.wholeSize.y}, page.side),
                ToTexture(topLeft + IVec2{a_picture.wholeSize.x, 0}, page.side),
                {{keptTop.x, 1 - keptBottom.y}, {keptBottom.x, 1 - keptTop.y}},
                a_picture.cutOut ? 0.5f / whole : Vec2{0},
                m_lastId,
                slot};
    }
    m_full = true;
    return {};
}

void Atlas::Free(AtlasRegion& o_region) {
    const AtlasRegion region = std::exchange(o_region, {});
    if (!Holds(region) || region.slot < 0) return;
    Held& held = m_held[region.slot];
    m_pages[held.page].packer.GiveBack(held.corner, held.size);
    LetGo(held);
}

AtlasRegion Atlas::White(TextureId a_page) const {
    const auto page = std::ranges::find(m_pages, a_page, &Page::texture);
    const int side = page == m_pages.end() ? kPageSide : page->side;
    return {a_page,
            ToTexture({1, kWhiteSide - 1}, side),
            ToTexture({kWhiteSide - 1, 1}, side),
            {Vec2{0}, Vec2{1}},
            Vec2{0},
            kWhiteId,
            -1};
}

std::int64_t Atlas::PixelCount() const {
    std::int64_t pixels = 0;
    for (const Page& page : m_pages) pixels += std::int64_t{page.side} * page.side;
    return pixels;
}

void Atlas::AddPage(int a_side) {
    const TextureId texture = m_display.CreateTexture(IVec2{a_side});
    Bitmap white{IVec2{kWhiteSide}, {}};
    white.pixels.assign(std::size_t{kWhiteSide} * kWhiteSide, {255, 255, 255, 255});
    m_display.UpdateTexture(texture, IVec2{0}, white);
    m_pages.push_back({texture, a_side, EmptyPacker(a_side)});
    m_full = false;
}

bool Atlas::LetGoOfUnused() {
    m_unused.clear();
    for (Held& held : m_held) {
        if (held.id != 0 && held.lastFrame != m_frame) m_unused.push_back(&held);
    }
    if (m_unused.empty()) return false;

    // A glyph is drawn again in far less time than a picture is read from its file, so glyphs go first and pictures
    // from files only as far as the glyphs do not make room. Of each, what has not been drawn for longest is the least
    // likely to be drawn again soon, such as the glyphs of a language that has just been left, or a window that was
    // closed long ago.
    const bool all = std::exchange(m_lastLettingGo, m_frame) == m_frame;
    std::ranges::sort(m_unused, [](const Held* a_one, const Held* a_other) {
        return std::tuple{a_one->fromFile, a_one->lastFrame, a_one} <
               std::tuple{a_other->fromFile, a_other->lastFrame, a_other};
    });
    const std::int64_t mostDrawnKept = all ? 0 : PixelCount() / 2;
    const std::int64_t mostReadKept = all ? 0 : PixelCount() * 3 / 4;
    for (std::size_t i = 0; i < m_unused.size(); ++i) {
        if (i > 0 && m_pixelsHeld <= (m_unused[i]->fromFile ? mostReadKept : mostDrawnKept)) break;
        LetGo(*m_unused[i]);
    }

    // Room that is let go of in many places joins up only when the free room is worked out anew. That gives the same
    // free room in any order, but taking back what is held row by row keeps fewer free rectangles on the way, and
    // takes about half the time.
    m_unused.clear();
    for (Held& held : m_held) {
        if (held.id != 0) m_unused.push_back(&held);
    }
    std::ranges::sort(m_unused, [](const Held* a_one, const Held* a_other) {
        return std::tuple{a_one->page, a_one->corner.y, a_one->corner.x} <
               std::tuple{a_other->page, a_other->corner.y, a_other->corner.x};
    });
    for (Page& page : m_pages) page.packer = EmptyPacker(page.side);
    for (const Held* held : m_unused) m_pages[held->page].packer.Take(held->corner, held->size);
    m_full = false;
    return true;
}

void Atlas::LetGo(Held& o_held) {
    m_pixelsHeld -= (o_held.size.x - 2) * (o_held.size.y - 2);
    o_held.id = 0;
    m_freeSlots.push_back(static_cast<int>(&o_held - m_held.data()));
}

void Atlas::StartOver() {
    for (Page& page : m_pages) page.packer = EmptyPacker(page.side);
    m_held.clear();
    m_freeSlots.clear();
    m_pixelsHeld = 0;
    m_full = false;
}

void Atlas::StartOver(int a_pageSide) {
    StartOver();
    for (const Page& page : m_pages) m_display.DestroyTexture(page.texture);
    m_pages.clear();
    AddPage(a_pageSide);
}

}  // namespace Engine
