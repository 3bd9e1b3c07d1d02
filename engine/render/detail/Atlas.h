#pragma once

#include <vector>

#include "engine/render/AtlasRegion.h"
#include "engine/render/detail/RectPacker.h"

namespace Engine {

/// The few textures that all sprites and glyphs share. It is filled on demand; when it is full, it lets go of what the
/// frame does not draw, or else of everything. A larger screen draws larger mips, so its pages are larger.
class Atlas {
public:
    /// The side of the smallest page, which holds all that a screen of half a phone's pixels draws.
    static constexpr int kPageSide = 2048;

    /// A bitmap as it lies in a page: without the clear room around its shape, one pixel larger on every side, and
    /// with its edge colours bled.
    struct Padded {
        Bitmap bitmap;
        bool cutOut = false;
        IVec2 wholeSize{0};     ///< The bitmap's own size.
        IVec2 keptCorner{0};    ///< The top left corner of the part that is kept, in the bitmap.
        bool fromFile = false;  ///< Unlike a picture that the program draws, which it draws again at little cost.
    };

    /// For a bitmap that the atlas can hold. Any thread may call it.
    static Padded Pad(const Bitmap& a_bitmap);
    /// Whether an empty page of any side has room for a bitmap of this size.
    static bool CanHold(IVec2 a_size);

    /// Starts with one page of that side.
    Atlas(Display& a_display, int a_pageSide);

    bool Holds(const AtlasRegion& a_region) const;
    /// Gives a region that it does not hold when there is no room.
    AtlasRegion Store(const Padded& a_picture);
    /// Gives a region's room to whatever is stored next.
    void Free(AtlasRegion& o_region);
    /// Plain white on that page, so that a plain colour never breaks a batch.
    AtlasRegion White(TextureId a_page) const;
    TextureId FirstPage() const { return m_pages.front().texture; }
    /// The side of all its pages.
    int PageSide() const { return m_pages.front().side; }
    /// The id of the region that was stored last; ids only grow.
    std::uint32_t LastId() const { return m_lastId; }

    /// Starts on what the next frame draws.
    void NextFrame() { ++m_frame; }
    /// Notes that the frame draws it.
    void Use(const AtlasRegion& a_region) {
        if (a_region.slot >= 0) m_held[a_region.slot].lastFrame = m_frame;
    }

    /// Whether something has found no room since it was last given some.
    bool IsFull() const { return m_full; }
    bool IsHalfFull() const { return m_pixelsHeld > PixelCount() / 2; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    /// Of all its pages.
    std::int64_t PixelCount() const;
    /// Of the pictures that it holds, without their rims.
    std::int64_t PixelsHeld() const { return m_pixelsHeld; }
    void AddPage(int a_side);
    /// Lets go of what this frame has not drawn: first of the pictures that the program draws, until at most half of
    /// its pixels are held, then of those read from files, until at most three quarters are; of each, what was drawn
    /// longest ago first. The second time in a frame, of all of it. False when the frame draws everything.
    bool LetGoOfUnused();
    /// Lets go of everything.
    void StartOver();
    /// Lets go of everything and of its pages, and starts again with one page of that side.
    void StartOver(int a_pageSide);

private:
    struct Page {
        TextureId texture = 0;
        int side = kPageSide;
        RectPacker packer;
    };

    /// A region that the atlas holds.
    struct Held {
        std::uint32_t id = 0;  ///< 0 for a slot that holds nothing.
        int page = 0;
        IVec2 corner{0};  ///< Of its padded bitmap.
        IVec2 size{0};
        std::int64_t lastFrame = 0;
        bool fromFile = false;
    };

    void LetGo(Held& o_held);

    Display& m_display;
    std::vector<Page> m_pages;
    std::vector<Held> m_held;
    std::vector<int> m_freeSlots;
    std::uint32_t m_lastId = 0;
    std::int64_t m_frame = 0;
    std::int64_t m_lastLettingGo = -1;  ///< The frame.
    std::vector<Held*> m_unused;        ///< Kept from one letting go to the next, for its room; also what it keeps.
    std::int64_t m_pixelsHeld = 0;
    bool m_full = false;
};

}  // namespace Engine
