/*
 * Reads the effect definitions from data and indexes them by id for `Get`.
 */
#include "toolkit/Scripts/General/Attributes/Configs/EffectsConfig.h"

namespace Tavrik {

using namespace Engine;

void EffectData::Describe(Fields& a_fields) {
    a_fields.Required("id", id);
    a_fields.Optional("type", type);
    a_fields.Optional("duration", duration);
    a_fields.Optional("payload", payload);
}

void EffectsConfig::Describe(Fields& a_fields) {
    a_fields.Optional("allEffects", allEffects);
}

void EffectsConfig::OnLoaded() {
    // Starts from an empty table, or a second load would meet the ids of the first.
    dataTable = {};
    for (const EffectData& effect : allEffects) dataTable.Add(effect, "Duplicated effect id in config! ");
}

}  // namespace Tavrik
