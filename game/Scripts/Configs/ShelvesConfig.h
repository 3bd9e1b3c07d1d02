#pragma once

#include <array>

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"

namespace Quelbor {

/// The looks of a ball on a shelf.
struct ShelvesConfig {
    enum EMaterial { Inactive, Active, ActiveUnknown, MaterialCount };

    void Describe(Engine::Fields& a_fields) { a_fields.Required("materials", materials); }

    std::array<Engine::Material, MaterialCount> materials;
};

}  // namespace Quelbor
