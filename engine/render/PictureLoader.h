#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

class Atlas;

/// Brings the pictures that a frame misses from their files into the atlas, several at a time.
class PictureLoader {
public:
    PictureLoader(Display& a_display, Atlas& a_atlas) : m_display(a_display), m_atlas(a_atlas) {}

    void Want(const Sprite::Level& a_level);
    /// False when none was wanted. A file that cannot be read is reported once, and not wanted again.
    bool LoadWanted();

private:
    Display& m_display;
    Atlas& m_atlas;
    std::vector<const Sprite::Level*> m_wanted;
};

}  // namespace Engine
