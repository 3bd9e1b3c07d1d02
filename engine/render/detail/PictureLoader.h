#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

class Atlas;

/// Brings the pictures that a painting misses into the atlas, several at a time: sprites from their files, and
/// pictures that the program draws, such as glyphs.
class PictureLoader {
public:
    /// Draws a picture; nothing when there is none. It runs on any thread, once the painting is over.
    using Drawing = std::function<std::optional<Bitmap>()>;

    PictureLoader(Display& a_display, Atlas& a_atlas) : m_display(a_display), m_atlas(a_atlas) {}

    void Want(const Sprite::Mip& a_mip);
    /// The picture goes into `o_region`, which must last until the next painting.
    void Want(AtlasRegion& o_region, Drawing a_drawing);
    /// False when none was wanted. A file that cannot be read is reported once, and not wanted again.
    bool LoadWanted();
    /// Whether it has read a file since this was last asked. What files are read into is left free in the heap.
    bool ReadFilesSinceAsked() { return std::exchange(m_readFiles, false); }

    /// Starts counting the pictures of a new scene.
    void BeginScene();
    /// How many pictures have been read from their files once more, after the atlas let go of them in the scene that
    /// had stored them. It never goes down.
    int ReadAgain() const { return m_readAgain; }

private:
    struct Wanted {
        AtlasRegion* region = nullptr;
        const Sprite::Mip* mip = nullptr;  ///< Null for a drawn picture.
        Drawing drawing;
    };

    bool IsWanted(const AtlasRegion& a_region) const;

    Display& m_display;
    Atlas& m_atlas;
    std::vector<Wanted> m_wanted;
    bool m_readFiles = false;
    std::uint32_t m_sceneFirstId = 1;
    int m_readAgain = 0;
};

}  // namespace Engine
