#include "devserver/ActivityRules.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/ResultText.h"
#include "devserver/Rivals.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"
#include "devserver/SocialMail.h"

#include "protocol/packets/Human.h"
#include "protocol/packets/WarTree.h"
#include "tables/rows/NewSysTem.h"
#include "tables/rows/Shop.h"
#include "tables/rows/Wood.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

using namespace adventure_rules;

/// The columns of a tree level, from the table's first value column.
enum WoodValue : int { PER_HOUR = 0, LEVEL_NEEDED = 1, GROW_COST = 2, GROW_SECONDS = 3 };
enum Operation : int32_t { ENTER = 0, GROW = 1, LIST = 2, REFRESH = 3, ROB = 4, REVENGE = 5 };
constexpr int32_t WOOD_SHOP = 2;
/// A robbery takes this many hours of the tree's yield.
constexpr int32_t HOURS_ROBBED = 2;
/// Where the rob record carries the robberies of the day and their limit.
constexpr size_t ROBBED_VALUE = 4;
constexpr size_t ROB_LIMIT_VALUE = 5;
/// The row of the feature table that opens the war tree.
constexpr int32_t WAR_TREE_FEATURE = 6;

int32_t woodValue(const GameTables& tables, int32_t level, WoodValue value)
{
    const auto row = tables.find<WoodTable>(level);
    return row ? row->value(value) : 0;
}

int32_t secondsLeft(int64_t end, int64_t now)
{
    return static_cast<int32_t>(std::max<int64_t>(end - now, 0));
}

int32_t woodWon(const GameTables& tables, const Role& target)
{
    return std::max(woodValue(tables, target.m_adventure.m_treeLevel, PER_HOUR), 0) * HOURS_ROBBED;
}

/// The tree as time left it: a finished growth, the wood gathered since, a new day.
void bringUpToDate(GameWorld& world, AdventureState& state, int64_t now)
{
    startPeriod(state, now);
    const int64_t growEnd = state.m_treeGrowEnd;
    finishGrowth(state, now);
    // Wood grows at the old level until the growth ended.
    if (growEnd != 0 && growEnd <= now) {
        gatherWood(state, growEnd, woodValue(world.tables, state.m_treeLevel - 1, PER_HOUR));
        state.m_treeHarvest = std::max(state.m_treeHarvest, growEnd);
    }
    gatherWood(state, now, woodValue(world.tables, state.m_treeLevel, PER_HOUR));
}

void tellTree(GameSession& session, const Role& role, int64_t now)
{
    const AdventureState& state = role.m_adventure;
    GCWoodRetEnterPacket tree;
    tree.m_myWood.m_level = state.m_treeLevel;
    tree.m_myWood.m_remainingSeconds = state.m_treeGrowEnd != 0 ? secondsLeft(state.m_treeGrowEnd, now) : 0;
    tree.m_myWood.m_third = state.m_woodToday;
    tree.m_myWood.m_defenders = role.m_lineUp;
    tree.m_robCd = secondsLeft(state.m_robCooldownEnd, now);
    tree.m_safeCd = secondsLeft(state.m_safeEnd, now);
    session.send(tree);
}

void tellWood(GameSession& session)
{
    tellAttributes(session, {AttributeBit::WOOD});
}

/// Whether the tree of `rival` is one to rob: the server's seeded rivals and the players whose war tree has opened,
/// none while a robbery's protection lasts.
bool hasRobbableTree(const GameTables& tables, const Rival& rival, int64_t now)
{
    if (rival.role.m_adventure.m_safeEnd > now)
        return false;
    if (isArenaRival(rival.userId))
        return true;
    const auto opening = tables.find<NewSysTemTable>(WAR_TREE_FEATURE);
    return !opening || rival.role.m_level >= opening->level();
}

/// The rivals that may be robbed, in the order the list shows them: turned by each refresh.
std::vector<Rival> robbable(GameWorld& world, const Role& role, int64_t now)
{
    std::vector<Rival> rivals =
        rivalsOf(world, role.m_guid, [&](const Rival& rival) { return hasRobbableTree(world.tables, rival, now); });
    if (!rivals.empty()) {
        const auto shift = static_cast<size_t>(role.m_adventure.m_robListShift) % rivals.size();
        std::rotate(rivals.begin(), rivals.begin() + static_cast<std::ptrdiff_t>(shift), rivals.end());
    }
    if (rivals.size() > GCWoodRetRobObjPacket::TARGETS)
        rivals.resize(GCWoodRetRobObjPacket::TARGETS);
    return rivals;
}

