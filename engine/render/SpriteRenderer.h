#pragma once

#include "engine/render/Material.h"
#include "engine/render/SortedDrawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteHolder.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot at the object's origin. Without a sprite it shows nothing.
///
/// Fields: `sprite`, `color`, `material`, `sortingLayer`, `order`, `flipX`, `size` (in local units, instead of the
/// sprite's own: stretched, or sliced when the sprite has a border), `tiled` (repeats the sprite over `size`).
class SpriteRenderer final : public SortedDrawable, public SpriteHolder {
public:
    Material GetMaterial() const { return m_material; }
    void SetMaterial(Material a_material) { m_material = a_material; }
    /// In local units.
    Vec2 Size() const;
    void SetSize(Vec2 a_size) { m_size = a_size; }

    void Draw(DrawContext& a_context) override;
    void Describe(Fields& a_fields) override;

private:
    Material m_material;
    std::optional<Vec2> m_size;
    bool m_flipX = false;
    bool m_tiled = false;
};

}  // namespace Engine
