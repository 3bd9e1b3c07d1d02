#pragma once

#include "engine/render/Sorting.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawContext;

/// What the objects above hand down to whatever is drawn or touched.
struct DrawState {
    static constexpr Rect kNoClip{Vec2{-1e9f}, Vec2{1e9f}};

    SortKey key;
    Rect clip = kNoClip;  ///< In world space.
    float alpha = 1;
    bool blocksTouches = true;
    bool interactable = true;
};

/// A component that `DrawOrder` takes notice of while it is active and enabled.
class DrawNode : public Component {
public:
    /// Changes the state for its own object and all below it. Only a node that takes no place is asked, in every frame.
    virtual void Affect(DrawState&) const {}
    /// Whether its object and all below it are sorted among themselves, and then as one by this node's key.
    virtual bool GroupsChildren() const { return false; }
    /// Whether it is listed in the order.
    virtual bool TakesPlace() const { return false; }
    /// Whether it is noticed on an active object even while it is disabled itself.
    virtual bool CountsWhileDisabled() const { return false; }
    virtual SortKey GetSortKey(SortKey a_inherited) const { return a_inherited; }
    virtual void Draw(DrawContext&) {}
};

}  // namespace Engine
