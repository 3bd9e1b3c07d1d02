#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Quelbor {

/// An object from the level's pool at full size, at a point in the world; none when the pool has none.
Engine::SceneObject* SpawnEffect(std::string_view a_tag, Engine::Vec3 a_position = Engine::Vec3{0});

/// The same at the origin, for the sake of one of its components.
template <class T>
T* Spawn(std::string_view a_tag) {
    Engine::SceneObject* object = SpawnEffect(a_tag);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace Quelbor
