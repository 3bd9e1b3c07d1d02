#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Holds a platform's answers back until its next `Poll`, so that none arrives inside the call that asked.
class AnswerQueue {
public:
    template <class Answer>
    void Post(std::function<void(Answer)> a_done, Answer a_answer) {
        m_calls.emplace_back(std::bind_front(std::move(a_done), std::move(a_answer)));
    }

    void Deliver() {
        for (const auto& call : std::exchange(m_calls, {})) call();
    }

private:
    std::vector<std::function<void()>> m_calls;
};

}  // namespace Engine
