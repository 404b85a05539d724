#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Diagnostics, on standard error. Only warnings and errors show by default, so a normal run prints nothing.
namespace zelt::log {

enum class Level { Debug, Warning, Error };

void setVerbose(bool verbose);

/// Also hands every line, shown or not, to `observer`; an empty function stops that.
void observe(std::function<void(Level, std::string_view)> observer);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace zelt::log
