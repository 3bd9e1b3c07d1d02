/*
 * Keeps the pools in a table by tag and lets the static calls end early when there is no manager.
 * Definitions wait in m_pools until Init builds a GOPool from each; RuntimeAdd passes that list by
 * and builds directly. Get and PutBack go through RequirePool, which logs an unknown tag, while
 * Has and SetActive use the silent FindPool. A copy finds its way back by the poolTag that it
 * carries.
 */
#include "toolkit/Scripts/General/ObjectPool/TheObjectPool.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "toolkit/Scripts/Utils/Helpers/Space.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(TheObjectPool);

SceneObject* TheObjectPool::Get(std::string_view a_tag, bool a_setPosAndRot) {
    return Get(a_tag, Vec3{0}, kNoRotation, a_setPosAndRot);
}

SceneObject* TheObjectPool::Get(std::string_view a_tag, Vec3 a_pos, Quat a_rot, bool a_setPosAndRot) {
    // Exist() is asked before I(), so a call without a manager gives null. An empty tag also gives
    // null, without the error that an unknown one logs.
    GOPool* pool = Exist() && !a_tag.empty() ? I().RequirePool(a_tag) : nullptr;
    return pool ? pool->Get(a_pos, a_rot, a_setPosAndRot) : nullptr;
}

SceneObject* TheObjectPool::PlayVFX(std::string_view a_id, Vec3 a_pos, Quat a_rot) {
    // Without a main camera nothing counts as seen, so no effect plays.
    const bool seen = Exist() && I().m_cam && ExtensionMethods::IsOnScreen(*I().m_cam, a_pos);
    return seen ? Get(a_id, a_pos, a_rot, true) : nullptr;
}

void TheObjectPool::PutBack(PoolObject* a_object) {
    if (!Exist()) {
        Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    } else if (!a_object) {
        Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    } else if (GOPool* pool = I().RequirePool(a_object->poolTag)) {
        pool->SetBack(*a_object);
    }
}

bool TheObjectPool::Has(std::string_view a_tag) {
    return FindPool(a_tag) != nullptr;
}

void TheObjectPool::SetActive(std::string_view a_tag, const PoolObject* a_object, bool a_on) {
    GOPool* pool = FindPool(a_tag);
    if (pool && a_object) pool->SetActive(*a_object, a_on);
}

SceneObject* TheObjectPool::GetSceneObject(std::string_view a_tag) {
    if (!Exist() || a_tag.empty()) return nullptr;
    const auto found = I().m_scenObjTable.find(a_tag);
    return found != I().m_scenObjTable.end() ? found->second.Get() : nullptr;
}

const Material* TheObjectPool::GetMaterial(int a_index) {
    return Exist() && a_index >= 0 && a_index < std::ssize(I().m_materials) ? &I().m_materials[a_index] : nullptr;
}

SceneObject* TheObjectPool::GetTransform() {
    return Exist() ? &I().Object() : nullptr;
}

void TheObjectPool::Add(const Template& a_go, int a_amount, Pool::EResizePolicy a_resize) {
    // The first definition of a name stands; a later one is dropped, its amount and policy
    // included.
    if (!a_go || std::ranges::count(m_pools, a_go.Name(), &Pool::tag) > 0) return;
    m_pools.push_back({a_go.Name(), {a_go}, a_amount, a_resize});
}

void TheObjectPool::RuntimeAdd(const Template& a_go, int a_amount, Pool::EResizePolicy a_resize) {
    if (a_go) BuildPool({a_go.Name(), {a_go}, a_amount, a_resize});
}

void TheObjectPool::Describe(Fields& a_fields) {
    a_fields.Optional("m_pools", m_pools);
    a_fields.Optional("m_sceneObjects", m_sceneObjects);
    a_fields.Optional("m_materials", m_materials);
}

GOPool* TheObjectPool::FindPool(std::string_view a_tag) {
    if (!Exist() || a_tag.empty()) return nullptr;
    const auto found = I().m_poolsTable.find(a_tag);
    // std::map keeps its nodes in place, so this pointer stays good while further pools are built.
    return found != I().m_poolsTable.end() ? &found->second : nullptr;
}

void TheObjectPool::Init() {
    for (const Ref<SceneObject>& object : m_sceneObjects) {
        // emplace keeps the first object of a name; a later one of that name is not entered.
        if (object) m_scenObjTable.emplace(object->Name(), object);
    }
    for (const Pool& definition : m_pools) BuildPool(definition);
    m_cam = Camera::Main();
    if (!m_cam) Log::Error("Unable to find main Camera on the scene!");
}

void TheObjectPool::BuildPool(const Pool& a_definition) {
    if (a_definition.prefabs.empty() || !a_definition.prefabs.front().HasComponent(TypeName<PoolObject>())) {
        Log::Error("[ERROR] Missing PoolObject component! {}", a_definition.tag);
        return;
    }
    // try_emplace makes a GOPool, and so its copies, only for a new tag. A second definition of a
    // tag leaves the running pool as it is.
    m_poolsTable.try_emplace(a_definition.tag, a_definition, Object());
}

GOPool* TheObjectPool::RequirePool(std::string_view a_tag) {
    GOPool* pool = FindPool(a_tag);
    if (!pool) Log::Error("{} [ERROR] Unable to Find Pool with TAG: {}", Object().Name(), a_tag);
    return pool;
}

}  // namespace Tavrik
