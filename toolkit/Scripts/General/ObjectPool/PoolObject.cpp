/*
 * Gives a pooled copy its tag and id, records the scene time at each enabling, and sends its
 * removal to the pool helper instead of handling it here. The tag set by Init is what
 * TheObjectPool::PutBack finds the pool by.
 */
#include "toolkit/Scripts/General/ObjectPool/PoolObject.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(PoolObject);

void PoolObject::Init(std::string a_tag, int a_id) {
    poolTag = std::move(a_tag);
    poolId = a_id;
}

std::string PoolObject::ToString() const {
    return fmt::format("{} {} Time: {}", poolTag, poolId, activationTime);
}

void PoolObject::Describe(Fields& a_fields) {
    Lifetime::Describe(a_fields);
    a_fields.Optional("poolTag", poolTag);
    a_fields.Optional("poolId", poolId);
}

void PoolObject::OnEnable() {
    Lifetime::OnEnable();
    activationTime = static_cast<float>(Time::SinceSceneLoad());
}

void PoolObject::Remove() {
    PoolExtensionMethods::PoolDestroy(Object());
}

}  // namespace Tavrik
