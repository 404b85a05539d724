/*
 * Formats a failed check into one text that reaches the error log before it is thrown, so a caller
 * that swallows the exception still leaves a trace.
 */
#include "base/Assert.h"

#include "base/Log.h"

#include <fmt/format.h>

namespace zelt {

void assertFailed(std::string_view file, unsigned line, std::string_view function, std::string_view condition,
                  std::string_view message)
{
    std::string text = fmt::format("[{}][{}][{}][{}]", file, line, function, condition);
    if (!message.empty())
        text += fmt::format("\n[{}]", message);
    log::error("Assert:{}", text);
    throw AssertionFailure(text);
}

} // namespace zelt
