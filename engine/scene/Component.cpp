/*
 * Turns a component's flags into callbacks and ties its routines to its lifetime. Creation,
 * enabling and the object's activity combine into one running state, and only a change of that
 * state reaches the world and the callbacks. Delayed calls are ordinary tasks kept under a name,
 * so cancelling one means stopping its task.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/internal/World.h"

namespace Engine {
namespace {

Task<> CallAfter(double a_seconds, std::function<void()> a_call) {
    co_await Wait(a_seconds);
    a_call();
}

}  // namespace

void Component::SetEnabled(bool a_enabled) {
    m_enabled = a_enabled;
    RefreshRunning();
}

void Component::SetUpdating(bool a_on) {
    m_updates = a_on;
    // The order of the tests matters: the listed flag may be raised only when the component really
    // is handed to the world, or it would never be listed later.
    if (a_on && m_started && !std::exchange(m_listedForUpdates, true)) World::Get().UpdateAgain(*this);
}

void Component::SetLateUpdating(bool a_on) {
    m_lateUpdates = a_on;
    if (a_on && m_started && !std::exchange(m_listedForLateUpdates, true)) World::Get().LateUpdateAgain(*this);
}

void Component::CreateIfDue() {
    if (m_object->IsActive() && !std::exchange(m_created, true)) OnCreate();
}

void Component::RefreshRunning() {
    const bool running = m_created && m_enabled && m_object->IsActive();
    // The new state is stored before any callback runs, so an OnEnable that disables its own
    // component comes back here and finds a real change.
    if (std::exchange(m_running, running) == running) return;
    World::Get().NoteRunningChange();
    if (running && !m_started) World::Get().StartLater(*this);
    running ? OnEnable() : OnDisable();
}

Routine Component::StartRoutine(Task<> a_task) {
    if (!m_object->IsActive()) {
        Log::Error("A routine cannot start on the inactive object \"{}\"", m_object->Name());
        return {};
    }
    // Two leases bind the routine, to the component and to the object's present activation, and
    // the end of either stops it.
    return Routine::Start(std::move(a_task), Lease{*this}, Lease{m_object->m_activation});
}

Routine Component::StartTask(Task<> a_task) {
    return Routine::Start(std::move(a_task), Lease{*this});
}

void Component::CallLater(std::string a_name, double a_seconds, std::function<void()> a_call) {
    // Calls that have run or been cancelled leave the list only here, which keeps it from growing
    // with each new call.
    std::erase_if(m_calls, [](const auto& a_pending) { return !a_pending.second.IsRunning(); });
    m_calls.emplace_back(std::move(a_name), StartTask(CallAfter(a_seconds, std::move(a_call))));
}

void Component::CancelCall(std::string_view a_name) {
    for (auto& [name, call] : m_calls) {
        if (name == a_name) call.Stop();
    }
}

void Component::CancelCalls() {
    for (auto& [name, call] : m_calls) call.Stop();
}

}  // namespace Engine
