#pragma once

#include <string_view>

#include "toolkit/Scripts/General/Attributes/AttributeModifier.h"

/// A modifier as an effect's payload spells it: "1|ADD|5", or with flags "2|MULTIPLY|1.5|CLAMP,ROUND".
namespace Tavrik::ModifierText {

/// The default modifier for a text that does not read. An unknown flag is skipped.
AttributeModifier Read(std::string_view a_text);

}  // namespace Tavrik::ModifierText
