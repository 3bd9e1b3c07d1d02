/*
 * Finds files in the asset folders and turns templates into objects in the world. Building goes
 * from the template's file to a blueprint, then to an object, which the world takes over. The
 * delayed variant does the same a frame later and remembers its objects, which is how a release
 * tells them from others.
 */
#include "engine/assets/Assets.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/assets/internal/Blueprint.h"
#include "engine/core/Files.h"
#include "engine/scene/internal/ObjectBuilder.h"
#include "engine/scene/internal/World.h"

namespace Engine::Assets {
namespace {

struct LoadedInstances {
    std::vector<Ref<SceneObject>> objects;
};

// Takes its arguments by value, since it outlives the call that started it.
Task<SceneObject*> InstantiateLater(Template a_template, std::optional<Ref<SceneObject>> a_parent,
                                    std::optional<Vec3> a_worldPosition) {
    co_await NextFrame();
    // No parent asked for and a parent since destroyed are different cases: the first still
    // builds, the second gives null.
    if (a_parent && !*a_parent) co_return nullptr;
    SceneObject* instance = Instantiate(a_template, a_parent ? a_parent->Get() : nullptr, a_worldPosition);
    auto& loaded = PerRun<LoadedInstances>().objects;
    loaded.emplace_back(instance);
    // Drops empty references, including the one just added if the build failed.
    std::erase(loaded, Ref<SceneObject>{});
    co_return instance;
}

}  // namespace

std::optional<std::filesystem::path> FindFile(std::string_view a_path) {
    const std::filesystem::path path = std::filesystem::path{a_path}.lexically_normal();
    // After normalising, a path that climbs out starts with "..": "a/../../b" becomes "../b",
    // while "a/../b" is simply "b".
    if (path.empty() || path.has_root_path() || *path.begin() == "..") return std::nullopt;
    for (const std::filesystem::path& folder : Application::Settings().assetFolders) {
        if (std::error_code ignored; is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view a_path) {
    return ReadWholeFile(FindFile(a_path).value_or(""));
}

SceneObject* Instantiate(const Template& a_template, SceneObject* a_parent, std::optional<Vec3> a_worldPosition) {
    const Blueprint* blueprint = Blueprint::Load(a_template.File());
    std::unique_ptr<SceneObject> object = blueprint ? ObjectBuilder::Build(*blueprint) : nullptr;
    return object ? &World::Get().Insert(std::move(object), a_parent, a_worldPosition) : nullptr;
}

Task<SceneObject*> InstantiateAsync(Template a_template, SceneObject* a_parent, std::optional<Vec3> a_worldPosition) {
    std::optional<Ref<SceneObject>> parent;
    if (a_parent) parent = a_parent;
    return InstantiateLater(std::move(a_template), parent, a_worldPosition);
}

bool ReleaseInstance(SceneObject& a_instance) {
    // Erasing is also the test, so a second release of the same object returns false.
    if (std::erase(PerRun<LoadedInstances>().objects, Ref<SceneObject>{a_instance}) == 0) return false;
    a_instance.Destroy();
    return true;
}

std::optional<std::string> LoadResource(std::string_view a_name) {
    // The order decides when several exist: .json hides .txt, which hides .bytes.
    for (const char* ending : {".json", ".txt", ".bytes"}) {
        if (auto bytes = ReadFile("Resources/" + std::string{a_name} + ending)) return bytes;
    }
    return std::nullopt;
}

}  // namespace Engine::Assets
