/*
 * Adds the touchable switch to the fields that Drawable describes.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Graphic::Describe(Fields& a_fields) {
    Drawable::Describe(a_fields);
    a_fields.Optional("touchable", m_touchable);
}

}  // namespace Engine
