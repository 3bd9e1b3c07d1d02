/*
 * Holds the factories of all registered components and finds them by name, for data, or by type,
 * for copies.
 */
#include "engine/scene/internal/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Filled before `main` and constant from then on.
struct Registry {
    // The keys are views, so a name must outlive the registry; ENGINE_COMPONENT passes string
    // literals, which do.
    std::unordered_map<std::string_view, ComponentFactory> byName;
    std::unordered_map<std::type_index, ComponentFactory> byType;
};

Registry& GetRegistry() {
    // Built on the first call, so registrations from static initializers work in whatever order
    // the source files are initialized.
    static Registry registry;
    return registry;
}

template <class Map>
ComponentFactory FindIn(const Map& a_map, const typename Map::key_type& a_key) {
    const auto found = a_map.find(a_key);
    return found == a_map.end() ? nullptr : found->second;
}

}  // namespace

bool RegisterComponent(std::string_view a_name, const std::type_info& a_type, ComponentFactory a_factory) {
    if (!GetRegistry().byName.emplace(a_name, a_factory).second) {
        Log::Fatal(fmt::format("Two components are named {}", a_name));
    }
    // False when the type is already listed, in which case its first factory stays.
    return GetRegistry().byType.emplace(a_type, a_factory).second;
}

ComponentFactory FindComponentFactory(std::string_view a_name) {
    return FindIn(GetRegistry().byName, a_name);
}

ComponentFactory FindComponentFactory(const std::type_info& a_type) {
    return FindIn(GetRegistry().byType, a_type);
}

}  // namespace Engine
