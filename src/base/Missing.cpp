#include "base/Missing.h"

#include "base/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace zelt {
namespace {

std::function<void()> missingObserver;
std::mutex damagedMutex;
std::vector<std::string> damaged;

} // namespace

void reportMissing(std::string_view kind, std::string_view name)
{
    log::warning("missing {}: {}", kind, name);
    if (missingObserver)
        missingObserver();
}

void reportDamaged(std::string_view kind, std::string_view name, std::string_view why)
{
    {
        const std::lock_guard lock(damagedMutex);
        if (std::find(damaged.begin(), damaged.end(), name) != damaged.end())
            return;
        damaged.emplace_back(name);
    }
    log::warning("the game's data is damaged: the {} {} cannot be read: {}", kind, name, why);
}

void observeMissing(std::function<void()> observer)
{
    missingObserver = std::move(observer);
}

} // namespace zelt
