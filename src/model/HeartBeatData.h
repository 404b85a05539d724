#pragma once

#include <cstdint>

namespace zelt {

/// Keeps the connection to the game server alive: one keep-alive request every interval, measured on the game's
/// millisecond clock. No answer is expected.
class HeartBeatData {
public:
    static constexpr int64_t INTERVAL_MS = 10000;

    void Initial() { CleanUp(); }
    void Release() { CleanUp(); }
    void CleanUp();
    /// Sends once the interval has passed since the last one; the elapsed time is not used.
    void Tick(unsigned elapsedMs);
    void SendHeartBeatData();

private:
    int64_t m_interval = INTERVAL_MS;
    int64_t m_lastSend = 0;
};

} // namespace zelt
