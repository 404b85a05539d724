/*
 * Formats diagnostics and hands them to one spdlog logger on standard error, and to an observer
 * when one is set. The logger, the observer and the mutex guarding both sit in a single object
 * built on first use, which setVerbose, observe and write lock before they touch it.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace zelt::log {
namespace {

struct Output {
    std::mutex mutex;
    // The sink is spdlog's single-threaded kind, so the mutex above is what keeps threads from
    // writing at once.
    spdlog::logger logger{"zelt", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> observer;

    Output()
    {
        logger.set_pattern("%H:%M:%S.%e %l: %v");
        logger.set_level(spdlog::level::warn);
    }
};

Output& output()
{
    static Output instance;
    return instance;
}

spdlog::level::level_enum severity(Level level)
{
    if (level == Level::Debug)
        return spdlog::level::debug;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void setVerbose(bool verbose)
{
    const std::lock_guard lock(output().mutex);
    output().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

void observe(std::function<void(Level, std::string_view)> observer)
{
    const std::lock_guard lock(output().mutex);
    output().observer = std::move(observer);
}

void write(Level level, fmt::string_view format, fmt::format_args args)
{
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    // With an observer set, a debug line is formatted even when the logger's level then drops it.
    if (!out.observer && !out.logger.should_log(severity(level)))
        return;
    const std::string line = fmt::vformat(format, args);
    out.logger.log(severity(level), line);
    // Runs with the mutex held, so an observer must not log: the mutex is not recursive.
    if (out.observer)
        out.observer(level, line);
}

} // namespace zelt::log
