/*
 * Declares the marker to the engine as a component.
 */
#include "game/Scripts/Test/TEST_Generation.h"

namespace Quelbor {

ENGINE_COMPONENT(TEST_Generation);

}  // namespace Quelbor
