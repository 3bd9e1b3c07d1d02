#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/async/Task.h"

/// The game's data: files, templates and built-in resources.
namespace Engine::Assets {

/// Looks through the application's asset folders in order. A path that leaves them is never found.
std::optional<std::filesystem::path> FindFile(std::string_view a_path);
std::optional<std::string> ReadFile(std::string_view a_path);

/// Builds the template under the parent, with the template's local pose unless a world position is given. Creation and
/// enable callbacks run inside the call. A template with any fault gives none and one error.
SceneObject* Instantiate(const Template& a_template, SceneObject* a_parent = nullptr,
                         std::optional<Vec3> a_worldPosition = {});
/// The same on a later frame, at any time scale. Nothing is built when the waiter or the parent has gone by then.
Task<SceneObject*> InstantiateAsync(Template a_template, SceneObject* a_parent = nullptr,
                                    std::optional<Vec3> a_worldPosition = {});
/// Destroys an object that `InstantiateAsync` made; false, and nothing happens, for any other.
bool ReleaseInstance(SceneObject& a_instance);

/// The bytes of Resources/<name>.json, .txt or .bytes; none, silently, when there is no such resource.
std::optional<std::string> LoadResource(std::string_view a_name);

/// A record from its file, such as "Resources/Settings.json"; none and one error when it does not read.
template <class T>
std::optional<T> Load(std::string_view a_path) {
    const std::optional<DataNode> root = DataNode::Open(a_path);
    std::optional<T> value{std::in_place};
    if (!root || !ReadData(*root, *value)) value.reset();
    return value;
}

}  // namespace Engine::Assets
