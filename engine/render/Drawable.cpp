/*
 * Reads the colour, the one field that all drawables share.
 */
#include "engine/render/Drawable.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Drawable::Describe(Fields& a_fields) {
    a_fields.Optional("color", m_color);
}

}  // namespace Engine
