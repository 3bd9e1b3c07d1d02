/*
 * Only makes the marker component known to the engine.
 */
#include "game/Scripts/General/IntersCounter.h"

namespace Quelbor {

ENGINE_COMPONENT(IntersCounter);

}  // namespace Quelbor
