/*
 * Runs one blocking libcurl GET and hands the body to the caller's sink block by block, keeping
 * none of it. Two C callbacks lead from the library back to the caller's functions through a
 * Callbacks object on the stack of transfer. A false from either function makes the library give
 * up, which shows in the result's code.
 */
#include "services/Transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace zelt {
namespace {

// Holds references only, which works because curl_easy_perform returns before the object and the
// caller's functions go away.
struct Callbacks {
    const TransferSink& sink;
    const TransferProgress& progress;
};

size_t write(char* data, size_t size, size_t count, void* user)
{
    const auto& callbacks = *static_cast<Callbacks*>(user);
    const size_t bytes = size * count;
    // A count other than the one offered makes libcurl abort with a write error.
    return callbacks.sink(std::string_view(data, bytes)) ? bytes : 0;
}

int progress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    const auto& callbacks = *static_cast<Callbacks*>(user);
    return callbacks.progress(received, total) ? 0 : 1;
}

struct HandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

} // namespace

TransferResult transfer(const std::string& url, const TransferLimits& limits, const TransferSink& sink,
                        const TransferProgress& onProgress)
{
    // The library's global set-up is not thread-safe, and the first transfer may start on either thread.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::unique_ptr<CURL, HandleDeleter> handle(curl_easy_init());
    if (!handle)
        return {.noHandle = true};

    Callbacks callbacks{sink, onProgress};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its time-outs, since signals do not mix with transfers
    // on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &callbacks);
    if (limits.connectSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    // Together these two options fail a transfer that stays below 1 byte a second for
    // stallSeconds; 0 seconds turns the check off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    // An empty function is not registered, since calling it would throw.
    if (onProgress) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &callbacks);
    }

    TransferResult result;
    result.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    return result;
}

} // namespace zelt
