#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

/// Logs that content the game asked for is absent or unusable: `kind` is "picture", "sound", "text", "layout
/// member", "table cell" and so on. The caller carries on without it.
void reportMissing(std::string_view kind, std::string_view name);

/// Logs in one warning line that content the game has is damaged: there, but not readable as what it is (a table
/// cut short, a picture that does not decode); `path` is where it was read and `why` says how. Each path is
/// reported once a run.
void reportDamaged(std::string_view kind, std::string_view path, std::string_view why);

/// A file reported damaged this run: its kind as reported and its file name without the folders.
struct DamagedFile {
    std::string kind;
    std::string file;
};

/// The files reported damaged this run, in the order they were found.
std::vector<DamagedFile> damagedFiles();

/// Calls `observer` after each report, which is how `--strict` ends a run. An empty function stops that.
void observeMissing(std::function<void()> observer);

} // namespace zelt
