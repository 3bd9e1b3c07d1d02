#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

namespace Engine {

Rect Graphic::TouchRect() const {
    const Rect rect = Object().LocalRect();
    return {rect.min - m_touchPadding, rect.max + m_touchPadding};
}

void Graphic::Describe(Fields& a_fields) {
    Drawable::Describe(a_fields);
    a_fields.Optional("touchable", m_touchable);
    a_fields.Optional("touchPadding", m_touchPadding);
}

}  // namespace Engine
