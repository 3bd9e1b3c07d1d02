#pragma once

#include "engine/render/DrawNode.h"

namespace Engine {

/// Catches touches over its object's rectangle, with or without a graphic. A disabled control still swallows them.
class Control : public DrawNode {
public:
    /// In units of a screen canvas. A smaller control also takes the touches that fall just beside it.
    virtual float MinimumTouchSize() const { return 0; }
    /// What a control meant for a finger answers at the least: the project's `screen.minimumTouchSize`.
    static float FingerSize();

    bool TakesPlace() const final { return true; }
    bool CountsWhileDisabled() const final { return true; }

protected:
    /// False under a canvas group that is not interactable.
    bool GroupsAllowInteraction() const;
    /// A screen point in the object's own space.
    Vec2 ScreenToLocal(Vec2 a_screenPoint) const;
};

}  // namespace Engine
