#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

/// Marks an object used for trying out level generation; it has no behaviour.
class TEST_Generation final : public Engine::Component {};

}  // namespace Quelbor
