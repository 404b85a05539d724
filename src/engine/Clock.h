#pragma once

#include <memory>

namespace zelt {

/// Where the director takes its time from, in seconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;
    /// Returns at `time` or later.
    virtual void sleepUntil(double time) = 0;
};

/// The machine's steady clock; sleeping really sleeps.
class SystemClock : public Clock {
public:
    double now() override;
    void sleepUntil(double time) override;
};

/// Time that moves only when told: sleeping jumps to the time asked, so frames follow each other at once.
class VirtualClock : public Clock {
public:
    double now() override { return m_now; }
    void sleepUntil(double time) override;
    void advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0;
};

} // namespace zelt
