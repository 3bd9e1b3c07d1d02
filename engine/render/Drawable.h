#pragma once

#include "engine/render/DrawNode.h"

namespace Engine {

/// A component that shows something. Field: `color` (white).
class Drawable : public DrawNode {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a_alpha) { m_color.a = a_alpha; }

    bool TakesPlace() const final { return true; }
    /// Changes nothing that the game can see: it runs only when there is a display, and at times twice for a frame.
    void Draw(DrawContext& a_context) override = 0;

    void Describe(Fields& a_fields) override;

private:
    Color m_color;
};

}  // namespace Engine
