/*
 * Looks up scene objects by name, either through the whole subtree or among direct children only.
 */
#include "toolkit/Scripts/Utils/Helpers/Hierarchy.h"

namespace Tavrik::ExtensionMethods {

using namespace Engine;

SceneObject* FindTransformByName(SceneObject* a_transform, std::string_view a_name) {
    if (!a_transform || a_name.empty()) return nullptr;
    if (a_transform->Name() == a_name) return a_transform;
    for (const auto& child : a_transform->Children()) {
        // A match deep under the first child wins over a direct second child of the same name.
        if (SceneObject* found = FindTransformByName(child.get(), a_name)) return found;
    }
    return nullptr;
}

SceneObject* GetTransformInChildByName(SceneObject* a_transform, std::string_view a_parentId) {
    if (!a_transform) return nullptr;
    for (const auto& child : a_transform->Children()) {
        if (child->Name() == a_parentId) return child.get();
    }
    // A miss returns the object itself, so null means only that null was passed in.
    return a_transform;
}

}  // namespace Tavrik::ExtensionMethods
