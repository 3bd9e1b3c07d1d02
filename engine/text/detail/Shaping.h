#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/detail/Fonts.h"

namespace Engine {

/// The room that an inline icon takes on its line, in ems.
inline constexpr float kIconAdvance = 1.3f;

enum class EGlyphKind : std::uint8_t { Ink, Blank, Icon, LineFeed };

/// A glyph of a text that is shaped but not yet broken into lines. An icon's id is its number within the text.
struct ShapedGlyph : FaceGlyph {
    EGlyphKind kind = EGlyphKind::Ink;
    EFace face = EFace::Main;
    bool mayStartLine = false;
    /// A line that starts here splits a word, which is done only where no size keeps every word whole.
    bool insideWord = false;
};

/// Shapes a parsed text, each stretch of it with the face that has its characters, into `o_glyphs` in place of what
/// they held.
void ShapeText(std::u32string_view a_text, std::string_view a_language, std::vector<ShapedGlyph>& o_glyphs);

}  // namespace Engine
