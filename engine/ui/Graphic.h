#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A drawable that fills its object's rectangle and is sorted as its canvas.
///
/// Fields: `color`, `touchable` (catches touches, also when transparent; false), `touchPadding` (how far outside its
/// rectangle it still does).
class Graphic : public Drawable {
public:
    bool Touchable() const { return m_touchable; }
    void SetTouchable(bool a_touchable) { m_touchable = a_touchable; }
    /// In local space.
    Rect TouchRect() const;

    void Describe(Fields& a_fields) override;

private:
    bool m_touchable = false;
    float m_touchPadding = 0;
};

}  // namespace Engine
