#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Quelbor {

/// A list of ids in a fixed order.
struct RozizudUdivaConfig {
    void Describe(Engine::Fields& a_fields) { a_fields.Optional("allIDsByOrder", allIDsByOrder); }

    std::vector<std::string> allIDsByOrder;
};

}  // namespace Quelbor
