#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/platform/Display.h"

namespace Engine {

/// Top left, top right, bottom left, bottom right.
using QuadVertices = std::array<Vertex, 4>;

/// The triangles of a frame, in as few draw calls as their order allows. It keeps its memory from frame to frame.
class Batcher {
public:
    void Clear();
    /// Adds what lies inside `a_clip`, in the vertices' pixels. Clipping here lets a list share a batch with the rest.
    void AddQuad(TextureId a_texture, const QuadVertices& a_quad, const Rect& a_clip);
    void Submit(Display& a_display) const;

    int DrawCalls() const { return static_cast<int>(m_batches.size()); }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }

private:
    struct Batch {
        TextureId texture = 0;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
    };

    /// Gives the index of the first of them within their batch.
    int AddVertices(TextureId a_texture, std::span<const Vertex> a_vertices);
    void AddClipped(TextureId a_texture, const QuadVertices& a_quad, const Rect& a_clip);

    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
};

}  // namespace Engine
