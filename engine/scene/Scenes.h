#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// The open scene, with the objects kept from earlier ones.
namespace Engine::Scenes {

/// Replaces the scene at the end of the frame. A scene that does not read is logged, and the open one stays.
void Load(int a_index);
/// The place of a scene in Project.json's list; -1, after an error, for one that it does not list.
int IndexOf(std::string_view a_name);
/// -1 and empty before the first load.
int ActiveIndex();
std::string ActiveName();

std::span<const std::unique_ptr<SceneObject>> Roots();

template <class T>
T* Find(EInclude a_include = EInclude::ActiveOnly) {
    for (const auto& root : Roots()) {
        if (T* found = root->GetInChildren<T>(a_include)) return found;
    }
    return nullptr;
}

/// In scene order.
template <class T>
std::vector<T*> FindAll(EInclude a_include = EInclude::ActiveOnly) {
    std::vector<T*> found;
    for (const auto& root : Roots()) root->CollectInChildren(found, a_include);
    return found;
}

}  // namespace Engine::Scenes
