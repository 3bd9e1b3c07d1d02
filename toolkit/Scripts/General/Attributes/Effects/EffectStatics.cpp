/*
 * Chooses the effect class from the type in a definition and makes a new activation of it. The
 * overload for an id fetches the definition from the config and hands it to the other one.
 */
#include "toolkit/Scripts/General/Attributes/Effects/EffectStatics.h"

#include "toolkit/Scripts/General/Attributes/Effects/EffectSpawnObject.h"
#include "toolkit/Scripts/General/Attributes/Effects/ModifierEffect.h"

namespace Tavrik::EffectStatics {

std::shared_ptr<AEffect> Implementation(std::string_view a_id, const EffectsConfig& a_config) {
    return a_id.empty() ? nullptr : Implementation(a_config.Get(a_id));
}

std::shared_ptr<AEffect> Implementation(const std::shared_ptr<const EffectData>& a_data) {
    using enum EffectData::EType;
    // Also catches an unknown id, and has to come before `AEffect`, whose constructor reads the
    // definition.
    if (!a_data) return nullptr;
    switch (a_data->type) {
        case ATTRIBUTE_MODIFIER: return std::make_shared<EffectAttrbuteMF>(a_data);
        case SPAWN_OBJECT: return std::make_shared<EffectSpawnObject>(a_data);
        case ATTRIBUTE_MAX_VALUE_MODIFIER: return std::make_shared<EffectAttributeMaxValueMF>(a_data);
        // Reached by the placeholder types, so callers must expect null even for a known id.
        default: return nullptr;
    }
}

}  // namespace Tavrik::EffectStatics
