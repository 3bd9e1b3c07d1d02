/*
 * Keeps one object for each type and run, found by a slot number that stays the same across runs.
 * The scope registers itself on construction and takes its states down on destruction.
 */
#include "engine/core/PerRun.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

RunScope* g_scope = nullptr;

}  // namespace

RunScope::RunScope() {
    if (g_scope) Log::Fatal("An engine is running already");
    g_scope = this;
}

RunScope::~RunScope() {
    while (!m_states.empty()) {
        auto [slot, state] = std::move(m_states.back());
        // The slot is cleared only after the state's destructor has run, so that may still use its
        // own state and older ones; a state first made there joins the end and goes next.
        m_states.pop_back();
        state.reset();
        m_slots[slot] = nullptr;
    }
    g_scope = nullptr;
}

bool RunScope::Exists() {
    return g_scope != nullptr;
}

std::size_t RunScope::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void* RunScope::Find(std::size_t a_slot) {
    if (!g_scope) Log::Fatal("No engine is running");
    return a_slot < g_scope->m_slots.size() ? g_scope->m_slots[a_slot] : nullptr;
}

void* RunScope::Adopt(std::size_t a_slot, std::shared_ptr<void> a_state) {
    if (g_scope->m_slots.size() <= a_slot) g_scope->m_slots.resize(a_slot + 1);
    g_scope->m_slots[a_slot] = a_state.get();
    return g_scope->m_states.emplace_back(a_slot, std::move(a_state)).second.get();
}

}  // namespace Engine
