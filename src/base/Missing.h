#pragma once

#include <functional>
#include <string_view>

namespace zelt {

/// Logs that content the game asked for is absent or unusable: `kind` is "picture", "sound", "text", "layout
/// member", "table cell" and so on. The caller carries on without it.
void reportMissing(std::string_view kind, std::string_view name);

/// Logs in one warning line that content the game has is damaged: there, but not readable as what it is (a table
/// cut short, a picture that does not decode); `why` says how. Each name is reported once a run.
void reportDamaged(std::string_view kind, std::string_view name, std::string_view why);

/// Calls `observer` after each report, which is how `--strict` ends a run. An empty function stops that.
void observeMissing(std::function<void()> observer);

} // namespace zelt
