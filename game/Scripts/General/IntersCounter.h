#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

/// A marker without fields or behaviour.
class IntersCounter final : public Engine::Component {};

}  // namespace Quelbor
