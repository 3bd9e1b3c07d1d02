#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Hands out rectangles of a page that do not overlap.
class RectPacker {
public:
    explicit RectPacker(IVec2 a_size);

    /// The top left corner of a place of this size; none when the page has no such place left.
    std::optional<IVec2> Take(IVec2 a_size);
    void GiveBack(IVec2 a_corner, IVec2 a_size) { m_free.push_back({a_corner, a_size}); }

private:
    struct Space {
        IVec2 corner{0};
        IVec2 size{0};

        int Area() const { return size.x * size.y; }
    };

    std::vector<Space> m_free;
};

}  // namespace Engine
