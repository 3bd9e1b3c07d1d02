/*
 * Passes scene requests on to the world and translates between its scene indices and the names in
 * the project's list.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/assets/Project.h"
#include "engine/core/Log.h"
#include "engine/scene/internal/World.h"

namespace Engine::Scenes {

void Load(int a_index) {
    World::Get().LoadLater(a_index);
}

int IndexOf(std::string_view a_name) {
    const std::vector<std::string>& scenes = Project::Get().scenes;
    const auto found = std::ranges::find(scenes, a_name);
    if (found != scenes.end()) return static_cast<int>(found - scenes.begin());
    Log::Error("Project.json lists no scene \"{}\"", a_name);
    return -1;
}

int ActiveIndex() {
    return World::Get().SceneIndex();
}

std::string ActiveName() {
    // A negative index means that no scene is open yet and must not be used as a subscript.
    return ActiveIndex() < 0 ? "" : Project::Get().scenes[ActiveIndex()];
}

std::span<const std::unique_ptr<SceneObject>> Roots() {
    return World::Get().Roots();
}

}  // namespace Engine::Scenes
