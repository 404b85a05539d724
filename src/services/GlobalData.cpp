/*
 * Hands out one process-wide object, built on first use, and reads the local clock through the
 * reentrant localtime_r.
 */
#include "services/GlobalData.h"

namespace zelt {

GlobalData* GlobalData::GetSingleton()
{
    static GlobalData instance;
    return &instance;
}

std::tm GlobalData::GetTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace zelt
