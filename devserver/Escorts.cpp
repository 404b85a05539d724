#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/Rivals.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"
#include "devserver/StageRules.h"

#include "protocol/packets/Escort.h"
#include "tables/rows/QuJing.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

using namespace adventure_rules;

constexpr int32_t HIGHEST_ESCORT_LEVEL = 3;
/// An escort gives a tenth of its gold as experience, and a plunder a quarter of the escort's gold and experience.
constexpr int32_t EXP_PART = 10;
constexpr int32_t PLUNDER_PART = 4;
/// Escort times when the table has no row for a level.
constexpr int64_t DEFAULT_ESCORT_SECONDS = 11;

struct EscortOffer {
    int32_t gold = 0;
    int32_t exp = 0;
    int32_t item = 0;
    int64_t seconds = DEFAULT_ESCORT_SECONDS;
};

EscortOffer offerOf(const GameTables& tables, int32_t level)
{
    EscortOffer offer;
    if (const auto row = tables.find<QuJingTable>(level)) {
        offer.gold = std::max(row->gold(), 0);
        offer.item = std::max(row->item(), 0);
        offer.seconds = std::max<int64_t>(row->seconds(), 1);
    }
    offer.exp = offer.gold / EXP_PART;
    return offer;
}

int32_t plunderGold(const EscortOffer& offer)
{
    return offer.gold / PLUNDER_PART;
}

int32_t plunderExp(const EscortOffer& offer)
{
    return offer.exp / PLUNDER_PART;
}

int64_t nowOf(GameSession& session)
{
    return secondsOf(session.world().now());
}

/// The escort as the client reads it: a running or finished one with its times, else the next one's reward, or
/// once after a claim what the claim gave, followed by the next one's reward.
void tellEscort(GameSession& session, Role& role)
{
    AdventureState& state = role.m_adventure;
    const int64_t now = nowOf(session);
    GCSendEscortDataPacket data;
    data.m_escortLevel = state.m_escortLevel;
    const EscortOffer offer = offerOf(session.world().tables, state.m_escortLevel);
    data.m_gold = offer.gold;
    data.m_exp = offer.exp;
    data.m_specialItemId = offer.item;
    const bool showsClaim = state.m_claimedUnseen != 0;
    if (showsClaim) {
        data.m_gold = state.m_claimedGold;
        data.m_exp = state.m_claimedExp;
        data.m_specialItemId = state.m_claimedItem;
        state.m_claimedUnseen = 0;
        if (!session.save())
            return;
    }
    data.m_escortCount = state.m_escortsLeft;
    data.m_escortMark = state.m_escortStart != 0 ? 0 : 1;
    data.m_isPlundered = state.m_escortPlundered;
    data.m_currentTime = static_cast<int32_t>(now);
    data.m_escortTime = static_cast<int32_t>(state.m_escortStart != 0 ? startTheClientCounts(state, now) : now);
    session.send(data);
    // The client shows a claim's data as the reward and asks no more: the next escort's offer follows at once.
    if (showsClaim)
        tellEscort(session, role);
}

/// The server's own rivals are always on an escort; a player only while one of theirs runs.
bool onTheRoad(const Rival& rival)
{
    return isArenaRival(rival.userId) || rival.role.m_adventure.m_escortStart != 0;
}

void tellCounts(GameSession& session)
{
    using namespace AttributeBit;
    tellAttributes(session, {ESCORT_COUNT, PLUNDER_COUNT});
}

void enterEscort(GameSession& session, Role& role, CGSendEscortDataPacket&)
{
    startPeriod(role.m_adventure, nowOf(session));
    if (!session.save())
        return;
    tellEscort(session, role);
}

/// The client names a reward, which the server ignores: what an escort carries is the level's.
void startEscort(GameSession& session, Role& role, CGEscortPacket&)
{
    AdventureState& state = role.m_adventure;
    const int64_t now = nowOf(session);
    startPeriod(state, now);
    if (state.m_escortStart != 0)
        return session.refuse(ResultText::ESCORT_RUNNING);
    if (state.m_escortsLeft <= 0)
        return session.refuse(ResultText::NO_ESCORTS_LEFT);
    state.m_escortLevel = std::clamp(state.m_escortLevel, 1, HIGHEST_ESCORT_LEVEL);
    --state.m_escortsLeft;
    state.m_escortStart = now;
    state.m_escortEnd = now + offerOf(session.world().tables, state.m_escortLevel).seconds;
    state.m_escortPlundered = 0;
    if (!session.save())
        return;
    tellCounts(session);
    tellEscort(session, role);
}

