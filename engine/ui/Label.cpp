/*
 * Takes text through stages and keeps each result in one cache: Shaped parses and shapes it,
 * LaidOut sets the glyphs in the object's rectangle, and PreferredSize measures them. A change of
 * text goes through Reshape, which marks all three as stale; a new rectangle or width repeats only
 * the layout or the measuring. Drawing walks the glyphs together with the layout's pens, which
 * share an index.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Fields.h"
#include "engine/assets/Project.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprites.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/text/internal/GlyphCache.h"
#include "engine/text/internal/TextLayout.h"

namespace Engine {

ENGINE_COMPONENT(Label);

namespace {

/// The longer side of an inline icon, in ems.
constexpr float kIconSize = 1.2f;
/// No ink lies further from its pen than this many ems.
constexpr float kGlyphReach = 2;
/// A wider outline is a slip in the data, and would make huge pictures.
constexpr float kWidestOutline = 0.5f;

void Parse(std::string_view a_text, bool a_richText, ParsedText& o_parsed) {
    if (a_richText) {
        ParseMarkup(a_text, o_parsed);
    } else {
        ParsePlainText(a_text, o_parsed);
    }
}

}  // namespace

/// Kept from text to text, so that a new text of no more characters than an old one needs no new room.
struct Label::Cache {
    bool shaped = false;  ///< Whether it holds the present text.
    ParsedText parsed;
    std::vector<ShapedGlyph> glyphs;
    // One entry for each name in parsed.icons, in the same order, as an icon glyph's id is an
    // index into it.
    std::vector<const Sprite*> icons;  ///< Null where the name is unknown.

    // The rectangle that the layout was made for; empty when the text has changed since.
    std::optional<Rect> laidOutIn;
    TextLayout layout;
    // The object's width at which preferredSize was measured; empty when the text has changed
    // since.
    std::optional<float> measuredAt;
    Vec2 preferredSize{0};
};

// Both stand here because the unique_ptr needs the complete Cache to destroy it.
Label::Label() = default;
Label::~Label() = default;

void Label::SetText(std::string_view a_text) {
    if (m_text == a_text) return;
    m_text = a_text;
    Reshape();
}

void Label::SetRichText(bool a_richText) {
    if (m_richText == a_richText) return;
    m_richText = a_richText;
    Reshape();
}

Vec2 Label::PreferredSize() const {
    Cache& cache = Shaped();
    // An empty measuredAt differs from every width, so the first call after Reshape measures.
    if (const float width = Object().Size().x; cache.measuredAt != width) {
        cache.preferredSize = MeasureText(cache.glyphs, StyleWithMargin(), width);
        cache.measuredAt = width;
    }
    return cache.preferredSize;
}

// Parses the text before the byte to learn how many characters come out of it, since markup and
// multi-byte characters make bytes and characters differ: after a two-byte letter, byte 2 is
// character 1.
float Label::CaretOffset(size_t a_byteIndex) const {
    ParsedText before;
    Parse(std::string_view{m_text}.substr(0, a_byteIndex), m_richText, before);
    const size_t character = before.characters.size();
    const std::vector<ShapedGlyph>& glyphs = Shaped().glyphs;
    // The binary search needs the glyphs in rising order of character. It finds the first glyph at
    // or after the caret, also when several characters share one glyph.
    const auto next = std::ranges::lower_bound(glyphs, character, {}, &ShapedGlyph::character);
    // For a caret at the end, next is the end of the glyphs, so pens must hold one entry more than
    // there are glyphs.
    return LaidOut().pens[next - glyphs.begin()].x;
}

bool Label::Fits() const {
    return LaidOut().fits;
}

float Label::ShownSize() const {
    return LaidOut().size;
}

bool Label::HasEveryGlyph() const {
    const Cache& cache = Shaped();
    return std::ranges::none_of(cache.glyphs, [&](const ShapedGlyph& a_glyph) {
        if (a_glyph.kind == EGlyphKind::Icon) return !cache.icons[a_glyph.id];
        return a_glyph.kind == EGlyphKind::Ink && a_glyph.id == kMissingGlyph;
    });
}

std::vector<std::string> Label::Lines() const {
    const Cache& cache = Shaped();
    const std::u32string_view characters{cache.parsed.characters};
    // Gives the character at which a glyph begins; an index past the last glyph stands for the end
    // of the text.
    const auto characterAt = [&](size_t a_glyph) {
        return a_glyph < cache.glyphs.size() ? cache.glyphs[a_glyph].character : characters.size();
    };
    std::vector<size_t> starts = LaidOut().lineStarts;
    // This closing entry lets the last line end like the others, where the next start lies.
    starts.push_back(cache.glyphs.size());
    std::vector<std::string> lines;
    for (size_t line = 0; line + 1 < starts.size(); ++line) {
        const size_t begin = characterAt(starts[line]);
        // Cut from the parsed characters, as glyphs do not hold the text. In "ab", a line feed and
        // "cd", line starts at characters 0 and 3 make the first piece three long, and its line
        // feed is then taken off.
        std::u32string_view text = characters.substr(begin, characterAt(starts[line + 1]) - begin);
        if (text.ends_with(U'\n')) text.remove_suffix(1);
        lines.push_back(EncodeUtf8(text));
    }
    return lines;
}

Rect Label::TextBounds() const {
    return LaidOut().bounds;
}

void Label::Draw(DrawContext& a_context) {
    if (m_text.empty() || Alpha() <= 0) return;
    if (HasOutline()) {
        // The outline lies under the letters too, so it has to fade sooner or it would darken them.
        const Color outline = m_outline.WithAlpha(m_outline.a * Alpha() * Alpha() * a_context.GroupAlpha());
        const float width = std::clamp(m_outlineWidth, 0.0f, kWidestOutline);
        // The shadow is the outline moved down; it goes first so that the outline and the letters
        // cover it.
        if (m_shadow != 0) DrawGlyphs(a_context, outline, width, m_shadow);
        DrawGlyphs(a_context, outline, width, 0);
    }
    DrawGlyphs(a_context, GetColor(), 0, 0);
    DrawIcons(a_context);
}

void Label::Describe(Fields& a_fields) {
    Graphic::Describe(a_fields);
    a_fields.Optional("text", m_text);
    a_fields.Optional("richText", m_richText);
    a_fields.Optional("size", m_style.size);
    a_fields.Optional("minSize", m_style.minSize);
    a_fields.Optional("align", m_style.align);
    a_fields.Optional("verticalAlign", m_style.verticalAlign);
    a_fields.Optional("wrap", m_style.wrap);
    a_fields.Optional("outline", m_outline);
    a_fields.Optional("outlineWidth", m_outlineWidth);
    a_fields.Optional("shadow", m_shadow);
}

void Label::Reshape() {
    // Without a cache nothing has been worked out yet, so nothing can be stale.
    if (!m_cache) return;
    m_cache->shaped = false;
    m_cache->laidOutIn.reset();
    m_cache->measuredAt.reset();
}

// Creates and fills the cache at the first need, also from const methods. The buffers are handed
// over again for each new text, which lets them keep their room.
Label::Cache& Label::Shaped() const {
    if (!m_cache) m_cache = std::make_unique<Cache>();
    Cache& cache = *m_cache;
    if (cache.shaped) return cache;
    Parse(m_text, m_richText, cache.parsed);
    ShapeText(cache.parsed.characters, CurrentPlatform().Language(), cache.glyphs);
    cache.icons.clear();
    for (const std::string& name : cache.parsed.icons) {
        cache.icons.push_back(Sprites::Find(Project::Get().inlineAtlas + "[" + name + "]"));
    }
    cache.shaped = true;
    return cache;
}

// Compares the rectangle on each call, so a resized object gets a new layout without being shaped
// again. The reference stays the same, but its contents change with the next layout.
const TextLayout& Label::LaidOut() const {
    Cache& cache = Shaped();
    if (const Rect box = Object().LocalRect(); cache.laidOutIn != box) {
        LayOutText(cache.glyphs, StyleWithMargin(), box, cache.layout);
        cache.laidOutIn = box;
    }
    return cache.layout;
}

TextStyle Label::StyleWithMargin() const {
    TextStyle style = m_style;
    if (HasOutline()) style.margin = m_outlineWidth;
    return style;
}

void Label::DrawGlyphs(DrawContext& a_context, Color a_color, float a_grow, float a_drop) const {
    // This has to come before m_cache is read: it creates the cache if need be and brings the pens
    // in line with the glyphs.
    const TextLayout& layout = LaidOut();
    // Glyphs are rastered for their size in pixels: a size of 48 at 0.5 pixels per unit asks for
    // 24.
    const int rasterSize = GlyphCache::RasterSizeFor(layout.size * a_context.PixelsPerUnit());
    for (size_t i = 0; i < m_cache->glyphs.size(); ++i) {
        const ShapedGlyph& glyph = m_cache->glyphs[i];
        if (glyph.kind != EGlyphKind::Ink) continue;
        // The offset and the drop are shares of the size: a drop of 0.06 at size 50 puts the glyph
        // 3 units lower.
        const Vec2 pen = layout.pens[i] + (glyph.offset - Vec2{0, a_drop}) * layout.size;
        // Tested before the cache is asked, so glyphs out of view cost no raster. The box reaches
        // 2 ems each way from the pen, which is 96 units at size 48.
        if (!a_context.IsVisible(Rect::Around(pen, Vec2{2 * kGlyphReach * layout.size}))) continue;
        const auto& [region, bounds] = GlyphCache::Get(a_context, {glyph.face, glyph.id, rasterSize, a_grow});
        a_context.Quad(Rect{pen + bounds.min * layout.size, pen + bounds.max * layout.size}, region, a_color);
    }
}

void Label::DrawIcons(DrawContext& a_context) const {
    const TextLayout& layout = LaidOut();
    for (size_t i = 0; i < m_cache->glyphs.size(); ++i) {
        const ShapedGlyph& glyph = m_cache->glyphs[i];
        const Sprite* icon = glyph.kind == EGlyphKind::Icon ? m_cache->icons[glyph.id] : nullptr;
        if (!icon) continue;
        const Vec2 center = layout.pens[i] + Vec2{kIconSize / 2, kLineMiddle} * layout.size;
        // Brings the longer side to kIconSize ems and keeps the shape: at size 50 a 100 by 50 icon
        // becomes 60 by 30.
        const Vec2 size = icon->size * (kIconSize * layout.size / std::max(icon->size.x, icon->size.y));
        // Only the alpha comes from the label, so the text's colour does not tint the icon.
        a_context.DrawSprite(*icon, Rect::Around(center, size), Color{.a = Alpha()});
    }
}

// Shapes into a list of its own and touches no label's cache. Being at size 1, the result scales:
// 3.5 means 140 at size 40.
float Label::WidthInEms(std::u32string_view a_text) {
    std::vector<ShapedGlyph> glyphs;
    ShapeText(a_text, CurrentPlatform().Language(), glyphs);
    return MeasureText(glyphs, {.size = 1}, 0).x;
}

}  // namespace Engine
