/*
 * Turns parsed text into one list of glyphs, in text order. Characters that need a face are
 * gathered into runs and shaped together, while icons and line feeds become glyphs directly. A
 * last pass over the finished list marks where lines may start, since that depends on neighbours
 * that can lie in different runs.
 */
#include "engine/text/detail/Shaping.h"

#include <span>

#include "engine/text/Markup.h"
#include "engine/text/detail/Characters.h"

namespace Engine {
namespace {

/// HarfBuzz would take the language from the process's locale if it were given none.
constexpr std::string_view kUnknownLanguage = "und";

bool NeedsFace(char32_t a_character) {
    return a_character != kIconCharacter && !Characters::IsControl(a_character);
}

bool ContinuesRun(char32_t a_character, EFace a_face, std::string_view a_language) {
    if (!NeedsFace(a_character)) return false;
    const FontFace* face = Fonts::Find(a_face);
    // A mark stays with the face of its base if that face has it, even where `FaceFor` would
    // choose another. Shaped in a separate run, it could not be placed on its base.
    if (Characters::IsCombining(a_character) && face && face->Has(a_character)) return true;
    return Fonts::FaceFor(a_character, a_language) == a_face;
}

/// Shapes as much from `a_begin` on as one face can, and gives the index at which it stopped.
size_t ShapeRun(std::u32string_view a_text, size_t a_begin, std::string_view a_language,
                std::vector<ShapedGlyph>& o_glyphs) {
    const EFace faceName = Fonts::FaceFor(a_text[a_begin], a_language);
    // The first character is taken untested, so each run moves forward by at least one.
    size_t end = a_begin + 1;
    while (end < a_text.size() && ContinuesRun(a_text[end], faceName, a_language)) ++end;

    const FontFace* face = Fonts::Find(faceName);
    // Without a face, one missing glyph without width stands for the whole run.
    const FaceGlyph missing{.character = a_begin};
    for (const FaceGlyph& glyph : face ? face->Shape(a_text, a_begin, end, a_language) : std::span{&missing, 1}) {
        const bool blank = Characters::IsBlank(a_text[glyph.character]);
        o_glyphs.push_back({glyph, blank ? EGlyphKind::Blank : EGlyphKind::Ink, faceName});
    }
    return end;
}

void MarkLineStarts(std::u32string_view a_text, std::string_view a_language, std::vector<ShapedGlyph>& o_glyphs) {
    for (size_t i = 1; i < o_glyphs.size(); ++i) {
        ShapedGlyph& glyph = o_glyphs[i];
        const size_t character = glyph.character;
        // Several glyphs can share a cluster, as a base and its mark do, and only the first of
        // them may start a line.
        if (character <= o_glyphs[i - 1].character) continue;
        // In "ab cd" the glyph of "c" has index 3, so the pair tested is the blank at 2 and "c".
        glyph.mayStartLine = Characters::CanBreakBetween(a_text[character - 1], a_text[character]);
        glyph.insideWord =
            glyph.mayStartLine && Characters::IsInsideWord(a_text[character - 1], a_text[character], a_language);
    }
}

}  // namespace

void ShapeText(std::u32string_view a_text, std::string_view a_language, std::vector<ShapedGlyph>& o_glyphs) {
    if (a_language.empty()) a_language = kUnknownLanguage;
    o_glyphs.clear();
    GlyphId icons = 0;
    for (size_t at = 0; at < a_text.size();) {
        if (NeedsFace(a_text[at])) {
            at = ShapeRun(a_text, at, a_language, o_glyphs);
            continue;
        }
        if (a_text[at] == kIconCharacter) {
            // Icons are numbered from 0 in text order, which matches the order of
            // `ParsedText::icons`.
            o_glyphs.push_back({{.id = icons++, .character = at, .advance = kIconAdvance}, EGlyphKind::Icon});
        } else if (a_text[at] == U'\n') {
            o_glyphs.push_back({{.character = at}, EGlyphKind::LineFeed});
        }
        // Other control codes leave no glyph but still count, so glyph indices keep pointing into
        // `a_text`.
        ++at;
    }
    MarkLineStarts(a_text, a_language, o_glyphs);
}

}  // namespace Engine
