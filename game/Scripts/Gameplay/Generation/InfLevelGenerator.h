#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

/// Marks the object that would generate an endless level; it has no behaviour.
class InfLevelGenerator final : public Engine::Component {};

}  // namespace Quelbor
