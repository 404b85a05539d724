/*
 * Answers the client's requests about achievements, gift bags and timed activities. The handlers
 * read the clock once and bring the role's day up to date; those that change something then check
 * the request, alter the role, save it, and tell the client only after the save. States are
 * computed afresh from the role and the tables whenever they are needed. The session remembers the
 * statuses last sent, so that tellChangedAwards can send the list again only when one of them
 * differs.
 */
#include "devserver/ActivityRules.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"
#include "devserver/StageRules.h"

#include "protocol/packets/Activity.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Vip.h"
#include "tables/rows/EatCheeseHuoDong.h"

#include <set>

// The achievements, the activity centre's awards and gift bags, and the timed activities: the server reckons every
// state from the role and the tables, and the client shows what it is told.

namespace zelt::devserver {
namespace {

using namespace activity_rules;

/// The stage update that tells of an award claimed from the achievements or the recharge screen, and from the
/// activity centre.
constexpr int32_t RETURN_AWARD = 2;
constexpr int32_t RETURN_ACTIVITY_AWARD = 3;
// The m_dataType with which a claim is answered by RETURN_ACTIVITY_AWARD; any other value gets
// RETURN_AWARD.
constexpr int32_t ACTIVITY_CENTRE_CLAIM = 3;
// The cheese ids double as bit numbers in m_cheeseEaten, so this range also bounds the shifts
// below.
constexpr int32_t FIRST_CHEESE = 1;
constexpr int32_t LAST_CHEESE = 3;
constexpr int32_t EATEN = 1;
/// The day numbers and the clock of a request.
struct Today {
    int32_t day;
    std::tm calendar;
    int32_t stamp;
};

Today todayOf(GameSession& session)
{
    // One reading of the clock feeds all three values, so a request that arrives at the turn of an
    // hour or a day cannot mix two times.
    const auto now = session.world().now();
    const std::tm calendar = calendarOf(now);
    return {StageRules::dayOf(now), calendar, hourStamp(calendar)};
}

/// The jewels recharged and spent during the event, which the award pages show.
void tellEventJewels(GameSession& session, const Role& role)
{
    constexpr int PAY_STONE = 44;
    constexpr int COST_STONE = 45;
    GCRetHumanDetailAttrPacket attributes;
    attributes.m_guid = role.m_guid;
    // The mask names the attributes the packet carries, so each bit set here goes with a field
    // filled in below.
    attributes.m_mask.setBit(PAY_STONE);
    attributes.m_mask.setBit(COST_STONE);
    attributes.m_payStone = role.m_activity.m_rechargedGems;
    attributes.m_costStone = role.m_activity.m_spentGems;
    session.send(attributes);
}

/// Each award's state, as the list tells them.
std::vector<AchieveData> awardStates(GameSession& session, const Role& role, int32_t stamp)
{
    // Covers the whole table in row order, which lets two results be compared element by element.
    std::vector<AchieveData> states;
    for (const AchieveTable row : session.world().tables.rows<AchieveTable>())
        states.push_back(stateOf(row, role, session.world().tables, stamp));
    return states;
}

// Progress is left out on purpose: a counter that goes from 3 to 4 of 10 keeps its status, and
// tellChangedAwards then has no reason to send the list again.
std::vector<std::pair<int32_t, int32_t>> statusesOf(const std::vector<AchieveData>& states)
{
    std::vector<std::pair<int32_t, int32_t>> statuses;
    for (const AchieveData& state : states)
        statuses.emplace_back(state.m_id, state.m_status);
    return statuses;
}

void sendAchievementList(GameSession& session, const std::vector<AchieveData>& states)
{
    GCRetAchievementPacket list;
    for (const AchieveData& state : states)
        if (!list.m_achievements.add(state))
            break;
    session.send(list);
    // Remembers the statuses of all states, including those that did not fit the packet. The later
    // comparison is made with a full set too, so a shortened list would look changed every time.
    session.toldAwards() = statusesOf(states);
}

void tellAchievementList(GameSession& session, const Role& role, int32_t stamp)
{
    sendAchievementList(session, awardStates(session, role, stamp));
}

/// What an award gives, as the stage update carries it.
struct Award {
    int32_t gold = 0;
    int32_t stone = 0;
    std::vector<GCUpdateCopyScenePacket::Award> items;
    // A set, so a container touched by several items is sent to the client once.
    std::set<Role::Container> changed;
};

/// Puts the row's gold, jewels and items into the role; nothing when the bag has no room for the items.
std::optional<Award> give(GameWorld& world, Role& role, const AchieveTable& row)
{
    Award award;
    award.gold = std::max(0, row.gold());
    award.stone = std::max(0, row.jewels());
    const std::vector<int> ids = row.itemIds();
    const std::vector<int> counts = row.itemCounts();
    // Ids and counts are parallel columns; the shorter one ends the loop, and a negative id or a
    // count below 1 marks an entry to skip.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (ids[i] < 0 || counts[i] < 1)
            continue;
        const auto changed = giveItem(world, role, ids[i], counts[i]);
        if (!changed)
            return std::nullopt;
        // An item that changed no container is not listed among the award's items.
        if (changed->empty())
            continue;
        award.changed.insert(changed->begin(), changed->end());
        award.items.push_back({ids[i], counts[i]});
    }
    // Gold and jewels are added only once the loop has placed the items.
    role.m_gold += award.gold;
    role.m_stone += award.stone;
    return award;
}

/// The bag, the new list and the player's values, then the award itself, which the client shows.
void tellAward(GameSession& session, const Role& role, const Award& award, int32_t returnType, int32_t stamp)
{
    for (const Role::Container container : award.changed)
        tellItems(session, role, container);
    // The callers have marked the claim by now, so this list shows it as CLAIMED. Sending it also
    // renews the remembered statuses.
    tellAchievementList(session, role, stamp);
    tellAttributes(session, {AttributeBit::GOLD, AttributeBit::STONE});
    tellEventJewels(session, role);
    GCUpdateCopyScenePacket update;
    update.m_returnType = returnType;
    update.m_awardGold = award.gold;
    update.m_awardStone = award.stone;
    for (const auto& item : award.items)
        update.m_awardItems.add(item);
    session.send(update);
}

void listAchievements(GameSession& session, Role& role, CGAskAchievementPacket&)
{
    const Today today = todayOf(session);
    // A copy to compare with: signIn changes one of these two days on the first listing of a day
    // and neither on later ones, so repeated listings cost no save.
    const ActivityRecord before = role.m_activity;
    signIn(role.m_activity, today.day);
    const bool changed =
        role.m_activity.m_day != before.m_day || role.m_activity.m_lastSignInDay != before.m_lastSignInDay;
    if (changed && !session.save())
        return;
    tellAchievementList(session, role, today.stamp);
    tellEventJewels(session, role);
}

void claimAchievement(GameSession& session, Role& role, CGGetAchievementAwardPacket& request)
{
    GameWorld& world = session.world();
    const Today today = todayOf(session);
    // Must come before stateOf, or a daily award claimed yesterday would still be found in
    // m_claimedToday and read as CLAIMED.
    startDay(role.m_activity, today.day);
    const auto row = world.tables.find<AchieveTable>(request.m_achieveId);
    // Gift bags have a price and go through buyGiftBag; here they are refused like an unknown id.
    if (!row || static_cast<AchieveCounter>(row->counter()) == AchieveCounter::GiftBag)
        return session.refuse(ResultText::AWARD_NOT_REACHED);
    const AchieveData state = stateOf(*row, role, world.tables, today.stamp);
    if (state.m_status == CLAIMED)
        return session.refuse(ResultText::AWARD_CLAIMED);
    // Both cases have the status NOT_REACHED, so the period is looked at again to choose the right
    // text.
    if (state.m_status != CLAIMABLE)
        return session.refuse(outsidePeriod(*row, today.stamp) ? ResultText::AWARD_PERIOD_OVER
                                                               : ResultText::AWARD_NOT_REACHED);
    const auto award = give(world, role, *row);
    if (!award)
        return session.refuse(ResultText::BAG_FULL);
    // Marked before the save, so that the award and its claim are stored together and it cannot be
    // claimed again.
    markClaimed(role.m_activity, *row);
    if (!session.save())
        return;
    const int32_t returnType = request.m_dataType == ACTIVITY_CENTRE_CLAIM ? RETURN_ACTIVITY_AWARD : RETURN_AWARD;
    tellAward(session, role, *award, returnType, today.stamp);
}

void buyGiftBag(GameSession& session, Role& role, CGVIPBuyVIPPackagePacket& request)
{
    GameWorld& world = session.world();
    const Today today = todayOf(session);
    startDay(role.m_activity, today.day);
    const int32_t level = request.m_first;
    const auto row = world.tables.find<AchieveTable>(request.m_second);
    // The level comes from the client, so it counts only if it agrees with the one derived from
    // the row's id.
    if (!row || static_cast<AchieveCounter>(row->counter()) != AchieveCounter::GiftBag ||
        giftBagLevel(row->id()) != level)
        return session.refuse(ResultText::NOT_SOLD_HERE);
    if (role.m_vipLevel < level)
        return session.refuse(ResultText::VIP_TOO_LOW);
    // A gift bag is a daily row, so CLAIMED means bought today. It never becomes CLAIMABLE, which
    // is why only this status is tested.
    if (stateOf(*row, role, world.tables, today.stamp).m_status == CLAIMED)
        return session.refuse(ResultText::GIFT_BAG_BOUGHT_TODAY);
    // A negative price in the table counts as free.
    const int32_t price = std::max(0, row->price());
    if (role.m_stone < price)
        return session.refuse(ResultText::NOT_ENOUGH_STONE);
    role.spendStone(price);
    const auto award = give(world, role, *row);
    if (!award)
        return session.refuse(ResultText::BAG_FULL);
    markClaimed(role.m_activity, *row);
    if (!session.save())
        return;
    tellAward(session, role, *award, RETURN_ACTIVITY_AWARD, today.stamp);
}

int32_t eatenCount(const ActivityRecord& record, int32_t id)
{
    // The range is tested before the shift. With m_cheeseEaten at 10, bits 1 and 3 are set: ids 1
    // and 3 give EATEN and id 2 gives 0, as does any activity that is not a cheese.
    return id >= FIRST_CHEESE && id <= LAST_CHEESE && (record.m_cheeseEaten & (1 << id)) ? EATEN : 0;
}

void listActivities(GameSession& session, Role& role, CGAskHuoDongListPacket&)
{
    constexpr int HOURS_MINUTES = 100;
    const Today today = todayOf(session);
    // Clears yesterday's cheese before the list is built. Nothing is saved here, because the
    // handlers that change the role start the day themselves.
    startDay(role.m_activity, today.day);
    GCHuoDongListPacket list;
    list.m_weekDay = today.calendar.tm_wday;
    // Hour and minute as one decimal number: 18:05 becomes 1805.
    list.m_hourMin = today.calendar.tm_hour * HOURS_MINUTES + today.calendar.tm_min;
    list.m_huoDongData = 0;
    for (const HuoDongTable row : session.world().tables.rows<HuoDongTable>())
        if (!list.m_huoDongs.add({row.id(), activityState(row, today.calendar), eatenCount(role.m_activity, row.id())}))
            break;
    session.send(list);
}

void eatCheese(GameSession& session, Role& role, CGEatCheesePacket& request)
{
    GameWorld& world = session.world();
    const Today today = todayOf(session);
    startDay(role.m_activity, today.day);
    const int32_t id = request.m_value;
    const auto feast = world.tables.find<HuoDongTable>(id);
    const auto cheese = world.tables.find<EatCheeseHuoDongTable>(id);
    // The id needs a row in both tables: one gives the opening hours, the other the level and the
    // points.
    if (id < FIRST_CHEESE || id > LAST_CHEESE || !feast || !cheese)
        return session.refuse(ResultText::NOT_SOLD_HERE);
    if (activityState(*feast, today.calendar) != ACTIVITY_OPEN)
        return session.refuse(ResultText::FEAST_CLOSED);
    if (eatenCount(role.m_activity, id))
        return session.refuse(ResultText::FEAST_EATEN);
    if (role.m_level < cheese->levelNeeded())
        return session.refuse(ResultText::LEVEL_TOO_LOW);
    // Id 2 sets the bit of value 4; the CheeseToday counter later counts these bits.
    role.m_activity.m_cheeseEaten |= 1 << id;
    role.m_actionPoint += std::max(0, cheese->actionPoints());
    if (!session.save())
        return;
    GCHuoDongStateChangePacket change;
    change.m_huoDong = {id, ACTIVITY_OPEN, EATEN};
    session.send(change);
    tellAttributes(session, {AttributeBit::ACTION_POINT});
}

} // namespace

void tellChangedAwards(GameSession& session)
{
    const Role* role = session.playing();
    // Without remembered statuses the client has not been sent a list in this session, so there is
    // nothing to bring up to date.
    if (!role || !session.toldAwards())
        return;
    std::vector<AchieveData> states = awardStates(session, *role, todayOf(session).stamp);
    if (statusesOf(states) != *session.toldAwards())
        sendAchievementList(session, states);
}

// Sends the list without comparing, since the progress of level awards moves even where no status
// does. It also sets the remembered statuses, so tellChangedAwards is active from then on.
void noteLevelReached(GameSession& session, const Role& role)
{
    tellAchievementList(session, role, todayOf(session).stamp);
}

void fileActivities(GameRequests& requests)
{
    requests.onPlaying<CGAskAchievementPacket>(listAchievements);
    requests.onPlaying<CGGetAchievementAwardPacket>(claimAchievement);
    requests.onPlaying<CGVIPBuyVIPPackagePacket>(buyGiftBag);
    requests.onPlaying<CGAskHuoDongListPacket>(listActivities);
    requests.onPlaying<CGEatCheesePacket>(eatCheese);
}

} // namespace zelt::devserver