void claimEscort(GameSession& session, Role& role, CGReceiveEscortRewardPacket&)
{
    AdventureState& state = role.m_adventure;
    const int64_t now = nowOf(session);
    if (state.m_escortStart == 0 || now < state.m_escortEnd)
        return session.refuse(ResultText::ESCORT_NOT_DONE);
    EscortOffer reward = offerOf(session.world().tables, state.m_escortLevel);
    // A plundered escort arrives with half its gold and experience.
    if (state.m_escortPlundered != 0) {
        reward.gold /= 2;
        reward.exp /= 2;
    }
    std::set<Role::Container> changed;
    if (reward.item > 0) {
        const auto given = giveItem(session.world(), role, reward.item, 1);
        if (!given)
            return session.refuse(ResultText::BAG_FULL);
        changed = *given;
    }
    role.m_gold += reward.gold;
    const bool levelled = StageRules(session.world().tables).gainExp(role, reward.exp);
    state.m_claimedUnseen = 1;
    state.m_claimedGold = reward.gold;
    state.m_claimedExp = reward.exp;
    state.m_claimedItem = reward.item;
    state.m_escortStart = state.m_escortEnd = 0;
    state.m_escortPlundered = 0;
    state.m_escortLevel = session.world().random(1, HIGHEST_ESCORT_LEVEL);
    if (!session.save())
        return;
    for (const Role::Container container : changed)
        tellItems(session, role, container);
    using namespace AttributeBit;
    if (levelled)
        tellAttributes(session, {LEVEL, EXP, GOLD});
    else
        tellAttributes(session, {EXP, GOLD});
}

/// The rivals on the road, strongest last; each is always on an escort of its level's worth.
void tellPlunders(GameSession& session, const Role& role)
{
    GCRequestEscortListPacket list;
    list.m_plunderCount = role.m_adventure.m_plundersLeft;
    for (const Rival& rival : rivalsOf(session.world(), role.m_guid)) {
        if (list.m_members.size() == decltype(list.m_members)::CAPACITY)
            break;
        if (!onTheRoad(rival))
            continue;
        EscortMember member;
        member.m_player = rival.role.m_guid;
        member.m_name = rival.role.m_name;
        member.m_level = rival.role.m_level;
        member.m_vipLevel = rival.role.m_vipLevel;
        member.m_heroIds = lineUpIds(rival.role);
        const EscortOffer offer = offerOf(session.world().tables, rival.role.m_adventure.m_escortLevel);
        // What a won plunder gives, which the fight's result shows.
        member.m_plunderMoney = plunderGold(offer);
        member.m_plunderExp = plunderExp(offer);
        list.m_members.add(member);
    }
    session.send(list);
}

void listPlunders(GameSession& session, Role& role, CGRequestEscortListPacket&)
{
    startPeriod(role.m_adventure, nowOf(session));
    if (!session.save())
        return;
    tellPlunders(session, role);
}

void plunder(GameSession& session, Role& role, CGPlunderEscortPacket& request)
{
    GameWorld& world = session.world();
    AdventureState& state = role.m_adventure;
    startPeriod(state, nowOf(session));
    if (state.m_plundersLeft <= 0)
        return session.refuse(ResultText::NO_PLUNDERS_LEFT);
    auto target = findRival(world, request.m_guid);
    if (!target || target->role.m_guid == role.m_guid || !onTheRoad(*target))
        return session.refuse(ResultText::NO_SUCH_RIVAL);
    auto record = fightRoles(world, role, target->role);
    if (!record)
        return session.refuse(ResultText::LINE_UP_INVALID);
    --state.m_plundersLeft;
    bool levelled = false;
    if (record->m_fight.m_result == 1) {
        const EscortOffer offer = offerOf(world.tables, target->role.m_adventure.m_escortLevel);
        role.m_gold += plunderGold(offer);
        levelled = StageRules(world.tables).gainExp(role, plunderExp(offer));
        target->role.m_adventure.m_escortPlundered = 1;
        world.roles.save(target->userId, target->role);
    }
    if (!session.save())
        return;
    session.send(*record);
    using namespace AttributeBit;
    if (levelled)
        tellAttributes(session, {LEVEL, EXP, GOLD, PLUNDER_COUNT});
    else
        tellAttributes(session, {EXP, GOLD, PLUNDER_COUNT});
    // The plunder page counts the plunders left by its list, which the page shows again after the fight.
    tellPlunders(session, role);
}

} // namespace

void fileEscorts(GameRequests& requests)
{
    requests.onPlaying<CGSendEscortDataPacket>(enterEscort);
    requests.onPlaying<CGEscortPacket>(startEscort);
    requests.onPlaying<CGReceiveEscortRewardPacket>(claimEscort);
    requests.onPlaying<CGRequestEscortListPacket>(listPlunders);
    requests.onPlaying<CGPlunderEscortPacket>(plunder);
}

} // namespace zelt::devserver
