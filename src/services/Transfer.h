#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zelt {

/// How one HTTP GET of the update process may run.
struct TransferLimits {
    /// Seconds to wait for the connection; 0 waits as long as the system does.
    long connectSeconds = 0;
    /// A transfer that moves no byte for this many seconds fails.
    long stallSeconds = 30;
};

/// The outcome of one transfer. Only http and https are fetched, and an answer of status 400 or more is a failure,
/// so an error page is never taken for a file.
struct TransferResult {
    /// The handle could not be made, so nothing was sent.
    bool noHandle = false;
    /// The transfer library's code: 0 when every byte arrived.
    int code = 0;
    long status = 0;

    bool ok() const { return !noHandle && code == 0; }
};

/// Receives each block of the body; false stops the transfer as failed.
using TransferSink = std::function<bool(std::string_view block)>;
/// Told the bytes received and the total (0 until the server has said it); false stops the transfer.
using TransferProgress = std::function<bool(int64_t received, int64_t total)>;

/// Fetches `url` with its own handle, on the calling thread.
TransferResult transfer(const std::string& url, const TransferLimits& limits, const TransferSink& sink,
                        const TransferProgress& progress = {});

} // namespace zelt
