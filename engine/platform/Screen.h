#pragma once

#include "engine/core/Math.h"

/// The picture without its bars, in screen points: pixels from its bottom left corner.
namespace Engine::Screen {

Vec2 Size();
/// What no notch or rounded corner hides.
Rect SafeArea();

}  // namespace Engine::Screen
