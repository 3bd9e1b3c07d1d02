#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Fields;

/// The game's choices for its screen: the `screen` of Project.json. A project that says nothing gets plain ones.
///
/// Fields: `canvasWidth`, `widestShape`, `tallestShape`, `preferredHeight`, `barColor`, `minimumTouchSize`.
struct ScreenSettings {
    /// A screen canvas's width in its own units. Its height follows the shape of the picture.
    float canvasWidth = 1000;
    /// Width to height. A window wider than the widest shape has bars at its sides, one taller than the tallest has
    /// bars above and below.
    IVec2 widestShape{1, 1};
    IVec2 tallestShape{1, 3};
    /// A new window's height in pixels, where the desktop has room for it.
    int preferredHeight = 720;
    Color barColor{0, 0, 0};
    /// In canvas units: a button or a field that is smaller answers taps this far around its centre.
    float minimumTouchSize = 0;

    void Describe(Fields& a_fields);
};

}  // namespace Engine
