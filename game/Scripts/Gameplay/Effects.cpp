#include "game/Scripts/Gameplay/Effects.h"

#include "toolkit/Scripts/General/ObjectPool/TheObjectPool.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

SceneObject* SpawnEffect(std::string_view a_tag, Vec3 a_position) {
    SceneObject* object = TheObjectPool::Get(a_tag, a_position, kNoRotation, true);
    // The pool hands an object out as its last user left it.
    if (object) object->SetLocalScale(Vec3{1});
    return object;
}

}  // namespace Quelbor
