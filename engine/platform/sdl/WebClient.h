#pragma once

#include <atomic>
#include <future>
#include <list>

#include "engine/platform/Platform.h"

namespace Engine {

/// HEAD requests through libcurl. Each has a thread, because starting curl and checking certificates outlast a frame.
class WebClient {
public:
    /// Abandons the requests that are under way.
    ~WebClient() { m_closing = true; }

    void Head(const std::string& a_url, std::chrono::milliseconds a_timeout, std::function<void(EWebResult)> a_done);
    /// Runs the callbacks of the requests that have ended.
    void Deliver();

private:
    struct Request {
        std::future<EWebResult> result;
        std::function<void(EWebResult)> done;
    };

    std::atomic<bool> m_closing = false;
    std::list<Request> m_requests;
};

}  // namespace Engine
