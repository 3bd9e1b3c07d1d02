#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/platform/sdl/WebClient.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Longer than anything here takes; only a fault waits that long.
constexpr auto kPatience = 10s;

/// Whether there is something to read, or a connection to accept, within the patience.
bool IsReadable(int a_socket) {
    pollfd waiting{.fd = a_socket, .events = POLLIN};
    return poll(&waiting, 1, std::chrono::milliseconds(kPatience).count()) == 1;
}

/// Empty when a connection over the loopback interface goes through; otherwise why not, as in a sandbox without it.
std::string LoopbackFault() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int caller = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = std::chrono::seconds(kPatience).count()};
    setsockopt(caller, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* place = reinterpret_cast<sockaddr*>(&address);
    const bool connects = bind(listener, place, size) == 0 && listen(listener, 1) == 0 &&
                          getsockname(listener, place, &size) == 0 && connect(caller, place, size) == 0;
    const std::string fault = connects ? "" : std::strerror(errno);
    close(caller);
    close(listener);
    return fault;
}

/// A port on the loopback interface. It refuses connections until it listens.
class WebClientTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        // A sandbox without a network may not even have it, and then there is nothing to test here.
        if (const std::string fault = LoopbackFault(); !fault.empty())
            GTEST_SKIP() << "No loopback interface: " << fault;
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // Unbound, the socket would listen on a port of its own choice, which no request reaches.
        ASSERT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0) << std::strerror(errno);
        ASSERT_EQ(getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ping";
    }
    ~WebClientTest() override { close(m_socket); }

    void Listen() const { listen(m_socket, 1); }

    void Ask(std::chrono::milliseconds a_timeout = 1min) {
        m_client->Head(m_url, a_timeout, [this](EWebResult a_result) { m_result = a_result; });
    }

    /// Serves on the thread that asked, which only works when asking does not block. Gives the request, or nothing
    /// when none comes in time.
    std::string Serve(const std::string& a_status) const {
        if (!IsReadable(m_socket)) {
            ADD_FAILURE() << "No request came";
            return {};
        }
        const int connection = accept(m_socket, nullptr, nullptr);
        std::array<char, 1024> request{};
        if (IsReadable(connection)) {
            EXPECT_GT(read(connection, request.data(), request.size() - 1), 0);
            const std::string answer = "HTTP/1.1 " + a_status + "\r\nContent-Length: 5\r\n\r\n";
            EXPECT_EQ(write(connection, answer.data(), answer.size()), std::ssize(answer));
        }
        close(connection);
        return request.data();
    }

    /// Nothing when no result comes in time.
    std::optional<EWebResult> AwaitResult() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!m_result && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
            m_client->Deliver();
        }
        return std::exchange(m_result, std::nullopt);
    }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string m_url;
    std::optional<EWebResult> m_result;
    std::unique_ptr<WebClient> m_client = std::make_unique<WebClient>();
};

TEST_F(WebClientTest, TheStatusDecidesBetweenSuccessAndProtocolError) {
    Listen();
    for (const auto& [status, result] : {std::pair{"200 OK", EWebResult::Success},
                                         {"404 Not Found", EWebResult::ProtocolError},
                                         {"503 Service Unavailable", EWebResult::ProtocolError}}) {
        Ask();
        EXPECT_THAT(Serve(status), testing::StartsWith("HEAD /ping "));
        EXPECT_EQ(AwaitResult(), result) << status;
    }
}

TEST_F(WebClientTest, ARefusedConnectionIsAConnectionError) {
    Ask();
    EXPECT_EQ(AwaitResult(), EWebResult::ConnectionError);
}

TEST_F(WebClientTest, NoAnswerInTimeIsAConnectionError) {
    Listen();
    Ask(50ms);
    EXPECT_EQ(AwaitResult(), EWebResult::ConnectionError);
}

TEST_F(WebClientTest, OnlyWebAddressesAreAsked) {
    m_url = "file:///dev/null";
    Ask();
    EXPECT_EQ(AwaitResult(), EWebResult::ConnectionError);
}

TEST_F(WebClientTest, QuittingAbandonsARequest) {
    Listen();
    Ask(24h);
    m_client.reset();
    EXPECT_EQ(m_result, std::nullopt);
}

}  // namespace
