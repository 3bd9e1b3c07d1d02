#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "toolkit/Scripts/General/ObjectPool/GOPool.h"
#include "toolkit/Scripts/Utils/AManager.h"

namespace Engine {
class Camera;
}

namespace Tavrik {

/// The scene's pools of ready-made objects, by tag. What it hands out goes back through `CustomDestroy`.
/// Its static operations never create the manager.
///
///     "TheObjectPool": { "m_pools": [{ "tag": "Spark", "prefabs": ["VFX/Spark"], "size": 4, "resize": "GROW" }] }
class TheObjectPool final : public AManager<TheObjectPool> {
public:
    /// Null for an unknown tag, which is logged, and for a pool that has run out.
    static Engine::SceneObject* Get(std::string_view a_tag, bool a_setPosAndRot = false);
    static Engine::SceneObject* Get(std::string_view a_tag, Engine::Vec3 a_pos,
                                    Engine::Quat a_rot = Engine::kNoRotation, bool a_setPosAndRot = true);
    /// Only when the position is on the screen.
    static Engine::SceneObject* PlayVFX(std::string_view a_id, Engine::Vec3 a_pos,
                                        Engine::Quat a_rot = Engine::kNoRotation);
    static void PutBack(PoolObject* a_object);
    static bool Has(std::string_view a_tag);
    static void SetActive(std::string_view a_tag, const PoolObject* a_object, bool a_on);

    static Engine::SceneObject* GetSceneObject(std::string_view a_tag);
    static const Engine::Material* GetMaterial(int a_index);
    static Engine::SceneObject* GetTransform();

    /// Adds a definition, tagged with the template's name, for the initialisation to build.
    void Add(const Engine::Template& a_go, int a_amount, Pool::EResizePolicy a_resize);
    /// Builds such a pool at once.
    void RuntimeAdd(const Engine::Template& a_go, int a_amount, Pool::EResizePolicy a_resize);

    void Describe(Engine::Fields& a_fields) override;

private:
    static GOPool* FindPool(std::string_view a_tag);

    void Init() override;
    void BuildPool(const Pool& a_definition);
    GOPool* RequirePool(std::string_view a_tag);

    Engine::Ref<Engine::Camera> m_cam;
    std::vector<Pool> m_pools;
    std::map<std::string, GOPool, std::less<>> m_poolsTable;
    std::vector<Engine::Ref<Engine::SceneObject>> m_sceneObjects;
    std::map<std::string, Engine::Ref<Engine::SceneObject>, std::less<>> m_scenObjTable;
    std::vector<Engine::Material> m_materials;
};

}  // namespace Tavrik
