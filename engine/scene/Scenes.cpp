#include "engine/scene/Scenes.h"

#include "engine/assets/Project.h"
#include "engine/scene/World.h"

namespace Engine::Scenes {

void Load(int a_index) {
    World::Get().LoadLater(a_index);
}

int ActiveIndex() {
    return World::Get().SceneIndex();
}

std::string ActiveName() {
    return ActiveIndex() < 0 ? "" : Project::Get().scenes[ActiveIndex()];
}

std::span<const std::unique_ptr<SceneObject>> Roots() {
    return World::Get().Roots();
}

}  // namespace Engine::Scenes
