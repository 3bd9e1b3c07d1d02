#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace Engine {

/// What makes a component that `ENGINE_COMPONENT` has registered; none for any other.
ComponentFactory FindComponentFactory(std::string_view a_name);
ComponentFactory FindComponentFactory(const std::type_info& a_type);

}  // namespace Engine
