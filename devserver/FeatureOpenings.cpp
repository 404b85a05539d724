#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"

#include "protocol/packets/Activity.h"
#include "protocol/packets/Journey.h"
#include "protocol/packets/WarTree.h"
#include "tables/rows/Achieve.h"

#include <ctime>

// What the client asks for once it has entered, about the features that have no rules on this server yet: each is
// answered truthfully as untouched, so that its screen opens on an empty state.

namespace zelt::devserver {
namespace {

constexpr int32_t WAR_TREE_LEVEL = 1;
constexpr int HOURS_MINUTES = 100;

void tellAchievements(GameSession& session, Role&, CGAskAchievementPacket&)
{
    GCRetAchievementPacket list;
    for (const AchieveTable row : session.world().tables.rows<AchieveTable>())
        if (!list.m_achievements.add({row.id(), 0, 0}))
            break;
    session.send(list);
}

void tellJourney(GameSession& session, Role&, CGAskQuJingDataPacket&)
{
    GCRetQuJingDataPacket journey;
    using Bit = GCRetQuJingDataPacket::Bit;
    for (const int bit : {Bit::CurrentHuSong, Bit::HuSongTimes, Bit::RobTimes, Bit::RobCdTime})
        journey.m_mask.setBit(bit);
    session.send(journey);
}

void tellActivities(GameSession& session, Role&, CGAskHuoDongListPacket&)
{
    const std::time_t now = GameWorld::Clock::to_time_t(session.world().now());
    std::tm local{};
    localtime_r(&now, &local);
    GCHuoDongListPacket list;
    list.m_weekDay = local.tm_wday;
    list.m_hourMin = local.tm_hour * HOURS_MINUTES + local.tm_min;
    list.m_huoDongData = 0;
    session.send(list);
}

/// Only entering is answered; robbing has no rules here yet and gets the time like any request without an answer.
void tellWarTree(GameSession& session, Role& role, CGWoodAskPacket& request)
{
    if (request.m_optType != CGWoodAskPacket::Enter)
        return session.sendTime();
    GCWoodRetEnterPacket tree;
    tree.m_myWood.m_level = WAR_TREE_LEVEL;
    tree.m_myWood.m_defenders = role.m_lineUp;
    session.send(tree);
}

} // namespace

void fileFeatureOpenings(GameRequests& requests)
{
    requests.onPlaying<CGAskAchievementPacket>(tellAchievements);
    requests.onPlaying<CGAskQuJingDataPacket>(tellJourney);
    requests.onPlaying<CGAskHuoDongListPacket>(tellActivities);
    requests.onPlaying<CGWoodAskPacket>(tellWarTree);
}

} // namespace zelt::devserver
