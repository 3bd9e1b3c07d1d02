#include "toolkit/Scripts/General/Attributes/Effects/EffectSpawnObject.h"

#include "engine/assets/Assets.h"
#include "toolkit/Scripts/General/Attributes/Effects/EffectObjectBase.h"

namespace Tavrik {

using namespace Engine;

namespace {

Task<> Spawn(Template a_template, Ref<SceneObject> a_instigator) {
    SceneObject* instance = co_await Assets::InstantiateAsync(a_template, nullptr, a_instigator->Position());
    if (!instance) co_return;
    instance->SetRotation(kNoRotation);
    if (auto* effectObject = instance->Get<EffectObjectBase>()) effectObject->BeginPlay(a_instigator);
}

}  // namespace

void EffectSpawnObject::Activate(const Ref<SceneObject>& a_instigator) {
    if (!a_instigator) return;
    // The loads belong to the run: neither an instant effect nor an instigator that blows up lasts until they end.
    for (const std::string& address : m_data->payload) Routine::Start(Spawn(address, a_instigator), Lease{});
}

}  // namespace Tavrik
