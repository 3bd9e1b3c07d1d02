#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Hands out rectangles of a page that do not overlap. It keeps its free room as the largest free rectangles, which
/// may overlap one another, so that room left beside one picture and below another still takes a large one.
class RectPacker {
public:
    explicit RectPacker(IVec2 a_size);

    /// The top left corner of a place of this size; none when the page has no such place left.
    std::optional<IVec2> Take(IVec2 a_size);
    /// Takes a place that is known to be free.
    void Take(IVec2 a_corner, IVec2 a_size);
    void GiveBack(IVec2 a_corner, IVec2 a_size);

private:
    struct Space {
        IVec2 corner{0};
        IVec2 size{0};

        IVec2 End() const { return corner + size; }
        bool Overlaps(const Space& a_other) const;
        bool Contains(const Space& a_other) const;
    };

    /// Adds the pieces that no other space holds.
    void AddLargest();

    std::vector<Space> m_free;
    std::vector<Space> m_pieces;  ///< Kept from one place to the next, for its room.
};

}  // namespace Engine
