#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Tavrik {

namespace ExtensionMethods {

/// The one way to remove what was spawned: back to its pool when it came from one, otherwise destroyed.
/// Harmless on an object that is gone.
void CustomDestroy(const Engine::Ref<Engine::SceneObject>& a_go);

}  // namespace ExtensionMethods

/// Operations on an object that may belong to a pool.
namespace PoolExtensionMethods {

void PoolDestroy(const Engine::Ref<Engine::SceneObject>& a_go);
/// Destroys the object, and releases it when it was loaded by address.
void ADestroy(const Engine::Ref<Engine::SceneObject>& a_go);
Engine::SceneObject* PoolInstantiate(std::string_view a_poolTag, Engine::Vec3 a_position, Engine::Quat a_rotation);
void PoolSetActive(const Engine::Ref<Engine::SceneObject>& a_go, bool a_active);

}  // namespace PoolExtensionMethods

}  // namespace Tavrik
