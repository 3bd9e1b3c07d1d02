#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteHolder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows a sprite in its rectangle: stretched, or sliced when the sprite has a border. No sprite is a plain colour.
///
/// Fields: `sprite`, `color`, `touchable`, `flipX`, and
/// - `keepAspect`: as large as fits, in the middle
/// - `tiled`: repeats the sprite
/// - `spriteScale`: the size of the borders or the tiles (1)
/// - `fillAmount` (1): shows only that share of the picture, from the left
/// - `hideWithoutSprite`: for an icon that is loaded later
class Image final : public Graphic, public SpriteHolder {
public:
    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float a_amount) { m_fillAmount = glm::clamp(a_amount, 0.0f, 1.0f); }

    void Draw(DrawContext& a_context) override;
    void Describe(Fields& a_fields) override;

private:
    Rect Place() const;

    bool m_keepAspect = false;
    bool m_tiled = false;
    bool m_flipX = false;
    bool m_hideWithoutSprite = false;
    float m_spriteScale = 1;
    float m_fillAmount = 1;
};

}  // namespace Engine
