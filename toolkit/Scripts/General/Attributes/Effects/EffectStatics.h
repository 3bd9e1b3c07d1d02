#pragma once

#include <memory>
#include <string_view>

#include "toolkit/Scripts/General/Attributes/Effects/AEffect.h"

/// Makes the effect that a definition describes; null without a definition, and for a type that has no effect.
namespace Tavrik::EffectStatics {

std::shared_ptr<AEffect> Implementation(std::string_view a_id, const EffectsConfig& a_config);
std::shared_ptr<AEffect> Implementation(const std::shared_ptr<const EffectData>& a_data);

}  // namespace Tavrik::EffectStatics
