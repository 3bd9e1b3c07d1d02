#include <array>
#include <cstdlib>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/platform/sdl/WebClient.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// A port on the loopback interface. It refuses connections until it listens.
class WebClientTest : public testing::Test {
protected:
    WebClientTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ping";
    }
    ~WebClientTest() override { close(m_socket); }

    void Listen() const { listen(m_socket, 1); }

    void Ask(std::chrono::milliseconds a_timeout = 1min) {
        m_client->Head(m_url, a_timeout, [this](EWebResult a_result) { m_result = a_result; });
    }

    /// Serves on the thread that asked, which only works when asking does not block. Gives the request.
    std::string Serve(const std::string& a_status) const {
        const int connection = accept(m_socket, nullptr, nullptr);
        std::array<char, 1024> request{};
        EXPECT_GT(read(connection, request.data(), request.size() - 1), 0);
        const std::string answer = "HTTP/1.1 " + a_status + "\r\nContent-Length: 5\r\n\r\n";
        EXPECT_EQ(write(connection, answer.data(), answer.size()), std::ssize(answer));
        close(connection);
        return request.data();
    }

    std::optional<EWebResult> AwaitResult() {
        while (!m_result) {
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
