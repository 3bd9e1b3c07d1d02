#include "engine/text/internal/TextLayout.h"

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

/// Where lines may part: between words only, or also inside them.
enum class EBreaks : bool { BetweenWords, AlsoInsideWords };

bool MayStartLine(const ShapedGlyph& a_glyph, EBreaks a_breaks) {
    return a_glyph.mayStartLine && (!a_glyph.insideWord || a_breaks == EBreaks::AlsoInsideWords);
}

/// As many words as `a_room` holds, and at least one.
Line TakeLine(Glyphs a_glyphs, size_t a_begin, float a_room, EBreaks a_breaks) {
    Line line{a_begin, a_begin};
    Line wholeWords = line;
    float pen = 0;
    for (const ShapedGlyph& glyph : a_glyphs.subspan(a_begin)) {
        if (MayStartLine(glyph, a_breaks)) wholeWords = line;
        ++line.end;
        if (glyph.kind == EGlyphKind::LineFeed) break;
        pen += glyph.advance;
        if (glyph.kind == EGlyphKind::Blank) continue;
        line.width = pen;
        if (pen > a_room + kTolerance && wholeWords.width > 0) return wholeWords;
    }
    return line;
}

/// Gives `a_visit` each line in turn.
template <typename Visit>
void ForEachLine(Glyphs a_glyphs, float a_room, EBreaks a_breaks, Visit a_visit) {
    Line line = TakeLine(a_glyphs, 0, a_room, a_breaks);
    a_visit(line);
    while (line.end < a_glyphs.size()) {
        line = TakeLine(a_glyphs, line.end, a_room, a_breaks);
        a_visit(line);
    }
    if (!a_glyphs.empty() && a_glyphs.back().kind == EGlyphKind::LineFeed) {
        a_visit(Line{a_glyphs.size(), a_glyphs.size()});
    }
}

/// How a text breaks, without where.
struct Lines {
    size_t count = 0;
    float widest = -kEndless;  ///< In ems.
};

Lines BreakLines(Glyphs a_glyphs, float a_room, EBreaks a_breaks) {
    Lines lines;
    ForEachLine(a_glyphs, a_room, a_breaks, [&](const Line& a_line) {
        ++lines.count;
        lines.widest = std::max(lines.widest, a_line.width);
    });
    return lines;
}

/// The ems that a line may fill in a box that is `a_width` ems wide.
float RoomIn(float a_width, const TextStyle& a_style) {
    return a_style.wrap ? a_width - 2 * a_style.margin : kEndless;
}

/// In ems.
Vec2 ExtentOf(const Lines& a_lines, const TextStyle& a_style) {
    return {a_lines.widest + 2 * a_style.margin, 1 + kLineSpacing * static_cast<float>(a_lines.count - 1)};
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

/// The room that breaks the text into as many lines as `a_room` does, as even as they can be, so that no lone word is
/// left under a long line.
float BalancedRoom(Glyphs a_glyphs, float a_room, EBreaks a_breaks) {
    const Lines lines = BreakLines(a_glyphs, a_room, a_breaks);
    const auto addsNoLine = [&](float a_narrower) {
        return BreakLines(a_glyphs, a_narrower, a_breaks).count <= lines.count;
    };
    return Bisect(lines.widest, 0, addsNoLine);
}

/// The share of the free room that lies before the text: both alignments run start, middle, end.
template <typename Alignment>
float ShareBefore(Alignment a_alignment) {
    return static_cast<float>(a_alignment) / 2;
}

void PlacePens(Glyphs a_glyphs, float a_room, EBreaks a_breaks, const TextStyle& a_style, const Rect& a_box,
               float a_size, TextLayout& o_layout) {
    const Vec2 box = a_box.Size() / a_size;
    const float top =
        (box.y - ExtentOf(BreakLines(a_glyphs, a_room, a_breaks), a_style).y) * ShareBefore(a_style.verticalAlign);
    const Vec2 topLeft{a_box.min.x, a_box.max.y};

    o_layout.pens.clear();
    o_layout.lineStarts.clear();
    Rect bounds{Vec2{kEndless}, Vec2{-kEndless}};
    Vec2 pen{0, kLineSpacing - top - 0.5f - kLineMiddle};
    ForEachLine(a_glyphs, a_room, a_breaks, [&](const Line& a_line) {
        pen.x = a_style.margin + (box.x - 2 * a_style.margin - a_line.width) * ShareBefore(a_style.align);
        pen.y -= kLineSpacing;
        o_layout.lineStarts.push_back(a_line.begin);
        const Vec2 middle{pen.x + a_line.width / 2, pen.y + kLineMiddle};
        const Vec2 reach = Vec2{a_line.width, 1} / 2.0f + a_style.margin;
        bounds = Rect{glm::min(bounds.min, middle - reach), glm::max(bounds.max, middle + reach)};
        for (const ShapedGlyph& glyph : a_glyphs.subspan(a_line.begin, a_line.end - a_line.begin)) {
            o_layout.pens.push_back(topLeft + pen * a_size);
            pen.x += glyph.advance;
        }
    });
    o_layout.pens.push_back(topLeft + pen * a_size);
    o_layout.bounds = Rect{topLeft + bounds.min * a_size, topLeft + bounds.max * a_size};
}

}  // namespace

void LayOutText(Glyphs a_glyphs, const TextStyle& a_style, const Rect& a_box, TextLayout& o_layout) {
    if (a_style.size <= 0) {
        o_layout.size = 0;
        o_layout.fits = true;
        o_layout.pens.assign(a_glyphs.size() + 1, a_box.Center());
        o_layout.lineStarts.assign(1, 0);
        o_layout.bounds = Rect{a_box.Center(), a_box.Center()};
        return;
    }

    const auto roomAt = [&](float a_size) { return RoomIn(a_box.Size().x / a_size, a_style); };
    const auto fitsAt = [&](float a_size, EBreaks a_breaks) {
        const Vec2 spare = a_box.Size() / a_size - ExtentOf(BreakLines(a_glyphs, roomAt(a_size), a_breaks), a_style);
        return a_glyphs.empty() || std::min(spare.x, spare.y) >= -kTolerance;
    };
    const float smallest = std::clamp(a_style.minSize, a_style.size * kTolerance, a_style.size);
    // The text shrinks before it splits a word.
    const EBreaks breaks = fitsAt(smallest, EBreaks::BetweenWords) ? EBreaks::BetweenWords : EBreaks::AlsoInsideWords;
    const auto fits = [&](float a_size) { return fitsAt(a_size, breaks); };
    const float size = fits(a_style.size) ? a_style.size : Bisect(smallest, a_style.size, fits);

    float room = roomAt(size);
    if (a_style.wrap && a_style.align == ETextAlign::Center) room = BalancedRoom(a_glyphs, room, breaks);
    o_layout.size = size;
    o_layout.fits = fits(size);
    PlacePens(a_glyphs, room, breaks, a_style, a_box, size, o_layout);
}

Vec2 MeasureText(Glyphs a_glyphs, const TextStyle& a_style, float a_width) {
    if (a_glyphs.empty() || a_style.size <= 0) return Vec2{0};
    const float room = RoomIn(a_width / a_style.size, a_style);
    Lines lines = BreakLines(a_glyphs, room, EBreaks::BetweenWords);
    if (lines.widest > room + kTolerance) lines = BreakLines(a_glyphs, room, EBreaks::AlsoInsideWords);
    return ExtentOf(lines, a_style) * a_style.size;
}

}  // namespace Engine
