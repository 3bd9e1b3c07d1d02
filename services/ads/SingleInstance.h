#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// The base of a manager of which a run has one, kept across scene loads.
template <class T>
class SingleInstance : public Engine::Component {
public:
    static bool Exist() { return Find() != nullptr; }

    /// Destroys the instance's object, at once or at the end of the frame.
    static void Destroy(bool a_immediate) {
        if (!Exist()) return;
        Engine::SceneObject& object = Find()->Object();
        Engine::PerRun<Slot>().m_instance = nullptr;
        a_immediate ? object.DestroyNow() : object.Destroy();
    }

protected:
    static T* Find() { return Engine::PerRun<Slot>().m_instance.Get(); }
    static T& CreateOnNewObject() {
        return Engine::SceneObject::Create(std::string{Engine::TypeName<T>()}).template Add<T>();
    }

    /// False, and its object is destroyed, when there is an instance already.
    bool BecomeInstance() {
        if (Exist()) {
            SetEnabled(false);
            Object().Destroy();
            return false;
        }
        Engine::PerRun<Slot>().m_instance = static_cast<T*>(this);
        Object().SetParent(nullptr, Engine::EKeep::LocalPose);
        Object().KeepAcrossLoads();
        return true;
    }

private:
    struct Slot {
        Engine::Ref<T> m_instance;
    };
};

}  // namespace Orvane
