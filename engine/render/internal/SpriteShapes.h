#pragma once

#include "engine/core/Math.h"

namespace Engine {

class DrawContext;
struct Sprite;

/// Fills a place with a sprite whose borders keep their size of `a_scale` local units per art unit, if they fit.
void DrawSliced(DrawContext& a_context, const Sprite& a_sprite, const Rect& a_place, float a_scale, Color a_color);

/// Repeats a sprite over a place from its bottom left corner, at `a_scale` local units per art unit.
void DrawTiled(DrawContext& a_context, const Sprite& a_sprite, const Rect& a_place, float a_scale, Color a_color);

}  // namespace Engine
