/*
 * Asks whether web addresses answer, without holding up the caller. Head starts a thread that runs
 * one transfer and leaves its result in a future; Deliver, called regularly, collects the finished
 * futures and runs their callbacks on its own caller's thread. The threads share only the closing
 * flag, which makes them give up early.
 */
#include "engine/platform/sdl/WebClient.h"

#include <algorithm>
#include <memory>

#include "engine/platform/sdl/Curl.h"

namespace Engine {
namespace {

// One redirect more ends the transfer with an error that ToResult counts as a failed connection.
constexpr long kMostRedirects = 5;
constexpr int kClosingCheckMs = 50;

void SetUpHead(const Curl& a_curl, CURL* a_transfer, const std::string& a_url, std::chrono::milliseconds a_timeout) {
    a_curl.easySetopt(a_transfer, CURLOPT_URL, a_url.c_str());
    a_curl.easySetopt(a_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    a_curl.easySetopt(a_transfer, CURLOPT_NOBODY, 1L);
    // Makes a status of 400 or above an error. Without it, a 404 would reach ToResult as a
    // success.
    a_curl.easySetopt(a_transfer, CURLOPT_FAILONERROR, 1L);
    a_curl.easySetopt(a_transfer, CURLOPT_FOLLOWLOCATION, 1L);
    a_curl.easySetopt(a_transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    // To curl, 0 means no limit.
    a_curl.easySetopt(a_transfer, CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(a_timeout.count()), 1L));
    // Curl runs on several threads here, where time-outs by signal would not work reliably.
    a_curl.easySetopt(a_transfer, CURLOPT_NOSIGNAL, 1L);
    // A name server that does not answer must not hold up the time-out or quitting.
    a_curl.easySetopt(a_transfer, CURLOPT_QUICK_EXIT, 1L);
}

EWebResult ToResult(CURLcode a_code) {
    if (a_code == CURLE_OK) return EWebResult::Success;
    return a_code == CURLE_HTTP_RETURNED_ERROR ? EWebResult::ProtocolError : EWebResult::ConnectionError;
}

EWebResult RunHead(const std::string& a_url, std::chrono::milliseconds a_timeout, const std::atomic<bool>& a_closing) {
    const Curl* curl = Curl::Get();
    if (!curl) return EWebResult::ConnectionError;
    // The multi handle is declared second so that it is cleaned up first.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl->easyInit(), curl->easyCleanup};
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl->multiInit(), curl->multiCleanup};
    if (!transfer || !multi) return EWebResult::ConnectionError;
    SetUpHead(*curl, transfer.get(), a_url, a_timeout);

    curl->multiAddHandle(multi.get(), transfer.get());
    int running = 0;
    // Driven step by step instead of in one blocking call, so that a_closing is looked at about
    // every 50 ms at the latest while curl waits for the network.
    while (curl->multiPerform(multi.get(), &running) == CURLM_OK && running > 0 && !a_closing) {
        curl->multiPoll(multi.get(), nullptr, 0, kClosingCheckMs, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl->multiInfoRead(multi.get(), &queued);
    // There is no message if the loop stopped early, by closing or by an error. The result is
    // copied now because the message does not survive the removal of the handle.
    const EWebResult result = ending ? ToResult(ending->data.result) : EWebResult::ConnectionError;
    curl->multiRemoveHandle(multi.get(), transfer.get());
    return result;
}

}  // namespace

void WebClient::Head(const std::string& a_url, std::chrono::milliseconds a_timeout,
                     std::function<void(EWebResult)> a_done) {
    // The thread gets its own copies of the address and the time-out, but only a reference to
    // m_closing. That holds because destroying a future from std::async waits for its thread, and
    // m_requests is destroyed before m_closing.
    m_requests.push_back(
        {std::async(std::launch::async, RunHead, a_url, a_timeout, std::cref(m_closing)), std::move(a_done)});
}

void WebClient::Deliver() {
    std::list<Request> ended;
    for (auto next = m_requests.begin(); next != m_requests.end();) {
        // Steps on before the splice, which would otherwise carry the iterator over into the other
        // list.
        const auto request = next++;
        if (request->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            ended.splice(ended.end(), m_requests, request);
        }
    }
    // The callbacks run once m_requests is settled, so one of them may call Head again.
    for (Request& request : ended) request.done(request.result.get());
}

}  // namespace Engine
