#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {
namespace Detail {

/// While a task is awaited, the routine that runs it also ends with the task's own object.
void EnterTask(const Lease& a_self);
void LeaveTask();

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> a_task) noexcept {
            return a_task.promise().caller;
        }
    };

    PromiseBase() = default;

    /// Chosen for a member function of something tracked.
    template <class Self, class... Args>
        requires std::convertible_to<Self*, const Tracked*>
    explicit PromiseBase(Self& a_self, Args&...) : self(a_self) {}

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    Lease self;
};

template <class T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T a_value) { result = std::move(a_value); }
    T Take() { return *std::move(result); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
    void Take() {}
};

}  // namespace Detail

/// A coroutine. It does nothing until it is awaited or handed to `StartRoutine` or `StartTask`, and then runs at once
/// up to its first wait. A member coroutine is never resumed after its object is gone: whoever awaits it ends with it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        using Detail::Promise<T>::Promise;
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    };

    Task(Task&& a_other) noexcept : m_frame(std::exchange(a_other.m_frame, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> a_caller) {
        m_frame.promise().caller = a_caller;
        Detail::EnterTask(m_frame.promise().self);
        return m_frame;
    }
    T await_resume() {
        Detail::LeaveTask();
        return m_frame.promise().Take();
    }

private:
    friend class Routine;

    explicit Task(std::coroutine_handle<promise_type> a_frame) : m_frame(a_frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

/// The same work without its result, for starting it unawaited.
template <class T>
Task<> IgnoreResult(Task<T> a_task) {
    co_await a_task;
}

}  // namespace Engine
