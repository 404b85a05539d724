#include "engine/HttpClient.h"

#include "Headless.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zelt {
namespace {

using namespace std::chrono_literals;

/// A web server on the loopback interface for the length of a test.
class LoopbackServer {
public:
    // The handlers are registered before the thread starts, so the loop never sees a half-filled
    // table.
    LoopbackServer()
    {
        m_server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("hello " + request.get_param_value("who"), "text/plain");
        });
        m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body + " " + request.get_header_value("X-Check"), "text/plain");
        });
        m_server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            // The predicate covers both a release that came before the wait and a wake-up without
            // cause.
            m_released.wait(lock, [this] { return m_release; });
            response.set_content("late", "text/plain");
        });
        // Binding also listens, so connections made before the loop starts wait in the backlog.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~LoopbackServer()
    {
        // Handlers still waiting must be let go first, or the join below could wait for them for
        // ever.
        release();
        // A stop that comes before the loop has started is lost, and the loop would then never end.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_server.is_running() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        m_server.stop();
        m_thread.join();
    }

    std::string url(std::string_view path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }

    /// Lets the stalled requests answer.
    void release()
    {
        {
            // The flag changes under the lock, so a handler cannot check it and then miss the
            // notification; the lock is dropped before anyone is woken.
            const std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
};

/// Dispatches until `count` answers have been received or a generous limit passes.
std::vector<HttpResponse> answers(HttpClient& client, std::vector<HttpResponse>& received, std::size_t count)
{
    const auto limit = std::chrono::steady_clock::now() + 20s;
    // An answer that never comes ends the loop after 20 seconds, and the caller's own size check
    // then fails.
    while (received.size() < count && std::chrono::steady_clock::now() < limit) {
        // Waits at most 100 ms a round, so the overall limit is looked at again even when nothing
        // arrives.
        client.waitForAnswer(100ms);
        client.dispatch();
    }
    return received;
}

TEST(HttpClient, AnswersCarryTheirTagsAndArriveOnTheDispatchingThread)
{
    LoopbackServer server;
    HttpClient client;
    std::vector<HttpResponse> received;
    std::vector<std::thread::id> threads;
    auto keep = [&](const HttpResponse& response) {
        received.push_back(response);
        threads.push_back(std::this_thread::get_id());
    };
    client.send({.url = server.url("/hello?who=hero"), .tag = "reg"}, keep);
    client.send({.url = server.url("/echo"),
                 .tag = "post",
                 .method = HttpRequest::Method::Post,
                 .body = "payload",
                 .headers = {"X-Check: 42"}},
                keep);
    client.send({.url = server.url("/absent"), .tag = "missing"}, keep);
    EXPECT_EQ(client.pending(), 3U);
    EXPECT_TRUE(received.empty()); // nothing runs before the engine thread dispatches

    answers(client, received, 3);
    ASSERT_EQ(received.size(), 3U);
    // Transfers may finish in any order, so the answers are looked up by tag.
    std::map<std::string, HttpResponse> byTag;
    for (const HttpResponse& response : received)
        byTag[response.tag] = response;
    EXPECT_TRUE(byTag["reg"].succeeded);
    EXPECT_EQ(byTag["reg"].status, 200);
    EXPECT_EQ(byTag["reg"].body, "hello hero");
    // The server joins the posted body, a space and the X-Check header.
    EXPECT_EQ(byTag["post"].body, "payload 42");
    // An error status is an answer, with its code kept, but does not count as success.
    EXPECT_FALSE(byTag["missing"].succeeded);
    EXPECT_EQ(byTag["missing"].status, 404);
    for (const std::thread::id thread : threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(client.pending(), 0U);
}

TEST(HttpClient, OnlyWebAddressesAreFetched)
{
    HttpClient client;
    std::vector<HttpResponse> received;
    // Besides other schemes, the list has a malformed http address and an empty one.
    const std::string refused[] = {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http:/", ""};
    for (const std::string& url : refused)
        client.send({.url = url, .tag = url}, [&](const HttpResponse& response) { received.push_back(response); });
    answers(client, received, std::size(refused));
    ASSERT_EQ(received.size(), std::size(refused));
    for (const HttpResponse& response : received) {
        EXPECT_FALSE(response.succeeded) << response.tag;
        EXPECT_EQ(response.status, 0) << response.tag;
        EXPECT_FALSE(response.error.empty()) << response.tag;
    }
}

TEST(HttpClient, AStalledTransferTimesOutAndARefusedConnectionFails)
{
    LoopbackServer server;
    HttpClient client;
    // Well under the 20 seconds that the answers helper allows, so the stalled request ends by
    // this timeout.
    client.setStallTimeout(1s);
    std::vector<HttpResponse> received;
    auto keep = [&](const HttpResponse& response) { received.push_back(response); };
    client.send({.url = server.url("/stall"), .tag = "stall"}, keep);
    client.send({.url = "http://127.0.0.1:1/", .tag = "closed"}, keep);
    answers(client, received, 2);
    ASSERT_EQ(received.size(), 2U);
    for (const HttpResponse& response : received) {
        EXPECT_FALSE(response.succeeded) << response.tag;
        EXPECT_FALSE(response.error.empty()) << response.tag;
    }
}

TEST(HttpClient, ATransferStillRunningWhenTheClientGoesNeverCallsBack)
{
    LoopbackServer server;
    bool called = false;
    {
        HttpClient client;
        EXPECT_EQ(HttpClient::GetSingleton(), &client);
        // The handler is held until the server is destroyed, so the transfer cannot have finished
        // when the client goes.
        client.send({.url = server.url("/stall"), .tag = "stall"}, [&](const HttpResponse&) { called = true; });
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(HttpClient::GetSingleton(), nullptr);
}

using DirectorDispatch = testing::Headless;

TEST_F(DirectorDispatch, EveryFrameHandsOutTheAnswersThatArrived)
{
    HttpClient client;
    bool answered = false;
    client.send({.url = "ftp://127.0.0.1/", .tag = "refused"}, [&](const HttpResponse&) { answered = true; });
    // Waiting only tells that an answer is there; the callback is left to the frame, which
    // dispatches without being asked.
    ASSERT_TRUE(client.waitForAnswer(20s));
    EXPECT_FALSE(answered);
    director->frame();
    EXPECT_TRUE(answered);
}

} // namespace
} // namespace zelt