void tellRobList(GameSession& session, const Role& role, int64_t now)
{
    GameWorld& world = session.world();
    GCWoodRetRobObjPacket list;
    const std::vector<Rival> rivals = robbable(world, role, now);
    for (size_t i = 0; i < rivals.size(); ++i) {
        Role target = rivals[i].role;
        startPeriod(target.m_adventure, now);
        cRobWoodData& record = list.m_targets[i];
        record.m_ownerName.set(target.m_name.view());
        record.m_owner = target.m_guid;
        record.m_level = target.m_adventure.m_treeLevel;
        record.m_values[0] = woodWon(world.tables, target);
        record.m_values[ROBBED_VALUE] = target.m_adventure.m_timesRobbed;
        record.m_values[ROB_LIMIT_VALUE] = ROBBED_AT_MOST_A_DAY;
        record.m_defenderIds = lineUpIds(target);
        record.m_prestige = target.m_level; // the row shows the owner's level here
    }
    list.m_robCount = static_cast<int32_t>(rivals.size());
    session.send(list);
}

void grow(GameSession& session, Role& role, int64_t now)
{
    AdventureState& state = role.m_adventure;
    const GameTables& tables = session.world().tables;
    if (state.m_treeGrowEnd != 0 || !tables.find<WoodTable>(state.m_treeLevel + 1))
        return session.refuse(ResultText::TREE_CANNOT_GROW);
    if (role.m_level < woodValue(tables, state.m_treeLevel, LEVEL_NEEDED))
        return session.refuse(ResultText::TREE_CANNOT_GROW);
    const int32_t cost = std::max(woodValue(tables, state.m_treeLevel, GROW_COST), 0);
    if (state.m_wood < cost)
        return session.refuse(ResultText::NOT_ENOUGH_WOOD);
    state.m_wood -= cost;
    state.m_treeGrowEnd = now + std::max(woodValue(tables, state.m_treeLevel, GROW_SECONDS), 1);
    if (!session.save())
        return;
    tellWood(session);
    tellTree(session, role, now);
}

/// Why the player may not rob now: a tree too small, or the rest after the last robbery; 0 when it may.
int32_t robRefusal(const AdventureState& state, int64_t now)
{
    if (state.m_treeLevel < ROB_TREE_LEVEL)
        return ResultText::TREE_TOO_LOW_TO_ROB;
    if (state.m_robCooldownEnd > now)
        return ResultText::ROB_RESTING;
    return 0;
}

/// Robs the tree of `target`: the fight, and after a win the wood taken, the robbed tree safe for a while and its
/// owner mailed a report that allows revenge. False when it was refused or not stored, having told the client so.
bool robRival(GameSession& session, Role& role, Rival& target, int64_t now)
{
    GameWorld& world = session.world();
    AdventureState& state = role.m_adventure;
    startPeriod(target.role.m_adventure, now);
    auto record = fightRoles(world, role, target.role);
    if (!record) {
        session.refuse(ResultText::LINE_UP_INVALID);
        return false;
    }
    const bool robbed = record->m_fight.m_result == 1;
    int32_t won = 0;
    state.m_robCooldownEnd = now + ROB_COOLDOWN_SECONDS;
    if (robbed) {
        won = woodWon(world.tables, target.role);
        state.m_wood += won;
        state.m_woodToday += won;
        AdventureState& theirs = target.role.m_adventure;
        ++theirs.m_timesRobbed;
        theirs.m_safeEnd = now + SAFE_SECONDS;
        theirs.m_wood = std::max(theirs.m_wood - won, 0);
        world.roles.save(target.userId, target.role);
    }
    if (!session.save())
        return false;
    // The arena's seeded rivals read no mail.
    if (robbed && !isArenaRival(target.userId)) {
        const std::lock_guard lock(world.social.lock);
        deliverMail(world, target.userId, robberyReport(role, won));
    }
    session.send(*record);
    GCWoodRobPrizePacket prize;
    prize.m_woodNum = won;
    session.send(prize);
    tellTree(session, role, now);
    tellWood(session);
    return true;
}

