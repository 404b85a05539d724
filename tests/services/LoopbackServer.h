#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelt::test {

/// An HTTP server on the loopback interface that answers fixed files, for as long as it lives.
class LoopbackServer {
public:
    enum class Mode {
        WHOLE,
        DROP,  ///< announces twice the body's length, sends the body and closes the connection
        STALL, ///< sends the headers, then nothing until the server stops
    };

    LoopbackServer()
    {
        m_server.Get(
            ".*", [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // Bound already, so connections wait in the backlog until the loop accepts them.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }

    ~LoopbackServer()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
        // A stop that comes before the loop has started is lost, and the loop would then never end.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_server.is_running() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        m_server.stop();
        m_thread.join();
    }

    /// "http://127.0.0.1:PORT/".
    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

    void serve(const std::string& path, std::string body, int status = 200, Mode mode = Mode::WHOLE)
    {
        const std::lock_guard lock(m_mutex);
        m_files[path] = {std::move(body), status, mode};
    }

    /// The paths asked for, with their queries, in order.
    std::vector<std::string> requests()
    {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    struct File {
        std::string body;
        int status = 200;
        Mode mode = Mode::WHOLE;
    };

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        File file{"not found", 404, Mode::WHOLE};
        {
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(request.target);
            if (const auto found = m_files.find(request.path); found != m_files.end())
                file = found->second;
        }
        response.status = file.status;
        if (file.mode == Mode::WHOLE) {
            response.set_content(file.body, "application/octet-stream");
            return;
        }
        const size_t sent = file.mode == Mode::DROP ? file.body.size() : 0;
        response.set_content_provider(file.body.size() * 2, "application/octet-stream",
                                      [this, file, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset < sent)
                                              return sink.write(file.body.data() + offset, sent - offset);
                                          if (file.mode == Mode::STALL) {
                                              std::unique_lock lock(m_mutex);
                                              m_release.wait(lock, [this] { return m_released; });
                                          }
                                          return false;
                                      });
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
    std::map<std::string, File> m_files;
    std::vector<std::string> m_requests;
};

} // namespace zelt::test
