/*
 * Keeps ready-made copies of prefabs, lends them out and takes them back. Each copy's poolId is
 * the index of its cell in m_objectsInUse, and that cell is filled only while the copy is lent
 * out. Parked copies wait in m_availableObjects: Get takes from the front and Park adds at the
 * back. Get and SetBack also tell an IPoolObject on the copy when its use begins and ends.
 */
#include "toolkit/Scripts/General/ObjectPool/GOPool.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "toolkit/Scripts/General/ObjectPool/IPoolObject.h"

namespace Tavrik {

using namespace Engine;

void Pool::Describe(Fields& a_fields) {
    a_fields.Required("tag", tag);
    a_fields.Required("prefabs", prefabs);
    a_fields.Required("size", size);
    a_fields.Optional("resize", resize);
}

GOPool::GOPool(const Pool& a_definition, SceneObject& a_parent)
    : m_tag(a_definition.tag), m_prefabs(a_definition.prefabs), m_resize(a_definition.resize) {
    // An unusable definition leaves m_poolTransform null, and with that Get returns null and Count
    // returns 0.
    if (a_definition.size <= 0 || m_tag.empty() || m_prefabs.empty()) return;
    m_poolTransform = SceneObject::Create(m_tag, &a_parent);
    for (int i = 0; i < a_definition.size; ++i) AddCopy();
}

SceneObject* GOPool::Get(Vec3 a_pos, Quat a_rot, bool a_setPosAndRot) {
    if (!m_poolTransform) return nullptr;
    // A parked copy may have been destroyed by someone who still held it.
    while (!m_availableObjects.empty() && !m_availableObjects.front()) m_availableObjects.pop_front();
    if (m_availableObjects.empty()) {
        // When no copy is parked, REUSE takes one back from its present user and GROW makes
        // another. Under a different policy, or if that fails, the caller gets null.
        if (m_resize == Pool::EResizePolicy::REUSE) TakeBackLatest();
        if (m_resize == Pool::EResizePolicy::GROW) AddCopy();
    }
    if (m_availableObjects.empty()) return nullptr;

    PoolObject& copy = *m_availableObjects.front();
    m_availableObjects.pop_front();
    m_objectsInUse[copy.poolId] = copy;
    SceneObject& object = copy.Object();
    if (a_setPosAndRot) {
        object.SetPosition(a_pos);
        object.SetRotation(a_rot);
    }
    object.SetActive(true);
    // Comes last, so the listener finds its object already placed and active.
    if (auto* listener = object.Get<IPoolObject>()) listener->PoolBeginPlay();
    return &object;
}

void GOPool::SetBack(PoolObject& a_object) {
    if (!HasCell(a_object.poolId)) {
        Log::Error("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {} Capacity: {}", a_object.poolId,
                   m_objectsInUse.size());
        return;
    }
    // An empty cell means that the copy is already parked. Parking it twice would lend one object
    // to two users.
    if (m_objectsInUse[a_object.poolId] != &a_object) return;
    EndUse(a_object);
    // The user may have moved the copy under another parent, so it is put back under the pool's
    // own object.
    a_object.Object().SetParent(m_poolTransform.Get(), EKeep::LocalPose);
    Park(a_object);
}

void GOPool::SetActive(const PoolObject& a_object, bool a_on) {
    if (!HasCell(a_object.poolId)) return;
    // Goes through the cell, so a parked copy is not switched on by someone who still holds it.
    if (const Ref<PoolObject> copy = m_objectsInUse[a_object.poolId]) copy->Object().SetActive(a_on);
}

int GOPool::Count() const {
    // Counts the children of the pool's object, so a copy that its user has moved to another
    // parent is left out.
    return m_poolTransform ? m_poolTransform->ChildCount() : 0;
}

void GOPool::Clear() {
    const auto destroy = [](Ref<PoolObject>& o_copy) {
        if (o_copy) o_copy->Object().Destroy();
        o_copy = nullptr;
    };
    std::ranges::for_each(m_availableObjects, destroy);
    std::ranges::for_each(m_objectsInUse, destroy);
    // From here on Get returns null, since it needs this object.
    m_poolTransform = nullptr;
}

void GOPool::AddCopy() {
    const int id = static_cast<int>(m_objectsInUse.size());
    // The cell is added before the copy exists, so the id matches its index: after three cells the
    // next id is 3. If instantiation fails, the cell stays empty and its id is not used again.
    m_objectsInUse.emplace_back();
    // The prefabs take turns: with two of them, copies alternate between the first and the second.
    const Template& prefab = m_prefabs[m_lastInstantiatedPrefabIndex++ % m_prefabs.size()];
    SceneObject* object = Assets::Instantiate(prefab);
    if (!object) {
        Log::Error("[ERROR] Error while adding objects to the pool!");
        return;
    }
    auto* copy = object->Get<PoolObject>();
    if (!copy) return;
    // The id must be set before the copy is parked, because Get uses it as an index.
    copy->Init(m_tag, id);
    object->SetParent(m_poolTransform.Get(), EKeep::WorldPose);
    Park(*copy);
}

void GOPool::TakeBackLatest() {
    PoolObject* latest = nullptr;
    for (const Ref<PoolObject>& copy : m_objectsInUse) {
        // The greatest activationTime wins, so the copy activated last is taken. Cells of parked
        // copies are null and are skipped.
        if (copy && (!latest || copy->activationTime > latest->activationTime)) latest = copy.Get();
    }
    if (!latest) {
        Log::Error("[ERROR] RemoveObjectFromUse:( {} {}", m_tag, -1);
        return;
    }
    EndUse(*latest);
    Park(*latest);
}

void GOPool::EndUse(PoolObject& a_copy) {
    // Cleared before the listener runs, so if PoolEndPlay returns the copy once more, SetBack
    // finds an empty cell and does nothing.
    m_objectsInUse[a_copy.poolId] = nullptr;
    if (auto* listener = a_copy.Object().Get<IPoolObject>()) listener->PoolEndPlay();
}

void GOPool::Park(PoolObject& a_copy) {
    a_copy.Object().SetActive(false);
    a_copy.Object().CancelWork();
    // Added at the back, so the copy that has been parked longest is lent out first.
    m_availableObjects.emplace_back(a_copy);
}

}  // namespace Tavrik
