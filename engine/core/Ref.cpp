/*
 * Ends the program with the type's name when a dead or unset Ref is used.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

namespace Engine::Detail {

void UsedDeadRef(std::string_view a_type) {
    Log::Fatal(fmt::format("A reference to a {} was used, but its target is destroyed or was never set", a_type));
}

}  // namespace Engine::Detail
