#pragma once

namespace Engine {

struct Sprite;

/// What an image and a sprite renderer have in common: a sprite that can be changed, or none.
class SpriteHolder {
public:
    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* a_sprite) { m_sprite = a_sprite; }

protected:
    ~SpriteHolder() = default;

    const Sprite* m_sprite = nullptr;
};

}  // namespace Engine
