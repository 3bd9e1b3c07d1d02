#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "toolkit/Scripts/General/ObjectPool/PoolObject.h"

namespace Tavrik {

/// The definition of a pool.
struct Pool {
    /// What a pool does when no copy is free.
    enum class EResizePolicy {
        LIMIT,  ///< Hands out nothing.
        REUSE,  ///< Takes back the copy that it handed out last.
        GROW,   ///< Makes one more.
    };

    void Describe(Engine::Fields& a_fields);

    std::string tag;
    std::vector<Engine::Template> prefabs;  ///< Used in turn.
    int size = 0;
    EResizePolicy resize = EResizePolicy::LIMIT;
};

/// The copies of one pool, parked or in use.
class GOPool {
public:
    /// Makes the copies, under an object of its own below the parent.
    GOPool(const Pool& a_definition, Engine::SceneObject& a_parent);

    Engine::SceneObject* Get(Engine::Vec3 a_pos, Engine::Quat a_rot, bool a_setPosAndRot);
    /// Parks a copy and ends all the work that it owns. Nothing happens to one that is not in use.
    void SetBack(PoolObject& a_object);
    /// Switches a copy that is in use.
    void SetActive(const PoolObject& a_object, bool a_on);
    /// How many objects stand under the parking object.
    int Count() const;
    /// Destroys every copy; the pool hands out nothing afterwards.
    void Clear();

private:
    void AddCopy();
    void TakeBackLatest();
    void EndUse(PoolObject& a_copy);
    void Park(PoolObject& a_copy);
    bool HasCell(int a_poolId) const { return a_poolId >= 0 && a_poolId < std::ssize(m_objectsInUse); }

    std::string m_tag;
    std::vector<Engine::Template> m_prefabs;
    Pool::EResizePolicy m_resize;
    std::size_t m_lastInstantiatedPrefabIndex = 0;
    std::deque<Engine::Ref<PoolObject>> m_availableObjects;
    std::vector<Engine::Ref<PoolObject>> m_objectsInUse;  ///< By pool id; the cell of a parked copy is empty.
    Engine::Ref<Engine::SceneObject> m_poolTransform;     ///< The parking object; an empty pool has none.
};

}  // namespace Tavrik
