#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/Utils/DefinitionTable.h"

namespace Tavrik {

/// The definition of one skill.
struct SkillData {
    std::string id;
    int unlockLevel = 0;  ///< For the game to check.
    float cooldown = 0;   ///< Seconds.
    std::vector<std::string> allyEffects;
    std::vector<std::string> enemyEffects;

    void Describe(Engine::Fields& a_fields);
};

/// Every skill of a game.
class SkillsConfig {
public:
    /// Null for an unknown or empty id.
    std::shared_ptr<SkillData> GetData(std::string_view a_id, bool a_copy = true) const;

    void Describe(Engine::Fields& a_fields);
    void OnLoaded();

    std::vector<std::optional<SkillData>> data;

private:
    DefinitionTable<SkillData> dataTable;
};

}  // namespace Tavrik
