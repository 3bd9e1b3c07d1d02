/*
 * Routes spawning, removal and activation to the object pool or directly to the scene object,
 * depending on whether the object carries a PoolObject. CustomDestroy chooses between PoolDestroy
 * and ADestroy, so its callers need not know where an object came from.
 */
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "toolkit/Scripts/General/ObjectPool/TheObjectPool.h"

namespace Tavrik {

using namespace Engine;

void ExtensionMethods::CustomDestroy(const Ref<SceneObject>& a_go) {
    if (!a_go) return;
    const auto* pooled = a_go->Get<PoolObject>();
    // Having the component is not enough: a pool gives its copies an id from 0 up and a tag that
    // is not empty. An object without both is destroyed instead of returned.
    if (pooled && pooled->poolId >= 0 && !pooled->poolTag.empty()) {
        PoolExtensionMethods::PoolDestroy(a_go);
    } else {
        PoolExtensionMethods::ADestroy(a_go);
    }
}

void PoolExtensionMethods::PoolDestroy(const Ref<SceneObject>& a_go) {
    if (!a_go) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object null");
    } else if (auto* pooled = a_go->Get<PoolObject>()) {
        TheObjectPool::PutBack(pooled);
    } else {
        a_go->Destroy();
    }
}

void PoolExtensionMethods::ADestroy(const Ref<SceneObject>& a_go) {
    // Destroy is called only when ReleaseInstance reports that it did not release the object.
    if (a_go && !Assets::ReleaseInstance(*a_go)) a_go->Destroy();
}

SceneObject* PoolExtensionMethods::PoolInstantiate(std::string_view a_poolTag, Vec3 a_position, Quat a_rotation) {
    return TheObjectPool::Get(a_poolTag, a_position, a_rotation, true);
}

void PoolExtensionMethods::PoolSetActive(const Ref<SceneObject>& a_go, bool a_active) {
    if (!a_go) {
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    } else if (const auto* pooled = a_go->Get<PoolObject>()) {
        // The pool applies the change itself, and GOPool leaves a copy alone while it is parked.
        TheObjectPool::SetActive(pooled->poolTag, pooled, a_active);
    } else {
        a_go->SetActive(a_active);
    }
}

}  // namespace Tavrik
