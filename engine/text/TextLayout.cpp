#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

using Glyphs = std::span<const ShapedGlyph>;

constexpr float kLineSpacing = 1.25f;
constexpr float kEndless = std::numeric_limits<float>::infinity();
/// Ems of rounding error to forgive, so that a text fits the box that was measured for it.
constexpr float kTolerance = 0.001f;
constexpr int kSearchSteps = 10;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  ///< In ems, without trailing blanks.
};

/// As many words as `a_room` holds, and at least one.
Line TakeLine(Glyphs a_glyphs, size_t a_begin, float a_room) {
    Line line{a_begin, a_begin};
    Line wholeWords = line;
    float pen = 0;
    for (const ShapedGlyph& glyph : a_glyphs.subspan(a_begin)) {
        if (glyph.mayStartLine) wholeWords = line;
        ++line.end;
        if (glyph.kind == EGlyphKind::LineFeed) break;
        pen += glyph.advance;
        if (glyph.kind == EGlyphKind::Blank) continue;
        line.width = pen;
        if (pen > a_room + kTolerance && wholeWords.width > 0) return wholeWords;
    }
    return line;
}

std::vector<Line> BreakLines(Glyphs a_glyphs, float a_room) {
    std::vector<Line> lines{TakeLine(a_glyphs, 0, a_room)};
    while (lines.back().end < a_glyphs.size()) lines.push_back(TakeLine(a_glyphs, lines.back().end, a_room));
    if (!a_glyphs.empty() && a_glyphs.back().kind == EGlyphKind::LineFeed) {
        lines.push_back({a_glyphs.size(), a_glyphs.size()});
    }
    return lines;
}

/// The ems that a line may fill in a box that is `a_width` ems wide.
float RoomIn(float a_width, const TextStyle& a_style) {
    return a_style.wrap ? a_width - 2 * a_style.margin : kEndless;
}

float WidestOf(const std::vector<Line>& a_lines) {
    return std::ranges::max(a_lines, {}, &Line::width).width;
}

/// In ems.
Vec2 ExtentOf(const std::vector<Line>& a_lines, const TextStyle& a_style) {
    return {WidestOf(a_lines) + 2 * a_style.margin, 1 + kLineSpacing * static_cast<float>(a_lines.size() - 1)};
}

/// The value nearest to `a_bad` that is still good.
template <typename Predicate>
float Bisect(float a_good, float a_bad, Predicate a_isGood) {
    for (int step = 0; step < kSearchSteps; ++step) {
        const float middle = (a_good + a_bad) / 2;
        (a_isGood(middle) ? a_good : a_bad) = middle;
    }
    return a_good;
}

/// The same number of lines, as even as they can be, so that no lone word is left under a long line.
std::vector<Line> Balance(Glyphs a_glyphs, const std::vector<Line>& a_lines) {
    const auto addsNoLine = [&](float a_room) { return BreakLines(a_glyphs, a_room).size() <= a_lines.size(); };
    return BreakLines(a_glyphs, Bisect(WidestOf(a_lines), 0, addsNoLine));
}

/// The share of the free room that lies before the text: both alignments run start, middle, end.
template <typename Alignment>
float ShareBefore(Alignment a_alignment) {
    return static_cast<float>(a_alignment) / 2;
}

std::vector<Vec2> PlacePens(Glyphs a_glyphs, const std::vector<Line>& a_lines, const TextStyle& a_style,
                            const Rect& a_box, float a_size) {
    const Vec2 box = a_box.Size() / a_size;
    const float top = (box.y - ExtentOf(a_lines, a_style).y) * ShareBefore(a_style.verticalAlign);
    const Vec2 topLeft{a_box.min.x, a_box.max.y};

    std::vector<Vec2> pens;
    pens.reserve(a_glyphs.size() + 1);
    Vec2 pen{0, kLineSpacing - top - 0.5f - kLineMiddle};
    for (const Line& line : a_lines) {
        pen.x = a_style.margin + (box.x - 2 * a_style.margin - line.width) * ShareBefore(a_style.align);
        pen.y -= kLineSpacing;
        for (const ShapedGlyph& glyph : a_glyphs.subspan(line.begin, line.end - line.begin)) {
            pens.push_back(topLeft + pen * a_size);
            pen.x += glyph.advance;
        }
    }
    pens.push_back(topLeft + pen * a_size);
    return pens;
}

}  // namespace

TextLayout LayOutText(Glyphs a_glyphs, const TextStyle& a_style, const Rect& a_box) {
    if (a_style.size <= 0) return {.pens = std::vector(a_glyphs.size() + 1, a_box.Center())};

    const auto linesAt = [&](float a_size) { return BreakLines(a_glyphs, RoomIn(a_box.Size().x / a_size, a_style)); };
    const auto fitsAt = [&](float a_size) {
        const Vec2 spare = a_box.Size() / a_size - ExtentOf(linesAt(a_size), a_style);
        return a_glyphs.empty() || std::min(spare.x, spare.y) >= -kTolerance;
    };
    const float smallest = std::clamp(a_style.minSize, a_style.size * kTolerance, a_style.size);
    const float size = fitsAt(a_style.size) ? a_style.size : Bisect(smallest, a_style.size, fitsAt);

    std::vector<Line> lines = linesAt(size);
    if (a_style.wrap && a_style.align == ETextAlign::Center) lines = Balance(a_glyphs, lines);
    return {size, fitsAt(size), PlacePens(a_glyphs, lines, a_style, a_box, size)};
}

Vec2 MeasureText(Glyphs a_glyphs, const TextStyle& a_style, float a_width) {
    if (a_glyphs.empty() || a_style.size <= 0) return Vec2{0};
    return ExtentOf(BreakLines(a_glyphs, RoomIn(a_width / a_style.size, a_style)), a_style) * a_style.size;
}

}  // namespace Engine
