#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/PerRunInstance.h"

namespace Orvane {

/// The base of a manager of which a run has one, kept across scene loads.
template <class T>
class SingleInstance : public Engine::Component {
public:
    static bool Exist() { return Instance::Exist(); }

    /// Destroys the instance's object, at once or at the end of the frame.
    static void Destroy(bool a_immediate) { Instance::Destroy(a_immediate); }

protected:
    static T* Find() { return Instance::Find(); }
    static T& CreateOnNewObject() { return Instance::AddToNewObject(); }

    /// False, and its object is destroyed, when there is an instance already.
    bool BecomeInstance() {
        if (Exist()) {
            SetEnabled(false);
            Object().Destroy();
            return false;
        }
        Instance::Register(static_cast<T&>(*this));
        Object().SetParent(nullptr, Engine::EKeep::LocalPose);
        Object().KeepAcrossLoads();
        return true;
    }

private:
    using Instance = Engine::PerRunInstance<T>;
};

}  // namespace Orvane
