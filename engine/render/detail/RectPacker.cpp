#include "engine/render/detail/RectPacker.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Engine {

bool RectPacker::Space::Overlaps(const Space& a_other) const {
    return glm::all(glm::lessThan(corner, a_other.End())) && glm::all(glm::lessThan(a_other.corner, End()));
}

bool RectPacker::Space::Contains(const Space& a_other) const {
    return glm::all(glm::lessThanEqual(corner, a_other.corner)) && glm::all(glm::lessThanEqual(a_other.End(), End()));
}

RectPacker::RectPacker(IVec2 a_size) : m_free{{IVec2{0}, a_size}} {}

std::optional<IVec2> RectPacker::Take(IVec2 a_size) {
    // The space that it fills most closely along one side leaves the least of a strip that nothing would fit.
    const Space* best = nullptr;
    std::tuple bestFit{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const Space& space : m_free) {
        const IVec2 left = space.size - a_size;
        if (left.x < 0 || left.y < 0) continue;
        const std::tuple fit{std::min(left.x, left.y), std::max(left.x, left.y)};
        if (fit < bestFit) std::tie(best, bestFit) = std::tuple{&space, fit};
    }
    if (!best) return std::nullopt;
    const IVec2 corner = best->corner;
    Take(corner, a_size);
    return corner;
}

void RectPacker::Take(IVec2 a_corner, IVec2 a_size) {
    const Space taken{a_corner, a_size};

    // Every space that the new place cuts into leaves up to four largest spaces around it.
    m_pieces.clear();
    std::erase_if(m_free, [&](const Space& a_space) {
        if (!a_space.Overlaps(taken)) return false;
        const IVec2 end = a_space.End();
        if (taken.corner.x > a_space.corner.x) {
            m_pieces.push_back({a_space.corner, {taken.corner.x - a_space.corner.x, a_space.size.y}});
        }
        if (taken.End().x < end.x) {
            m_pieces.push_back({{taken.End().x, a_space.corner.y}, {end.x - taken.End().x, a_space.size.y}});
        }
        if (taken.corner.y > a_space.corner.y) {
            m_pieces.push_back({a_space.corner, {a_space.size.x, taken.corner.y - a_space.corner.y}});
        }
        if (taken.End().y < end.y) {
            m_pieces.push_back({{a_space.corner.x, taken.End().y}, {a_space.size.x, end.y - taken.End().y}});
        }
        return true;
    });
    AddLargest();
}

void RectPacker::GiveBack(IVec2 a_corner, IVec2 a_size) {
    // Nothing free overlaps a place that was taken, so the place is held by no space, but it may hold some.
    const Space given{a_corner, a_size};
    std::erase_if(m_free, [&given](const Space& a_space) { return given.Contains(a_space); });
    m_free.push_back(given);
}

void RectPacker::AddLargest() {
    // The spaces kept so far hold none of one another, and none of them lies within a piece, whose space held them
    // all. So a piece need only be checked against those that hold it.
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const Space& piece = m_pieces[i];
        const auto holds = [&piece](const Space& a_space) { return a_space.Contains(piece); };
        const bool held = std::ranges::any_of(m_free, holds) ||
                          std::any_of(m_pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_pieces.end(), holds);
        if (!held) m_free.push_back(piece);
    }
}

}  // namespace Engine
