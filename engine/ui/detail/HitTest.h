#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A pressed control with the place it had at the press, so that it cannot shrink away from under the finger.
struct HeldControl {
    Ref<SceneObject> object;
    Rect worldRect;
};

/// What a press at this point of the world reaches; see `PointerRouter::HitAt`.
SceneObject* HitTest(Vec2 a_worldPoint, const HeldControl& a_held = {});

/// The world's length of one unit of a screen canvas.
float CanvasUnitInWorld();

}  // namespace Engine
