#pragma once

#include "engine/assets/Fields.h"

namespace Quelbor {

/// How many lives there are and how fast they come back.
struct HealthConfig {
    void Describe(Engine::Fields& a_fields) {
        a_fields.Required("maxLives", maxLives);
        a_fields.Optional("healthRestoreTime", healthRestoreTime);
    }

    int maxLives = 0;
    int healthRestoreTime = 300;  ///< Seconds for each life.
};

}  // namespace Quelbor
