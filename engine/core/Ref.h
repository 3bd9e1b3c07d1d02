#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/Reflection.h"

namespace Engine {
namespace Detail {

struct Lifeline {
    bool alive = true;
    unsigned term = 0;  ///< Leases taken in an earlier term have ended.
};

[[noreturn]] void UsedDeadRef(std::string_view a_type);

}  // namespace Detail

/// Something that can be referred to weakly and that can own work. A copy is a new thing with an identity of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    /// Ends the routines, tasks, tweens and delayed calls that this owns. Subscriptions stay.
    void EndLeases() { ++m_lifeline->term; }

protected:
    /// Counts as destroyed from now on.
    void Expire() { m_lifeline->alive = false; }

private:
    template <class>
    friend class Ref;
    friend class Lease;

    std::shared_ptr<Detail::Lifeline> m_lifeline = std::make_shared<Detail::Lifeline>();
};

/// A weak handle: it tests false once its target is destroyed, and using it then stops the program with a message.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* a_target) : m_target(a_target) {
        if (a_target) m_lifeline = static_cast<const Tracked*>(a_target)->m_lifeline;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& a_target) : Ref(&a_target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& a_other) : Ref(a_other.Get()) {}

    /// None when the target is gone or was never set.
    T* Get() const { return m_lifeline && m_lifeline->alive ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!Get()) Detail::UsedDeadRef(FullTypeName<T>());
        return *m_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& a_other) const { return Get() == a_other.Get(); }
    bool operator==(const T* a_other) const { return Get() == a_other; }

private:
    T* m_target = nullptr;
    std::shared_ptr<const Detail::Lifeline> m_lifeline;
};

/// Ties a piece of work to its owner: it holds until the owner is destroyed or ends its leases.
class Lease {
public:
    /// A lease on nothing, which always holds.
    Lease() = default;
    explicit Lease(const Tracked& a_owner) : m_lifeline(a_owner.m_lifeline), m_term(m_lifeline->term) {}

    bool Holds() const { return !m_lifeline || (m_lifeline->alive && m_lifeline->term == m_term); }

private:
    std::shared_ptr<const Detail::Lifeline> m_lifeline;
    unsigned m_term = 0;
};

}  // namespace Engine
