#include "model/HeartBeatData.h"

#include "model/Requests.h"
#include "services/SystemTimer.h"

namespace zelt {

void HeartBeatData::CleanUp()
{
    m_interval = INTERVAL_MS;
    m_lastSend = 0;
}

void HeartBeatData::Tick(unsigned)
{
    const SystemTimer* timer = SystemTimer::GetSingleton();
    if (!timer)
        return;
    const auto now = static_cast<int64_t>(timer->GetNowTime());
    if (now <= m_lastSend + m_interval)
        return;
    // Whether it could be sent or not, the next one waits a whole interval.
    SendHeartBeatData();
    m_lastSend = now;
}

void HeartBeatData::SendHeartBeatData()
{
    if (Requests* requests = Requests::GetSingleton())
        requests->HeartBeat();
}

} // namespace zelt
