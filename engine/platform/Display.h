#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Red, green, blue and straight alpha.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture in memory, top row first.
struct Bitmap {
    IVec2 size{0};
    std::vector<Pixel> pixels;
};

/// A corner of a triangle. The position is in pixels from the picture's top left corner.
struct Vertex {
    Vec2 position{0};
    Pixel color{};
    Vec2 uv{0};
};

using TextureId = int;

/// Where the frames go: textures, alpha-blended triangles and picture files.
class Display {
public:
    virtual ~Display() = default;

    /// A linearly filtered texture that lives until it is destroyed, at the latest with the display. It holds anything
    /// until it is updated.
    virtual TextureId CreateTexture(IVec2 a_size) = 0;
    /// Gives back its memory; its id may be given to a texture that is made later.
    virtual void DestroyTexture(TextureId a_texture) = 0;
    virtual void UpdateTexture(TextureId a_texture, IVec2 a_topLeft, const Bitmap& a_bitmap) = 0;

    virtual void BeginFrame(Color a_background) = 0;
    virtual void DrawTriangles(TextureId a_texture, std::span<const Vertex> a_vertices,
                               std::span<const int> a_indices) = 0;
    /// What has been drawn since `BeginFrame`, without the bars.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;

    /// Any thread may call it.
    virtual std::optional<Bitmap> LoadPng(const std::filesystem::path& a_file) = 0;
    virtual bool SavePng(const Bitmap& a_bitmap, const std::filesystem::path& a_file) = 0;
};

}  // namespace Engine
