#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zelt {

/// What a failed check throws; the message names the file, line, function and condition.
class AssertionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs "[file][line][function][condition]", and the message when there is one, as an error and throws it.
[[noreturn]] void assertFailed(std::string_view file, unsigned line, std::string_view function,
                               std::string_view condition, std::string_view message = {});

} // namespace zelt

/// Checks a precondition of code shared with the server; a failure throws `AssertionFailure`.
#define ZELT_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::zelt::assertFailed(__FILE__, __LINE__, __PRETTY_FUNCTION__, #condition);                                 \
    } while (false)
