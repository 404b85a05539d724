/*
 * Leads a connection from its first request into the main scene, along the session's road:
 * Connected, Listed, Ready, Entered. Asking for the role list loads or makes the user's role, and
 * a user left without one may create it while Listed. A handler returns false when the request
 * does not fit the road, and true once it has answered, even with a refusal.
 */
#include "devserver/Announcements.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/NewRole.h"
#include "devserver/ResultText.h"

#include "base/Log.h"
#include "protocol/packets/Login.h"
#include "tables/rows/HeroAttr.h"

#include <algorithm>
#include <cctype>

namespace zelt::devserver {
namespace {

/// The main scene, the only one a client enters.
constexpr int32_t MAIN_SCENE = 1;
constexpr int32_t ENTERED = 0;

/// A name has a visible character and no control character.
bool acceptableName(std::string_view name)
{
    // The bytes are taken as unsigned, so those from 0x80 up, as in UTF-8 names, count as visible.
    // A space is neither control nor visible: "A b" passes, while a name of spaces alone or an
    // empty one fails.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7F; };
    const auto isVisible = [](unsigned char c) { return c > 0x20 && c != 0x7F; };
    return std::ranges::none_of(name, isControl) && std::ranges::any_of(name, isVisible);
}

void tellRole(GameSession& session)
{
    GCRetRolelistPacket list;
    if (const Role* role = session.role())
        list.m_guid = role->m_guid;
    session.send(list);
}

/// The user's stored role; the ready-made ones (the veteran's, the underdog's) are made on first use.
std::optional<Role> roleOf(GameWorld& world, const std::string& userId)
{
    // Held from the look-up to the save, so that two connections of one user cannot both find
    // nothing and each make a role.
    const std::lock_guard lock(world.creating);
    // The arena's rivals are players too; their roles are made with the ladder.
    if (isArenaRival(userId))
        seedArena(world);
    if (auto stored = world.roles.find(userId))
        return stored;
    std::optional<Role> made;
    if (userId == VETERAN_USER)
        made = makeVeteranRole(world);
    else if (userId == UNDERDOG_USER)
        made = makeUnderdogRole(world);
    else if (userId == CLIMBER_USER)
        made = makeClimberRole(world);
    else if (userId == WAYFARER_USER)
        made = makeWayfarerRole(world);
    else if (userId == HOARDER_USER)
        made = makeHoarderRole(world);
    else if (userId == SMITH_USER)
        made = makeSmithRole(world);
    else if (userId == APPRENTICE_USER)
        made = makeApprenticeRole(world);
    // An ordinary user without a stored role ends here with nothing made, and so does a ready-made
    // role that could not be saved.
    if (!made || !world.roles.save(userId, *made))
        return std::nullopt;
    return made;
}

bool askRoleList(GameSession& session, CGAskRolelistPacket& request)
{
    const std::string userId(request.m_userId.view());
    if (session.road() != GameSession::Road::Connected || userId.empty())
        return false;
    session.setUserId(userId);
    if (auto role = roleOf(session.world(), userId))
        session.setStoredRole(std::move(*role));
    // The road moves on with or without a role, since createRole answers only a Listed session.
    session.setRoad(GameSession::Road::Listed);
    tellRole(session);
    return true;
}

/// The reason a new role cannot be made, or 0.
int32_t refusalOf(GameSession& session, std::string_view name, int32_t heroId)
{
    if (session.role())
        return ResultText::ROLE_EXISTS;
    if (!acceptableName(name))
        return ResultText::ROLE_NAME_INVALID;
    // Without the table check, a starter hero that has no row would fail only in makeNewRole and
    // be told as STORE_FAILED.
    if (std::ranges::find(STARTER_HEROES, heroId) == STARTER_HEROES.end() ||
        !session.world().tables.find<HeroAttrTable>(heroId))
        return ResultText::ROLE_HERO_INVALID;
    if (session.world().roles.nameTaken(name, session.userId()))
        return ResultText::ROLE_NAME_TAKEN;
    return 0;
}

bool createRole(GameSession& session, CGCreateRolePacket& request)
{
    // A connection speaks for the user it asked the role list for, and no other.
    if (session.road() != GameSession::Road::Listed || request.m_userId.view() != session.userId())
        return false;
    const std::string_view name = request.m_roleName.view();
    // Covers both the name check in refusalOf and the save below, so that two connections cannot
    // take the same name at once.
    const std::lock_guard lock(session.world().creating);
    // A refusal leaves the session Listed, so the client may ask again with another name or hero.
    if (const int32_t refusal = refusalOf(session, name, request.m_giftHeroId)) {
        session.refuse(refusal);
        return true;
    }
    auto role = makeNewRole(session.world(), name, request.m_giftHeroId);
    if (!role) {
        session.refuse(ResultText::STORE_FAILED);
        return true;
    }
    session.setRole(std::move(*role));
    if (session.save()) {
        announceHeroJoined(session.world(), *session.role(), request.m_giftHeroId);
        tellRole(session);
    }
    return true;
}

bool askUserData(GameSession& session, CGAskUserDataPacket& request)
{
    const Role* role = session.role();
    // The guid must be the one tellRole sent. A session without a role stops here, which
    // askEnterScene relies on.
    if (session.road() != GameSession::Road::Listed || !role || request.m_guid != role->m_guid)
        return false;
    session.setRoad(GameSession::Road::Ready);
    GCRetUserDataReadyPacket ready;
    session.send(ready);
    return true;
}

bool askEnterScene(GameSession& session, CGAskEnterScenePacket& request)
{
    if (session.road() != GameSession::Road::Ready || request.m_value != MAIN_SCENE)
        return false;
    session.setRoad(GameSession::Road::Entered);
    GCRetEnterScenePacket entered;
    entered.m_result = ENTERED;
    // The role needs no null check: Ready is reached only through askUserData, which requires one.
    entered.m_guid = session.role()->m_guid;
    session.send(entered);
    session.sendTime();
    tellRecentChat(session);
    // What was announced before this moment counts as seen, a new player's own joining included.
    session.seenAnnouncement() = session.world().announcements.last();
    log::debug("game client of {} entered", session.userId());
    return true;
}

} // namespace

// Filed with `on`, not `onPlaying`, whose handlers are given a Role: here the role may not exist
// yet.
void fileLoginRoad(GameRequests& requests)
{
    requests.on<CGAskRolelistPacket>(askRoleList);
    requests.on<CGCreateRolePacket>(createRole);
    requests.on<CGAskUserDataPacket>(askUserData);
    requests.on<CGAskEnterScenePacket>(askEnterScene);
}

} // namespace zelt::devserver
