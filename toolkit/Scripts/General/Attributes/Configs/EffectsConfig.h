#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/Utils/DefinitionTable.h"

namespace Tavrik {

/// The definition of one effect.
struct EffectData {
    /// The placeholders make no effect.
    enum class EType {
        ATTRIBUTE_MODIFIER,
        SPAWN_OBJECT,
        ATTRIBUTE_MAX_VALUE_MODIFIER,
        PLACEHODLER_2,
        PLACEHOLDER_3,
        PLACEHOLDER_4,
    };

    std::string id;
    EType type = EType::ATTRIBUTE_MODIFIER;
    float duration = 0;                ///< Seconds until it is undone. Without any, it applies once and stays.
    std::vector<std::string> payload;  ///< Modifier texts, or the addresses of the templates to spawn.

    void Describe(Engine::Fields& a_fields);
};

/// Every effect of a game.
class EffectsConfig {
public:
    /// Null for an unknown id.
    std::shared_ptr<EffectData> Get(std::string_view a_id, bool a_copy = true) const {
        return dataTable.Get(a_id, a_copy);
    }

    void Describe(Engine::Fields& a_fields);
    void OnLoaded();

    std::vector<EffectData> allEffects;

private:
    DefinitionTable<EffectData> dataTable;
};

}  // namespace Tavrik
