#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"
#include "engine/text/detail/Shaping.h"

namespace Engine {

/// How far the middle of a line, which is the middle of its capitals, lies above the baseline, in ems.
inline constexpr float kLineMiddle = 0.36f;

/// Where the glyphs of a text stand in a box.
struct TextLayout {
    float size = 0;  ///< The em after shrinking.
    bool fits = true;
    std::vector<Vec2> pens;          ///< The point on the baseline of each glyph, and one more for the end of the text.
    std::vector<size_t> lineStarts;  ///< The glyph that begins each line.
    Rect bounds;                     ///< What the lines cover, a line's height each, with the margins around them.
};

/// Sets the text at the largest size at which it fits, splitting words only where no size down to the smallest keeps
/// them whole. What does not fit at the smallest size sticks out. The pens are refilled in the room that they have.
void LayOutText(std::span<const ShapedGlyph> a_glyphs, const TextStyle& a_style, const Rect& a_box,
                TextLayout& o_layout);
/// The box that the text needs at its full size. A text that wraps does so at `a_width`, and splits words only where
/// one of them is wider than that.
Vec2 MeasureText(std::span<const ShapedGlyph> a_glyphs, const TextStyle& a_style, float a_width);

}  // namespace Engine
