#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {

/// Thin lines over the picture, for a developer's eyes: a release build does not show them.
namespace DebugLines {

struct Line {
    Vec3 from{0};
    Vec3 to{0};
    Color color;
};

/// Asks for a line between two world points, for this frame.
void Draw(Vec3 a_from, Vec3 a_to, Color a_color = {});
/// The lines asked for in this frame.
std::span<const Line> OfThisFrame();

}  // namespace DebugLines
}  // namespace Engine
