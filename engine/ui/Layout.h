#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// An index into a vector.
enum EAxis : int { kAxisX, kAxisY };

/// Sizes or places rectangles whenever the layouts are rebuilt.
class LayoutController : public Component {
public:
    /// On one object, whatever sizes the object goes before whatever arranges its children.
    virtual bool SizesOwnObject() const { return false; }
    virtual void Apply(EAxis a_axis) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

namespace Layout {

/// A smaller change is not made, so that a steady layout moves nothing.
inline constexpr float kRoundingNoise = 1e-3f;

/// Settles every layout: all widths from the top of the hierarchy down, then all heights, which may depend on them.
/// The frame loop does it before drawing; call it to read positions in the frame in which children were added.
void Rebuild();

/// Changes one side of a rectangle around its pivot.
void SetLength(SceneObject& a_object, EAxis a_axis, float a_length);

}  // namespace Layout
}  // namespace Engine
