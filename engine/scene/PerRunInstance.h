#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/core/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The one registered component of type `T` in a run: its registration, the making of one on an object of its own,
/// and its end. The bases of managers build on it.
template <class T>
class PerRunInstance {
public:
    /// Null when none is registered, or when the registered one has been destroyed.
    static T* Find() { return Slot().instance.Get(); }
    static bool Exist() { return Find() != nullptr; }

    static void Register(T& a_instance) { Slot().instance = &a_instance; }
    static bool IsRegistered(const T& a_instance) { return Find() == &a_instance; }

    /// A new object named after the type, with a new `T` on it. Its creation callbacks have run on return.
    static T& AddToNewObject() { return SceneObject::Create(std::string{TypeName<T>()}).template Add<T>(); }

    /// Destroys the registered one's whole object, at once or at the end of the frame; it counts as absent at once.
    static void Destroy(bool a_immediate) {
        T* instance = Find();
        Slot().instance = nullptr;
        if (!instance) return;
        if (a_immediate) {
            instance->Object().DestroyNow();
        } else {
            instance->Object().Destroy();
        }
    }

private:
    struct Registration {
        Ref<T> instance;
    };
    static Registration& Slot() { return PerRun<Registration>(); }
};

}  // namespace Engine
