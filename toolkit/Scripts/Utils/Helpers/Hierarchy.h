#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Tavrik {

namespace ExtensionMethods {

/// Depth first, beginning with the object itself; null when nothing has that name.
Engine::SceneObject* FindTransformByName(Engine::SceneObject* a_transform, std::string_view a_name);

template <class T>
T* FindTransformByNameAndGetComponent(Engine::SceneObject* a_transform, std::string_view a_name) {
    const Engine::SceneObject* found = FindTransformByName(a_transform, a_name);
    return found ? found->Get<T>() : nullptr;
}

/// The first direct child of that name, or else the object itself.
Engine::SceneObject* GetTransformInChildByName(Engine::SceneObject* a_transform, std::string_view a_parentId);

}  // namespace ExtensionMethods

namespace Utils {

/// Appends the first `T` of the object and of everything below it, active or not, depth first.
template <class T>
void FindAllComponents(const Engine::SceneObject* a_transform, std::vector<T*>& o_found) {
    if (!a_transform) return;
    if (T* own = a_transform->Get<T>()) o_found.push_back(own);
    for (const auto& child : a_transform->Children()) FindAllComponents(child.get(), o_found);
}

}  // namespace Utils

}  // namespace Tavrik
