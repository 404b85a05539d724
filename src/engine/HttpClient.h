#pragma once

#include "base/Singleton.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelt {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    /// Tells the answers apart for a receiver of several requests.
    std::string tag;
    Method method = Method::Get;
    std::string body;
    std::vector<std::string> headers;
};

struct HttpResponse {
    std::string tag;
    /// The transfer completed and the server answered with a status of 200 to 299.
    bool succeeded = false;
    /// The server's status, 0 when none came.
    long status = 0;
    std::string body;
    /// Why the transfer failed, for the log.
    std::string error;
};

/// Makes HTTP and HTTPS requests on a worker thread. Answers are handed to their callbacks on the thread that calls
/// `dispatch`, which the director does every frame, so callbacks run on the engine thread. Only http and https
/// addresses are accepted; a transfer that connects too slowly or stops moving fails with a time-out.
class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Stops the transfers under way; their callbacks are never called.
    ~HttpClient() override;

    void setConnectTimeout(std::chrono::milliseconds timeout);
    /// How long a transfer may go without receiving anything before it fails.
    void setStallTimeout(std::chrono::milliseconds timeout);

    void send(HttpRequest request, Callback callback);

    /// Runs the callbacks of the answers that have arrived, in the order they arrived.
    void dispatch();
    /// Waits until an answer is ready to dispatch or `timeout` passes; true when one is.
    bool waitForAnswer(std::chrono::milliseconds timeout);
    /// Requests sent whose callbacks have not run yet.
    std::size_t pending() const;

private:
    struct Transfer;
    struct Finished {
        HttpResponse response;
        Callback callback;
    };

    void run();
    std::unique_ptr<Transfer> start(HttpRequest request, Callback callback);
    void finish(std::unique_ptr<Transfer> transfer, HttpResponse response);

    mutable std::mutex m_mutex;
    std::condition_variable m_answered;
    std::deque<std::unique_ptr<Transfer>> m_queued;
    std::deque<Finished> m_finished;
    std::size_t m_pending = 0;
    bool m_stopping = false;
    std::chrono::milliseconds m_connectTimeout{10000};
    std::chrono::milliseconds m_stallTimeout{30000};
    void* m_multi = nullptr; // the worker's transfer set, touched by the worker and by wake-ups
    std::thread m_worker;
};

} // namespace zelt
