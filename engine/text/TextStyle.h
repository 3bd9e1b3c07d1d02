#pragma once

namespace Engine {

enum class ETextAlign { Left, Center, Right };
enum class EVerticalAlign { Top, Middle, Bottom };

/// How a text is set into its box.
struct TextStyle {
    float size = 48;     ///< The em, in the box's units.
    float minSize = 24;  ///< How far the text may shrink to fit.
    float margin = 0;    ///< Ems kept free at both ends of a line.
    ETextAlign align = ETextAlign::Center;
    EVerticalAlign verticalAlign = EVerticalAlign::Middle;
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