void rob(GameSession& session, Role& role, int32_t index, int64_t now)
{
    GameWorld& world = session.world();
    if (const int32_t refusal = robRefusal(role.m_adventure, now))
        return session.refuse(refusal);
    std::vector<Rival> rivals = robbable(world, role, now);
    if (index < 0 || static_cast<size_t>(index) >= rivals.size())
        return session.refuse(ResultText::NO_SUCH_RIVAL);
    Rival& target = rivals[static_cast<size_t>(index)];
    startPeriod(target.role.m_adventure, now);
    if (target.role.m_adventure.m_timesRobbed >= ROBBED_AT_MOST_A_DAY || target.role.m_adventure.m_safeEnd > now)
        return session.refuse(ResultText::NO_SUCH_RIVAL);
    robRival(session, role, target, now);
}

/// Robs the robber of an attack report in return, once a report: the robbery's own rules and answers, whatever
/// the robber's place or protection, and then the report allows no more revenge.
void revenge(GameSession& session, Role& role, int32_t mailIndex, int64_t now)
{
    GameWorld& world = session.world();
    X_GUID robber;
    {
        const std::lock_guard lock(world.social.lock);
        const Mail* report = revengeableReport(world, session.userId(), mailIndex);
        if (!report)
            return session.refuse(ResultText::NO_REVENGE);
        robber = X_GUID(report->m_attackerHigh, report->m_attackerLow);
    }
    if (const int32_t refusal = robRefusal(role.m_adventure, now))
        return session.refuse(refusal);
    const std::optional<std::string> robberUser = robber == role.m_guid ? std::nullopt : world.roles.userOf(robber);
    std::optional<Role> robberRole = robberUser ? world.roles.find(*robberUser) : std::nullopt;
    if (!robberRole)
        return session.refuse(ResultText::NO_REVENGE);
    Rival target{*robberUser, std::move(*robberRole)};
    if (!robRival(session, role, target, now))
        return;
    const std::lock_guard lock(world.social.lock);
    if (Mail* report = revengeableReport(world, session.userId(), mailIndex))
        spendRevenge(*report);
    tellMailbox(session, world.social.mailboxes[session.userId()]);
}

void askTree(GameSession& session, Role& role, CGWoodAskPacket& request)
{
    const int64_t now = secondsOf(session.world().now());
    bringUpToDate(session.world(), role.m_adventure, now);
    switch (request.m_optType) {
    case GROW: return grow(session, role, now);
    case ROB: return rob(session, role, request.m_robNum, now);
    case REVENGE: return revenge(session, role, request.m_mailIndex, now);
    case REFRESH: ++role.m_adventure.m_robListShift; [[fallthrough]];
    case LIST:
        if (!session.save())
            return;
        return tellRobList(session, role, now);
    default:
        if (!session.save())
            return;
        tellTree(session, role, now);
        return tellWood(session);
    }
}

/// The wood shop's goods are paid in wood at their table price, whatever the client says they cost.
void buyWithWood(GameSession& session, Role& role, CGBuyShopItemPacket& request)
{
    GameWorld& world = session.world();
    std::optional<ShopprestigeTable> offer;
    for (const ShopprestigeTable row : world.tables.rows<ShopprestigeTable>())
        if (row.itemId() == request.m_itemId && row.itemId() > 0)
            offer = row;
    if (!offer || request.m_itemCount < 1 || request.m_itemCount > Role::ITEM_CONTAINER_SIZE)
        return session.refuse(ResultText::NOT_SOLD_HERE);
    const int64_t cost = int64_t(std::max(offer->price(), 0)) * request.m_itemCount;
    AdventureState& state = role.m_adventure;
    bringUpToDate(world, state, secondsOf(world.now()));
    if (state.m_wood < cost)
        return session.refuse(ResultText::NOT_ENOUGH_WOOD);
    const auto changed = giveItem(world, role, request.m_itemId, request.m_itemCount);
    if (!changed)
        return session.refuse(ResultText::BAG_FULL);
    state.m_wood -= static_cast<int32_t>(cost);
    if (!session.save())
        return;
    for (const Role::Container container : *changed)
        tellItems(session, role, container);
    tellWood(session);
    tellTree(session, role, secondsOf(world.now()));
}

} // namespace

int32_t woodRobbedFrom(const GameTables& tables, const Role& target)
{
    return woodWon(tables, target);
}

void fileWarTrees(GameRequests& requests)
{
    requests.onPlayingWhen<CGWoodAskPacket>(
        [](const CGWoodAskPacket& request) { return request.m_optType >= ENTER && request.m_optType <= REVENGE; },
        askTree);
    requests.onPlayingWhen<CGBuyShopItemPacket>(
        [](const CGBuyShopItemPacket& request) { return request.m_shopId == WOOD_SHOP; }, buyWithWood);
}

} // namespace zelt::devserver
