/*
 * Gathers textured quads into one list of triangles and draws each run of quads that share a
 * texture in one call. A quad wholly inside its clip is added as it is, one that sticks out is
 * first cut to a polygon, and one whose bounds miss the clip adds nothing. Both paths call
 * AddVertices before they add indices, since it may open a batch that starts at the current end of
 * both lists. Indices count from their batch's first vertex, because Submit passes each call only
 * that batch's vertices.
 */
#include "engine/render/detail/Batcher.h"

#include <cmath>

namespace Engine {
namespace {

/// The order in which software renderers recognise a rectangle, and draw it fast and filtered.
constexpr std::array kQuadIndices{0, 1, 3, 0, 3, 2};

/// What is left of a quad. A cut adds one corner to a convex one; the rest is room for a twisted one.
struct Polygon {
    std::array<Vertex, 20> corners;
    int count = 0;
};

Vertex Between(const Vertex& a_from, const Vertex& a_to, float a_share) {
    Vertex between{glm::mix(a_from.position, a_to.position, a_share), {}, glm::mix(a_from.uv, a_to.uv, a_share)};
    for (std::size_t i = 0; i < between.color.size(); ++i) {
        // Rounds, where a plain cast would cut off: halfway between 0 and 255 gives 128, not 127.
        between.color[i] =
            static_cast<std::uint8_t>(std::lround(glm::mix<float>(a_from.color[i], a_to.color[i], a_share)));
    }
    return between;
}

/// Keeps what lies above (`a_side` 1) or below (-1) a limit on one axis.
Polygon Cut(const Polygon& a_polygon, int a_axis, float a_limit, float a_side) {
    Polygon kept;
    for (int i = 0; i < a_polygon.count; ++i) {
        const Vertex& from = a_polygon.corners[i];
        const Vertex& to = a_polygon.corners[(i + 1) % a_polygon.count];
        const float fromDepth = (from.position[a_axis] - a_limit) * a_side;
        const float toDepth = (to.position[a_axis] - a_limit) * a_side;
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // One end is inside and the other is not, so the divisor is never 0. From x 10 to 30
            // with a lower limit of 15, the depths are -5 and 15, and the share -5 / -20 = 0.25
            // gives x 15.
            kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
    }
    return kept;
}

}  // namespace

void Batcher::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
}

void Batcher::AddQuad(TextureId a_texture, const QuadVertices& a_quad, const Rect& a_clip) {
    Rect bounds{a_quad[0].position, a_quad[0].position};
    for (const Vertex& vertex : a_quad) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    const Rect shown = bounds.Intersection(a_clip);
    if (shown.IsEmpty()) return;
    if (shown != bounds) {
        AddClipped(a_texture, a_quad, a_clip);
        return;
    }
    const int first = AddVertices(a_texture, a_quad);
    for (const int index : kQuadIndices) m_indices.push_back(first + index);
}

void Batcher::AddClipped(TextureId a_texture, const QuadVertices& a_quad, const Rect& a_clip) {
    // Swaps the last two corners so that they run around the quad, as Cut takes neighbours in the
    // array for edges.
    Polygon polygon{{a_quad[0], a_quad[1], a_quad[3], a_quad[2]}, 4};
    for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, a_clip.min[axis], 1), axis, a_clip.max[axis], -1);
    // A rotated quad can miss the clip although its bounds overlap it.
    if (polygon.count < 3) return;

    const int first = AddVertices(a_texture, std::span{polygon.corners}.first(polygon.count));
    // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 2; i < polygon.count; ++i) m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
}

int Batcher::AddVertices(TextureId a_texture, std::span<const Vertex> a_vertices) {
    // Only the last batch may grow, to keep the drawing order: textures A, B, A make three
    // batches.
    if (m_batches.empty() || m_batches.back().texture != a_texture) {
        m_batches.push_back({a_texture, m_vertices.size(), m_indices.size()});
    }
    const int first = static_cast<int>(m_vertices.size() - m_batches.back().firstVertex);
    m_vertices.insert(m_vertices.end(), a_vertices.begin(), a_vertices.end());
    return first;
}

void Batcher::Submit(Display& a_display) const {
    // A batch stores only where it starts, so this one marks where the last ends.
    const Batch end{0, m_vertices.size(), m_indices.size()};
    for (std::size_t i = 0; i < m_batches.size(); ++i) {
        const Batch& batch = m_batches[i];
        const Batch& next = i + 1 < m_batches.size() ? m_batches[i + 1] : end;
        a_display.DrawTriangles(batch.texture,
                                std::span{m_vertices}.subspan(batch.firstVertex, next.firstVertex - batch.firstVertex),
                                std::span{m_indices}.subspan(batch.firstIndex, next.firstIndex - batch.firstIndex));
    }
}

}  // namespace Engine
