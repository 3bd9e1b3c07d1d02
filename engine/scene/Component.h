#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Fields;

/// A behaviour of a scene object.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_object; }
    operator SceneObject&() const { return *m_object; }

    /// Data sets it with the field "enabled".
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool a_enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Names the fields that data sets and that a copy takes over. An override calls its base class first.
    virtual void Describe(Fields&) {}

    /// Stops when the object is deactivated, but not when the component is disabled. The object must be active.
    Routine StartRoutine(Task<> a_task);
    /// Runs on until the component is destroyed, whether the object is active or not.
    Routine StartTask(Task<> a_task);
    template <class T>
    Routine StartTask(Task<T> a_task) {
        return StartTask(IgnoreResult(std::move(a_task)));
    }

    /// After that much game time, whether the object is active or not.
    void CallLater(std::string a_name, double a_seconds, std::function<void()> a_call);
    void CancelCall(std::string_view a_name);
    void CancelCalls();

protected:
    /// Once, when the object first is active, also for a disabled component. Its fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update and before it is first drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that goes in the same frame is still alive.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*a_focused*/) {}
    virtual void OnQuit() {}

    /// Whether `OnUpdate` and `OnLateUpdate` go on being called. A component that overrides them may rest while it
    /// has nothing to do; one that calls them again takes its turn after the others.
    void SetUpdating(bool a_on);
    void SetLateUpdating(bool a_on);

private:
    friend class ObjectBuilder;
    friend class SceneObject;
    friend class World;

    // A component that does not override these is called once and then left alone.
    virtual void OnUpdate() { m_updates = false; }
    virtual void OnLateUpdate() { m_lateUpdates = false; }

    void CreateIfDue();
    void RefreshRunning();

    SceneObject* m_object = nullptr;
    std::vector<std::pair<std::string, Routine>> m_calls;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_updates = true;
    bool m_lateUpdates = true;
    bool m_listedForUpdates = false;
    bool m_listedForLateUpdates = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view a_name, const std::type_info& a_type, ComponentFactory a_factory);

}  // namespace Engine

/// Stands in a component's source, inside its namespace, so that data can name it and objects with it can be copied.
#define ENGINE_COMPONENT(Type)                                                          \
    [[maybe_unused]] static const bool kRegistered##Type = ::Engine::RegisterComponent( \
        #Type, typeid(Type), []() -> std::unique_ptr<::Engine::Component> { return std::make_unique<Type>(); })
