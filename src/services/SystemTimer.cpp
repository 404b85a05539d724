/*
 * Keeps elapsed milliseconds and server calendar time on two clocks passed in as functions. Each
 * Tick stores the milliseconds since m_start and the gap to the tick before. Server time is
 * carried forward from the last SetServerTime, and the calendar methods build on it through
 * GetServerDate. Initial resets before it sets the server time, because ResetTimer clears it.
 */
#include "services/SystemTimer.h"

#include <algorithm>
#include <chrono>

namespace zelt {

SystemTimer::SystemTimer()
    : SystemTimer(
          [] {
              const auto now = std::chrono::steady_clock::now().time_since_epoch();
              return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
          },
          [] { return static_cast<int64_t>(std::time(nullptr)); })
{}

SystemTimer::SystemTimer(MonotonicClock monotonic, WallClock wall)
    : m_monotonic(std::move(monotonic)), m_wall(std::move(wall))
{
    ResetTimer();
}

void SystemTimer::Initial()
{
    ResetTimer();
    m_hourOffset = SERVER_HOUR_OFFSET;
    SetServerTime(m_wall());
    Tick(0);
}

void SystemTimer::ResetTimer()
{
    m_start = m_monotonic();
    m_serverTime = 0;
    m_localTimeAtServerTime = 0;
    m_now = 0;
    m_delta = 0;
    m_ticked = false;
}

void SystemTimer::Tick(unsigned /*ms*/)
{
    const uint64_t previous = m_now;
    m_now = GetMillisecondsCPU();
    // The first tick after a reset has nothing to measure from and gives 0; a gap too long for 32
    // bits is capped instead of wrapping.
    m_delta = m_ticked ? static_cast<uint32_t>(std::min<uint64_t>(m_now - previous, UINT32_MAX)) : 0;
    m_ticked = true;
}

uint64_t SystemTimer::GetMillisecondsCPU() const
{
    const uint64_t now = m_monotonic();
    return now > m_start ? now - m_start : 0;
}

void SystemTimer::SetServerTime(int64_t unixSeconds)
{
    m_serverTime = unixSeconds;
    m_localTimeAtServerTime = m_wall();
}

int64_t SystemTimer::GetServerTime() const
{
    if (m_serverTime <= 0)
        return 0;
    // If the server reported 1000 when the device read 990, a device reading of 1005 gives 1000 +
    // 15 + 28800 = 29815.
    return m_serverTime + (m_wall() - m_localTimeAtServerTime) + int64_t{m_hourOffset} * 3600;
}

std::tm SystemTimer::GetServerDate() const
{
    const std::time_t time = static_cast<std::time_t>(GetServerTime());
    std::tm date{};
    // The hour offset is already in the seconds, so a conversion to local time would add the
    // device's zone on top.
    gmtime_r(&time, &date);
    return date;
}

int SystemTimer::GetDayNumOfMonth() const
{
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const std::tm date = GetServerDate();
    const int year = date.tm_year + 1900;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return date.tm_mon == 1 && leap ? 29 : DAYS[date.tm_mon];
}

void SystemTimer::GetFirstDayOfMonth(std::tm& date) const
{
    date = GetServerDate();
    // Adding 7 keeps the weekday from going negative: Monday (1) the 17th gives (1 - 2 + 7) % 7 =
    // 6, a Saturday.
    date.tm_wday = (date.tm_wday - (date.tm_mday - 1) % 7 + 7) % 7;
    date.tm_yday -= date.tm_mday - 1;
    date.tm_mday = 1;
}

void SystemTimer::GetLastDayOfMonth(std::tm& date) const
{
    const int days = GetDayNumOfMonth();
    date = GetServerDate();
    date.tm_wday = (date.tm_wday + (days - date.tm_mday) % 7) % 7;
    date.tm_yday += days - date.tm_mday;
    date.tm_mday = days;
}

uint32_t SystemTimer::SubTime(uint32_t a, uint32_t b)
{
    return a >= b ? a - b : a - b - 1;
}

} // namespace zelt
