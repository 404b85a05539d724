#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"

#include "protocol/packets/Activity.h"
#include "tables/rows/Guide.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// Keeps the furthest tutorial group the player finished. The client has moved on to the next group already, so
/// telling it the group back would start that group again: it is answered with the time instead.
void finishGroup(GameSession& session, Role& role, CGFreshGuidePacket& request)
{
    const auto tips = session.world().tables.rows<GuideTable>();
    const bool known = std::ranges::any_of(tips, [&](const GuideTable& tip) { return tip.group() == request.m_value; });
    if (known && request.m_value > role.m_freshGuideGroup) {
        role.m_freshGuideGroup = request.m_value;
        if (!session.save())
            return;
    }
    session.sendTime();
}

} // namespace

void fileTutorial(GameRequests& requests)
{
    requests.onPlaying<CGFreshGuidePacket>(finishGroup);
}

} // namespace zelt::devserver
