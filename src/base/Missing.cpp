#include "base/Missing.h"

#include "base/Log.h"

namespace zelt {
namespace {

std::function<void()> missingObserver;

} // namespace

void reportMissing(std::string_view kind, std::string_view name)
{
    log::warning("missing {}: {}", kind, name);
    if (missingObserver)
        missingObserver();
}

void observeMissing(std::function<void()> observer)
{
    missingObserver = std::move(observer);
}

} // namespace zelt
