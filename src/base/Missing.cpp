/*
 * Logs missing and damaged content and keeps a list of the damaged files for the whole run. Two
 * vectors grow together under one mutex: full paths to spot repeats, and the kind and bare file
 * name that damagedFiles copies out.
 */
#include "base/Missing.h"

#include "base/Log.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace zelt {
namespace {

std::function<void()> missingObserver;
std::mutex damagedMutex;
std::vector<std::string> damagedPaths;
std::vector<DamagedFile> damaged;

} // namespace

void reportMissing(std::string_view kind, std::string_view name)
{
    log::warning("missing {}: {}", kind, name);
    if (missingObserver)
        missingObserver();
}

void reportDamaged(std::string_view kind, std::string_view path, std::string_view why)
{
    {
        const std::lock_guard lock(damagedMutex);
        // Paths are compared as spelled, so two spellings of one file count as two.
        if (std::find(damagedPaths.begin(), damagedPaths.end(), path) != damagedPaths.end())
            return;
        damagedPaths.emplace_back(path);
        damaged.push_back({std::string(kind), std::filesystem::path(path).filename().string()});
    }
    // Logged after the lock is released, so a log observer can call damagedFiles without a
    // deadlock.
    log::warning("the game's data is damaged: the {} {} cannot be read: {}", kind, path, why);
}

std::vector<DamagedFile> damagedFiles()
{
    const std::lock_guard lock(damagedMutex);
    return damaged;
}

void observeMissing(std::function<void()> observer)
{
    missingObserver = std::move(observer);
}

} // namespace zelt
