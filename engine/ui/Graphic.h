#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A drawable that fills its object's rectangle and is sorted as its canvas.
///
/// Fields: `color`, `touchable` (catches touches, also when transparent; false).
class Graphic : public Drawable {
public:
    bool Touchable() const { return m_touchable; }

    void Describe(Fields& a_fields) override;

private:
    bool m_touchable = false;
};

}  // namespace Engine
