#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "Network/SignIn/LoopbackListener.h"

namespace {

using namespace vaar::net::loginticket;
using Clock = std::chrono::steady_clock;

// A browser stand-in: a plain socket connected to 127.0.0.1.
struct Browser {
    int fd = -1;
    explicit Browser(int port, const char* host = "127.0.0.1")
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, host, &address.sin_addr);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd);
            fd = -1;
        }
    }
    ~Browser()
    {
        if (fd >= 0)
            close(fd);
    }
    void Send(const std::string& text) const { (void)send(fd, text.data(), text.size(), MSG_NOSIGNAL); }
    std::string ReadAll() const
    {
        std::string all;
        char buffer[512];
        for (;;) {
            const ssize_t got = recv(fd, buffer, sizeof(buffer), 0);
            if (got <= 0)
                return all;
            all.append(buffer, static_cast<std::size_t>(got));
        }
    }
};

TEST(LoopbackListenerTest, ListensOnLoopbackAtAChosenPort)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    EXPECT_GT(listener.BoundPort(), 0);
    Browser browser(listener.BoundPort());
    EXPECT_GE(browser.fd, 0);
    listener.Close();
    EXPECT_EQ(listener.BoundPort(), 0);
}

TEST(LoopbackListenerTest, NotOpenFailsAtOnceWithEmptyRequest)
{
    LoopbackListener listener;
    std::atomic<bool> cancel{false};
    std::string request = "old";
    EXPECT_EQ(listener.WaitForRequest(request, 1000, cancel), WaitResult::Failed);
    EXPECT_TRUE(request.empty());
}

TEST(LoopbackListenerTest, ZeroTimeLimitTimesOutAtOnce)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    std::atomic<bool> cancel{false};
    std::string request;
    EXPECT_EQ(listener.WaitForRequest(request, 0, cancel), WaitResult::TimedOut);
    EXPECT_EQ(listener.WaitForRequest(request, -5, cancel), WaitResult::TimedOut);
}

TEST(LoopbackListenerTest, ReceivesRequestAndAnswersWithByteLength)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    Browser browser(listener.BoundPort());
    browser.Send("GET /callback?x HTTP/1.1\r\nHost: a\r\n\r\n");
    std::atomic<bool> cancel{false};
    std::string request;
    ASSERT_EQ(listener.WaitForRequest(request, 5000, cancel), WaitResult::Received);
    EXPECT_EQ(request, "GET /callback?x HTTP/1.1\r\nHost: a\r\n\r\n");
    listener.Respond(200, "\xc3\xa9");
    EXPECT_EQ(browser.ReadAll(),
              "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
              "Referrer-Policy: no-referrer\r\nConnection: close\r\nContent-Length: 2\r\n\r\n\xc3\xa9");
}

TEST(LoopbackListenerTest, NotFoundAnswerHasEmptyBody)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    Browser browser(listener.BoundPort());
    browser.Send("GET /favicon.ico HTTP/1.1\r\n\r\n");
    std::atomic<bool> cancel{false};
    std::string request;
    ASSERT_EQ(listener.WaitForRequest(request, 5000, cancel), WaitResult::Received);
    listener.Respond(404, "");
    const std::string answer = browser.ReadAll();
    EXPECT_EQ(answer.rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u);
    EXPECT_NE(answer.find("\r\nContent-Length: 0\r\n\r\n"), std::string::npos);
    EXPECT_EQ(answer.substr(answer.size() - 4), "\r\n\r\n");
    listener.Respond(200, "nobody listens");  // no connection open: nothing happens
}

TEST(LoopbackListenerTest, SilentConnectionIsDroppedAndTheWaitGoesOn)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    { Browser silent(listener.BoundPort()); }
    Browser real(listener.BoundPort());
    real.Send("GET /callback?y HTTP/1.1\r\n\r\n");
    std::atomic<bool> cancel{false};
    std::string request;
    ASSERT_EQ(listener.WaitForRequest(request, 5000, cancel), WaitResult::Received);
    EXPECT_EQ(request, "GET /callback?y HTTP/1.1\r\n\r\n");
}

TEST(LoopbackListenerTest, OversizedRequestIsCutAfterTheReadPastTheCap)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    Browser browser(listener.BoundPort());
    browser.Send(std::string(10000, 'a'));
    std::atomic<bool> cancel{false};
    std::string request;
    ASSERT_EQ(listener.WaitForRequest(request, 5000, cancel), WaitResult::Received);
    EXPECT_GT(request.size(), kMaxRequestBytes);
    EXPECT_LE(request.size(), kMaxRequestBytes + 1024);
}

TEST(LoopbackListenerTest, SlowRequestIsHandedOnAfterFiveSeconds)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    Browser browser(listener.BoundPort());
    browser.Send("GET /callback?slow HTTP/1.1\r\n");
    std::atomic<bool> cancel{false};
    std::string request;
    const auto start = Clock::now();
    ASSERT_EQ(listener.WaitForRequest(request, 20000, cancel), WaitResult::Received);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(kRequestReadMs));
    EXPECT_EQ(request, "GET /callback?slow HTTP/1.1\r\n");
}

TEST(LoopbackListenerTest, CancelEndsTheWaitAndAReadInProgress)
{
    LoopbackListener listener;
    ASSERT_TRUE(listener.Open());
    std::atomic<bool> cancel{false};
    std::string request;
    auto waiting = std::async(std::launch::async, [&] { return listener.WaitForRequest(request, 20000, cancel); });
    Browser browser(listener.BoundPort());
    browser.Send("GET /callback?part");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    cancel = true;
    EXPECT_EQ(waiting.get(), WaitResult::Cancelled);
    EXPECT_EQ(browser.ReadAll(), "");  // closed without an answer
}

TEST(LoopbackListenerTest, PagesCarryTheirHeadingsAndReturnLink)
{
    EXPECT_NE(CallbackPageHtml(true).find("You can return to Vaar Cindral"), std::string_view::npos);
    EXPECT_NE(CallbackPageHtml(false).find("This sign-in link is not valid"), std::string_view::npos);
    EXPECT_EQ(CallbackPageHtml(true).rfind("<!doctype html>", 0), 0u);
    EXPECT_NE(AppReturnPageHtml(true).find("location.replace(\"vaarcindral://return\")"), std::string_view::npos);
    EXPECT_EQ(AppReturnPageHtml(false).find("<script>"), std::string_view::npos);
    EXPECT_NE(AppReturnPageHtml(false).find("Return to Vaar Cindral</a>"), std::string_view::npos);
}

}  // namespace
