/*
 * Applies the engine's component macro to a type without behaviour.
 */
#include "game/Scripts/Gameplay/Generation/InfLevelGenerator.h"

namespace Quelbor {

ENGINE_COMPONENT(InfLevelGenerator);

}  // namespace Quelbor
