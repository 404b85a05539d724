/*
 * Implements waiting against a steady clock and against a counter that sleeping sets.
 */
#include "engine/Clock.h"

#include <chrono>
#include <thread>

namespace zelt {

double SystemClock::now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::sleepUntil(double time)
{
    const double wait = time - now();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void VirtualClock::sleepUntil(double time)
{
    // A time already past changes nothing, so sleeping never turns the counter back.
    if (time > m_now)
        m_now = time;
}

} // namespace zelt
