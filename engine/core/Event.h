#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Calls its listeners in order over a snapshot, so a listener may subscribe, unsubscribe or raise.
/// A subscription ends with its owner, and belongs to one event: a copy of the event has no listeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// The listener takes the event's arguments, or none.
    template <class F>
    void Subscribe(const Tracked& a_owner, F a_listener) {
        List list = Survivors(nullptr);
        if constexpr (std::invocable<F&, Args...>) {
            list.push_back({a_owner, std::move(a_listener)});
        } else {
            list.push_back({a_owner, [a_listener](Args...) { a_listener(); }});
        }
        m_listeners = std::make_shared<const List>(std::move(list));
    }

    /// `e_onClick.Subscribe(*this, &Panel::Close)`.
    template <class Owner, class Class, class Method>
    void Subscribe(Owner& a_owner, Method Class::* a_method) {
        Subscribe(a_owner, std::bind_front(a_method, &a_owner));
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Tracked& a_owner) { m_listeners = std::make_shared<const List>(Survivors(&a_owner)); }
    void Clear() { m_listeners.reset(); }

    void Raise(Args... a_args) const {
        const std::shared_ptr<const List> snapshot = m_listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.call(a_args...);
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Listener>;

    List Survivors(const Tracked* a_leaving) const {
        List list = m_listeners ? *m_listeners : List{};
        std::erase_if(list, [&](const Listener& a_one) { return !a_one.owner || a_one.owner == a_leaving; });
        return list;
    }

    std::shared_ptr<const List> m_listeners;
};

}  // namespace Engine
