#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"
#include "engine/scene/PerRunInstance.h"

namespace Tavrik {

/// The base of a component of which there is one: `class Audio : public AManager<Audio>`.
template <class T>
class AManager : public Engine::Component {
public:
    /// Creates the manager when there is none, so code that runs at teardown asks `Exist` or `Find` instead.
    static T& I() {
        if (!Exist()) Create();
        return *Find();
    }

    static bool Exist() { return Instance::Exist(); }
    /// Null when there is none.
    static T* Find() { return Instance::Find(); }

    /// Destroys the manager's whole object, which counts as absent at once.
    static void Destroy(bool a_immediate) { Instance::Destroy(a_immediate); }

    using InitComplete = Engine::Event<>;
    static InitComplete& e_onInitComplete() { return Engine::PerRun<Announcement>().e_onInitComplete; }

protected:
    static void Create() { Instance::AddToNewObject().Register(); }

    /// Whether the manager's object survives scene loads.
    virtual bool DontDOnLoad() const { return false; }
    virtual void OnDestroyRoutine() {}
    /// Runs before the manager is registered, so it must not ask for `I` of its own type.
    virtual void Init() {}

    void InternalInit() {
        if (DontDOnLoad()) Object().KeepAcrossLoads();
        Init();
        m_initialized = true;
        e_onInitComplete().Raise();
    }

    void Register() { Instance::Register(static_cast<T&>(*this)); }
    /// False for a second manager, which is on its way out.
    bool IsRegistered() const { return Instance::IsRegistered(static_cast<const T&>(*this)); }

    void OnCreate() override {
        if (!Exist()) {
            if (!m_initialized) InternalInit();
            Register();
        } else if (!IsRegistered()) {
            Object().Destroy();
            Engine::Log::Error("Two singletons at a time!");
        }
    }

    void OnDestroy() override { OnDestroyRoutine(); }

private:
    using Instance = Engine::PerRunInstance<T>;
    struct Announcement {
        InitComplete e_onInitComplete;
    };

    bool m_initialized = false;
};

}  // namespace Tavrik
