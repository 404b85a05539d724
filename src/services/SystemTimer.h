#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <ctime>
#include <functional>

namespace zelt {

/// The game's two clocks: a millisecond clock read once per tick, against which time-outs and intervals are
/// measured, and the server's calendar time, which is the server's last report plus the local seconds since.
/// Engine thread only.
class SystemTimer : public Singleton<SystemTimer> {
public:
    /// Milliseconds from a fixed, never decreasing origin.
    using MonotonicClock = std::function<uint64_t()>;
    /// The device's Unix time in seconds.
    using WallClock = std::function<int64_t()>;

    /// The server reports Unix time; the calendar fields are shown in the server's zone, UTC+8.
    static constexpr int SERVER_HOUR_OFFSET = 8;

    /// Starts on the system's monotonic and wall clocks.
    SystemTimer();
    SystemTimer(MonotonicClock monotonic, WallClock wall);

    static SystemTimer* GetSingleton() { return Singleton::GetSingleton(); }

    /// Restarts the millisecond clock and takes the device's time as the server's until the server reports.
    void Initial();
    void Release() {}
    /// Restarts the millisecond clock from 0 and forgets the server time.
    void ResetTimer();
    /// Reads the millisecond clock; the argument is not used.
    void Tick(unsigned ms);

    /// The millisecond clock now, between ticks too.
    uint64_t GetMillisecondsCPU() const;
    /// The millisecond clock as the last tick read it.
    uint64_t GetNowTime() const { return m_now; }
    /// Milliseconds between the last two ticks; 0 after the first.
    uint32_t GetDeltaTime() const { return m_delta; }

    void SetServerTime(int64_t unixSeconds);
    /// The server's Unix time now, plus the hour offset; 0 while there is none.
    int64_t GetServerTime() const;
    /// `GetServerTime` as calendar fields; they read as the server's local date and time.
    std::tm GetServerDate() const;

    /// The number of days of the server date's month, and its first and last day (the time of day kept).
    int GetDayNumOfMonth() const;
    void GetFirstDayOfMonth(std::tm& date) const;
    void GetLastDayOfMonth(std::tm& date) const;

    /// The distance from b to a on a counter that wraps after 0xFFFFFFFF.
    static uint32_t SubTime(uint32_t a, uint32_t b);

private:
    MonotonicClock m_monotonic;
    WallClock m_wall;
    uint64_t m_start = 0;
    int m_hourOffset = SERVER_HOUR_OFFSET;
    int64_t m_serverTime = 0;
    int64_t m_localTimeAtServerTime = 0;
    uint64_t m_now = 0;
    uint32_t m_delta = 0;
    bool m_ticked = false;
};

} // namespace zelt
