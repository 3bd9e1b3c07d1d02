/*
 * Reads the tint; data may leave it out.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Material::Describe(Fields& a_fields) {
    a_fields.Optional("tint", tint);
}

}  // namespace Engine
