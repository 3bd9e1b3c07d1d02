#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Fields.h"

namespace Engine {

struct Blueprint;

/// Makes objects outside the scene, whole and with their references bound, before any callback sees them.
class ObjectBuilder {
public:
    /// None, after one error, when anything in the blueprint is wrong.
    static std::unique_ptr<SceneObject> Build(const Blueprint& a_blueprint);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& a_original);

    static std::unique_ptr<SceneObject> MakeObject(std::string a_name);
    static Component& AddComponent(SceneObject& a_object, std::unique_ptr<Component> a_component);

private:
    using Copies = std::unordered_map<const Tracked*, Tracked*>;

    static Fields FieldsOf(Component& a_component);
    static std::unique_ptr<SceneObject> Assemble(const Blueprint& a_blueprint);
    static bool Fill(SceneObject& a_object, const Blueprint& a_blueprint);
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& a_original, Copies& o_copies);
};

}  // namespace Engine
