#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace zelt {

/// Work that other threads hand to the engine thread, which runs it at the start of its next frame.
class EngineTasks {
public:
    static void post(std::function<void()> task);
    /// Runs, on the engine thread, everything posted so far; work posted meanwhile waits for the next call.
    static void run();

private:
    static std::mutex sm_mutex;
    static std::vector<std::function<void()>> sm_tasks;
};

} // namespace zelt
