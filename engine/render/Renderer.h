#pragma once

#include <optional>

#include "engine/platform/Display.h"
#include "engine/render/AtlasRegion.h"

/// Turns the scene into triangles for the platform's display. Without a display it does nothing.
namespace Engine::Renderer {

/// What the last frame took.
struct Statistics {
    int drawCalls = 0;
    int vertices = 0;
    int atlasPages = 0;
    std::int64_t atlasPixels = 0;
    std::int64_t atlasPixelsHeld = 0;
    /// Pictures read from their files again in a scene that had drawn them, in the whole run.
    int picturesReadAgain = 0;
};

/// Draws the scene as it is now and presents it.
void DrawFrame();
/// Presents the last frame's finished triangles once more.
void RepeatFrame();
/// Draws the scene as it is now into a picture.
std::optional<Bitmap> Capture();

/// Takes a picture out of the atlas.
void Free(AtlasRegion& o_region);

Statistics LastFrame();

}  // namespace Engine::Renderer
