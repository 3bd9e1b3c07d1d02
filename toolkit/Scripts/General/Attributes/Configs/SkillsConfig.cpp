/*
 * Reads the skill definitions from data and indexes them by id. `GetData` looks only in that
 * index, so `OnLoaded` has to run again after a change to `data`.
 */
#include "toolkit/Scripts/General/Attributes/Configs/SkillsConfig.h"

namespace Tavrik {

using namespace Engine;

void SkillData::Describe(Fields& a_fields) {
    a_fields.Required("id", id);
    a_fields.Optional("unlockLevel", unlockLevel);
    a_fields.Optional("cooldown", cooldown);
    a_fields.Optional("allyEffects", allyEffects);
    a_fields.Optional("enemyEffects", enemyEffects);
}

std::shared_ptr<SkillData> SkillsConfig::GetData(std::string_view a_id, bool a_copy) const {
    return a_id.empty() ? nullptr : dataTable.Get(a_id, a_copy);
}

void SkillsConfig::Describe(Fields& a_fields) {
    a_fields.Optional("data", data);
}

void SkillsConfig::OnLoaded() {
    dataTable = {};
    for (const std::optional<SkillData>& skill : data) {
        // An entry of the list may be empty, and reading through an empty optional is undefined.
        if (skill) dataTable.Add(*skill, "Duplicates consumable info in config! ");
    }
}

}  // namespace Tavrik
