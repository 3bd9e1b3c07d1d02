#pragma once

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// Hands the finger and the wheel to the UI under them.
namespace PointerRouter {

/// What a press at this screen point would reach: the object whose control or handlers get it, or else the touchable
/// graphic that swallows it. None when the press goes through to the world.
SceneObject* HitAt(Vec2 a_screenPoint);
/// Whether the UI caught the press of the present touch, or of the last one.
bool TouchBeganOnUI();
/// What the press of the present or last touch reached.
SceneObject* Pressed();

/// For the frame loop.
void Dispatch();

}  // namespace PointerRouter
}  // namespace Engine
