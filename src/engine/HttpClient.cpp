/*
 * Runs HTTP transfers on one worker thread with a curl multi handle. A request goes from send into
 * m_queued, run hands it to curl and passes the result to finish, and dispatch takes it from
 * m_finished and calls the callback on its own caller's thread. The mutex guards both queues, the
 * pending count, the time-outs and the stop flag. The map of running transfers belongs to the
 * worker alone, and while it runs other threads touch the multi handle only to wake it.
 */
#include "engine/HttpClient.h"

#include "base/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace zelt {
namespace {

// The longest sleep of the worker when no socket stirs; a wake-up ends it sooner.
constexpr int idlePollMs = 1000;

bool hasWebScheme(std::string_view url)
{
    auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWith("http://") || startsWith("https://");
}

// Curl calls this once per piece of the body, so it appends. Returning any other count than the
// one received would make curl fail the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

CURLM* multi(void* handle)
{
    return static_cast<CURLM*>(handle);
}

} // namespace

// Owns what curl keeps pointers to during a transfer: the request body, the header list, the
// answer's buffer and the error buffer. It is held by unique_ptr and cannot be copied, so those
// addresses stay put while ownership moves between queues.
struct HttpClient::Transfer {
    HttpRequest request;
    Callback callback;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};

    Transfer(HttpRequest request, Callback callback) : request(std::move(request)), callback(std::move(callback)) {}
    ~Transfer()
    {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

HttpClient::HttpClient()
{
    // Static, so that curl's global start runs once per process however many clients are made.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised)
        log::error("the HTTP library did not start");
    m_multi = curl_multi_init();
    // Started last, because run uses m_multi at once.
    m_worker = std::thread([this] { run(); });
}

HttpClient::~HttpClient()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Without the wake-up the worker could sleep out its poll before it saw the flag. The join
    // must come before the cleanup, as the worker uses the handle until it ends.
    curl_multi_wakeup(multi(m_multi));
    m_worker.join();
    curl_multi_cleanup(multi(m_multi));
}

void HttpClient::setConnectTimeout(std::chrono::milliseconds timeout)
{
    const std::lock_guard lock(m_mutex);
    m_connectTimeout = timeout;
}

void HttpClient::setStallTimeout(std::chrono::milliseconds timeout)
{
    const std::lock_guard lock(m_mutex);
    m_stallTimeout = timeout;
}

std::unique_ptr<HttpClient::Transfer> HttpClient::start(HttpRequest request, Callback callback)
{
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(callback));
    CURL* easy = transfer->easy;
    if (!easy)
        return transfer;
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds stallTimeout;
    {
        // Copied once per request, so a changed time-out affects later sends and not transfers
        // already made.
        const std::lock_guard lock(m_mutex);
        connectTimeout = m_connectTimeout;
        stallTimeout = m_stallTimeout;
    }
    curl_easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its time-outs, which does not work well with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    // The stall check works in whole seconds: less than one byte a second for that long fails the transfer.
    const long stallSeconds = std::max(1L, static_cast<long>((stallTimeout.count() + 999) / 1000));
    // The wait is rounded up: 1500 ms gives (1500 + 999) / 1000 = 2 seconds, and 0 is raised to 1.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (transfer->request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body hold zero bytes. Curl does not copy the data, so it must
        // stay in the transfer's own request.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->request.body.data());
    }
    for (const std::string& header : transfer->request.headers)
        transfer->headers = curl_slist_append(transfer->headers, header.c_str());
    if (transfer->headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return transfer;
}

void HttpClient::send(HttpRequest request, Callback callback)
{
    // Checked now because the next line moves the request away.
    const bool web = hasWebScheme(request.url);
    auto transfer = start(std::move(request), std::move(callback));
    {
        const std::lock_guard lock(m_mutex);
        // Counted before the transfer can finish, so the decrement in dispatch never comes first.
        // Refused requests count too.
        ++m_pending;
    }
    if (!web || !transfer->easy) {
        HttpResponse refused;
        refused.error = web ? "cannot start a transfer" : "only http and https addresses are fetched";
        // Queries can carry signatures and digests, so only the address before them is logged.
        const std::string& url = transfer->request.url;
        // Logged before finish, which destroys the transfer that url refers to. With no '?' the
        // whole address is logged.
        log::debug("{}: {}", refused.error, std::string_view(url).substr(0, url.find('?')));
        // A refusal takes the same road as an answer, so its callback runs in dispatch and never
        // inside send.
        finish(std::move(transfer), std::move(refused));
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_queued.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi(m_multi));
}

void HttpClient::finish(std::unique_ptr<Transfer> transfer, HttpResponse response)
{
    response.tag = transfer->request.tag;
    Callback callback = std::move(transfer->callback);
    // Frees the curl handle before the lock is taken, so other threads do not wait for that.
    transfer.reset();
    {
        const std::lock_guard lock(m_mutex);
        m_finished.push_back({std::move(response), std::move(callback)});
    }
    m_answered.notify_all();
}

void HttpClient::run()
{
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
            while (!m_queued.empty()) {
                std::unique_ptr<Transfer> transfer = std::move(m_queued.front());
                m_queued.pop_front();
                curl_multi_add_handle(multi(m_multi), transfer->easy);
                // The map keeps the transfer alive while curl works on it, and finds it again by
                // its handle.
                running.emplace(transfer->easy, std::move(transfer));
            }
        }
        int active = 0;
        curl_multi_perform(multi(m_multi), &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi(m_multi), &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // Both values are copied first, because removing the handle invalidates the message.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi(m_multi), easy);
            const auto found = running.find(easy);
            if (found == running.end())
                continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            running.erase(found);
            HttpResponse response;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
            if (result == CURLE_OK) {
                // Curl counts any completed exchange as OK, so the status decides: 204 succeeds,
                // 404 fails with "status 404".
                response.succeeded = response.status >= 200 && response.status < 300;
                if (!response.succeeded)
                    response.error = "status " + std::to_string(response.status);
            } else {
                // The transfer's own buffer has the more detailed text, but curl may leave it
                // empty.
                response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
            }
            response.body = std::move(transfer->body);
            finish(std::move(transfer), std::move(response));
        }
        curl_multi_poll(multi(m_multi), nullptr, 0, idlePollMs, nullptr);
    }
    // Handles must leave the set before they are freed, which happens when running goes out of
    // scope.
    for (auto& [easy, transfer] : running)
        curl_multi_remove_handle(multi(m_multi), easy);
}

void HttpClient::dispatch()
{
    // Most frames nothing has come, and an empty queue made here would already allocate.
    {
        const std::lock_guard lock(m_mutex);
        if (m_finished.empty())
            return;
    }
    std::deque<Finished> ready;
    {
        const std::lock_guard lock(m_mutex);
        // Taking the whole queue lets callbacks run without the lock, so they may call send.
        // Answers that arrive meanwhile wait for the next dispatch.
        ready.swap(m_finished);
    }
    for (Finished& answer : ready) {
        {
            const std::lock_guard lock(m_mutex);
            // Lowered before the callback, so a callback that asks pending does not count its own
            // request.
            --m_pending;
        }
        if (answer.callback)
            answer.callback(answer.response);
    }
}

bool HttpClient::waitForAnswer(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before waiting, so an answer already there returns at once. It stays
    // queued for dispatch.
    return m_answered.wait_for(lock, timeout, [this] { return !m_finished.empty(); });
}

std::size_t HttpClient::pending() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending;
}

} // namespace zelt
