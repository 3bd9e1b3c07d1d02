#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct TextLayout;

/// Shows a text in its object's rectangle, as large as fits. Nothing is shaped until it is drawn or measured.
///
/// Fields: `text`; `size` (48) and `minSize` (24; how far it shrinks), in canvas units; `color`; `outline` (its colour;
/// none); `outlineWidth` (0.09) and `shadow` (0.06; how far the outline is drawn again below), in shares of the size;
/// `align` (Left, Center, Right; Center); `verticalAlign` (Top, Middle, Bottom; Middle); `wrap` (false); `richText`
/// (true: `<sprite name=X>` shows X from the project's inline atlas). One line is `size` high, each further one 1.25
/// times that.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view a_text);
    /// Turn it off for whatever a player has typed.
    void SetRichText(bool a_richText);

    /// The rectangle that the text needs at its full size. A wrapping label keeps within its present width.
    Vec2 PreferredSize() const;
    /// The local x of a caret that stands before this byte of the text.
    float CaretOffset(size_t a_byteIndex) const;

    /// False when the text sticks out of the rectangle even at its smallest size.
    bool Fits() const;
    /// The size after shrinking.
    float ShownSize() const;
    /// How its text is set, with the margin that an outline keeps.
    TextStyle Style() const { return StyleWithMargin(); }
    /// False when no font has one of its characters, or an inline icon is unknown.
    bool HasEveryGlyph() const;
    /// Each line as it is shown, without its line feed; an inline icon stands as U+FFFC.
    std::vector<std::string> Lines() const;
    /// What its lines cover in its object's space, a line's height each, with the outline.
    Rect TextBounds() const;
    /// How wide a text stands on one line at size 1, in the device's language.
    static float WidthInEms(std::u32string_view a_text);

    void Draw(DrawContext& a_context) override;
    void Describe(Fields& a_fields) override;

private:
    struct Cache;

    /// Has the text shaped again when it is next needed.
    void Reshape();
    Cache& Shaped() const;
    const TextLayout& LaidOut() const;
    TextStyle StyleWithMargin() const;
    bool HasOutline() const { return m_outline.a > 0; }
    void DrawGlyphs(DrawContext& a_context, Color a_color, float a_grow, float a_drop) const;
    void DrawIcons(DrawContext& a_context) const;

    std::string m_text;
    bool m_richText = true;
    TextStyle m_style;
    Color m_outline{.a = 0};
    float m_outlineWidth = 0.09f;
    float m_shadow = 0.06f;

    mutable std::unique_ptr<Cache> m_cache;  ///< Null until a text is first needed.
};

}  // namespace Engine
