/*
 * Answers a client's poll from the world's shared announcement board and posts to that board when
 * a role gains a hero. The session holds the number of the last announcement it was given, and the
 * board moves it on with every poll.
 */
#include "devserver/Announcements.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"

namespace zelt::devserver {
namespace {

void tellAnnouncements(GameSession& session, Role&, CGRequestAnnounSystemPacket&)
{
    const auto fresh = session.world().announcements.since(session.seenAnnouncement());
    // A poll with nothing new is still answered, through sendTime.
    if (fresh.empty())
        return session.sendTime();
    for (GCGameAnnouncementPacket announcement : fresh)
        session.send(announcement);
}

} // namespace

void announceHeroJoined(GameWorld& world, const Role& role, int32_t heroId)
{
    GCGameAnnouncementPacket announcement;
    announcement.m_announcementId = Announcement::HERO_JOINED;
    announcement.m_announcementType = Announcement::HERO_TYPE;
    announcement.m_name = role.m_name;
    announcement.m_heroId = heroId;
    world.announcements.post(announcement);
}

void fileAnnouncements(GameRequests& requests)
{
    requests.onPlaying<CGRequestAnnounSystemPacket>(tellAnnouncements);
}

} // namespace zelt::devserver
