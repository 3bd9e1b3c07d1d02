#include "engine/render/RectPacker.h"

#include <algorithm>

namespace Engine {

RectPacker::RectPacker(IVec2 a_size) : m_free{{IVec2{0}, a_size}} {}

std::optional<IVec2> RectPacker::Take(IVec2 a_size) {
    Space* tightest = nullptr;
    for (Space& space : m_free) {
        const bool fits = space.size.x >= a_size.x && space.size.y >= a_size.y;
        if (fits && (!tightest || space.Area() < tightest->Area())) tightest = &space;
    }
    if (!tightest) return std::nullopt;

    const Space whole = *tightest;
    *tightest = m_free.back();
    m_free.pop_back();

    // The corner that both leftovers could have goes to the one it makes larger, which keeps room for big pictures.
    Space beside{whole.corner + IVec2{a_size.x, 0}, {whole.size.x - a_size.x, whole.size.y}};
    Space below{whole.corner + IVec2{0, a_size.y}, {whole.size.x, whole.size.y - a_size.y}};
    if (beside.Area() > below.Area()) {
        below.size.x = a_size.x;
    } else {
        beside.size.y = a_size.y;
    }
    for (const Space& leftover : {beside, below}) {
        if (leftover.Area() > 0) m_free.push_back(leftover);
    }
    return whole.corner;
}

}  // namespace Engine
