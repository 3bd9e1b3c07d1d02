#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Holds all state that would otherwise be static, so that a run leaves nothing behind. One exists at a time.
class RunScope {
public:
    RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope();

    static bool Exists();

private:
    template <class T>
    friend T& PerRun();

    static std::size_t NewSlot();
    static void* Find(std::size_t a_slot);
    static void* Adopt(std::size_t a_slot, std::shared_ptr<void> a_state);

    std::vector<void*> m_slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> m_states;  ///< Oldest first.
};

/// This run's one `T`: made on first use, and destroyed after the scene, newest first.
template <class T>
T& PerRun() {
    static const std::size_t slot = RunScope::NewSlot();
    void* state = RunScope::Find(slot);
    return *static_cast<T*>(state ? state : RunScope::Adopt(slot, std::make_shared<T>()));
}

}  // namespace Engine
