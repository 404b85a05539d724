/*
 * Checks what a role may do with a campaign stage and applies the outcome to that role in memory.
 * A fight runs mayFight, enter and then win; a sweep runs maySweep and then sweep. The two checks
 * change nothing and return 0 or a refusal text, and the paying methods do not test the purse
 * again, so the order matters. Both win and sweep pass through rewards for gold, experience and
 * drops, but only win raises stars and opens further stages.
 */
#include "devserver/StageRules.h"

#include "devserver/ResultText.h"
#include "devserver/Tutorial.h"

#include "base/Split.h"

#include "tables/rows/CopyScene.h"
#include "tables/rows/CopySceneGroup.h"
#include "tables/rows/DropBox.h"
#include "tables/rows/HumanLevel.h"
#include "tables/rows/Monster.h"
#include "tables/rows/VIP.h"

#include <algorithm>
#include <charconv>

namespace zelt::devserver {
namespace {

// A stage won in this chapter opens nothing, and openAfter passes over the chapter when it looks
// for the next one.
constexpr int32_t ACTIVITY_CHAPTER = 1000;
// Counts are stored as uint8_t, so a larger stack would wrap around.
constexpr int MAX_STACK = 255;

// A null state means the role has no entry for the stage, which counts as locked.
bool isOpen(const StageState* state)
{
    return state && (state->m_status == StageRules::OPEN || state->m_status == StageRules::PASSED);
}

/// Puts `count` of an item into the role's bag: on a stack of the same item when there is one with room, else in a
/// free place; false when the bag is full.
bool addItem(Role& role, int32_t tableId, int count, const StageRules::NewGuid& newGuid)
{
    // Integer division by the divisor leaves the item's class, which decides the container.
    // Equipment is not stacked, so it skips the search below.
    const bool equipment = tableId / ItemData::CLASS_DIVISOR == ItemData::Equipment;
    Role::Items& items = role.items(equipment ? Role::Equipment : Role::CommonItems);
    if (!equipment)
        for (size_t i = 0; i < items.size(); ++i) {
            PlacedItem placed = items[i];
            // The sum is made as int before it is narrowed: 250 held plus 5 fits exactly, while
            // 250 plus 6 moves on to the next stack. A count is not split between two stacks.
            if (placed.m_item.m_tableId != tableId || placed.m_item.m_count + count > MAX_STACK)
                continue;
            placed.m_item.m_count = static_cast<uint8_t>(placed.m_item.m_count + count);
            // The entry was changed in a copy, so the list is built again in the same order with
            // that copy in place of the old entry.
            Role::Items rebuilt;
            for (size_t j = 0; j < items.size(); ++j)
                rebuilt.add(j == i ? placed : items[j]);
            items = std::move(rebuilt);
            return true;
        }
    const int16_t position = Role::freePosition(items);
    const X_GUID guid = newGuid();
    // A negative position means there is no free place. An invalid identifier also refuses the
    // item, and the bag is still untouched here.
    if (position < 0 || !guid.IsValid())
        return false;
    PlacedItem placed;
    placed.m_pos = position;
    placed.m_item.m_tableId = tableId;
    placed.m_item.m_guid = guid;
    // A piece of equipment carries the count 0, whatever was asked for.
    placed.m_item.m_count = static_cast<uint8_t>(equipment ? 0 : count);
    return items.add(placed);
}

} // namespace

// A negative number counts as no loss, and no win gives fewer than three stars.
uint8_t starsFor(int fallen)
{
    return fallen <= 0 ? StageRules::FULL_STARS : fallen == 1 ? 4 : 3;
}

int32_t StageRules::dayOf(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    // Rounds down to whole days counted from midnight UTC: second 86399 is still day 0 and second
    // 86400 is day 1.
    return static_cast<int32_t>(floor<days>(now.time_since_epoch()).count());
}

int32_t StageRules::freeSweepsOf(const GameTables& tables, int vipLevel)
{
    const auto row = tables.find<VIPTable>(vipLevel);
    if (!row)
        return 0;
    // The two columns run in parallel: the privilege at index i has its value in the i-th piece
    // between the bars. The shorter of the two ends the search.
    const std::vector<int> privileges = row->privilegeTexts();
    const std::vector<std::string_view> values = splitText(row->privilegeValues(), "|");
    for (size_t i = 0; i < privileges.size() && i < values.size(); ++i)
        if (privileges[i] == FREE_SWEEPS_PRIVILEGE) {
            int32_t sweeps = 0;
            // Text that is not a number leaves the 0 set above, and a negative number is raised to
            // 0.
            std::from_chars(values[i].data(), values[i].data() + values[i].size(), sweeps);
            return std::max(sweeps, 0);
        }
    return 0;
}

void StageRules::startDay(const GameTables& tables, Role& role, int32_t day)
{
    // Calling this again on the same day must change nothing, or spent sweeps and challenges would
    // come back. A different day, even an earlier one, counts as new.
    if (role.m_stageDay == day)
        return;
    role.m_stageDay = day;
    role.m_freeSweeps = freeSweepsOf(tables, role.m_vipLevel);
    // Only the challenge counts are cleared; stars and status are copied over unchanged.
    BoundedList<StageState, Role::MAX_STAGES> fresh;
    for (StageState state : role.m_stages) {
        state.m_challengeCount = 0;
        fresh.add(state);
    }
    role.m_stages = std::move(fresh);
}

// Searches in table order, so the first chapter that lists the stage wins.
int32_t StageRules::chapterOf(int32_t stageId) const
{
    for (const CopySceneGroupTable chapter : m_tables.rows<CopySceneGroupTable>()) {
        const std::vector<int> stages = chapter.stages();
        if (std::find(stages.begin(), stages.end(), stageId) != stages.end())
            return chapter.id();
    }
    return -1;
}

int32_t StageRules::mayFight(const Role& role, int32_t stageId) const
{
    const auto stage = m_tables.find<CopySceneTable>(stageId);
    // The cast serves the lookup only; nothing is written through the pointer here.
    Role& self = const_cast<Role&>(role);
    const StageState* state = self.stage(stageId);
    if (!stage || !isOpen(state))
        return ResultText::STAGE_LOCKED;
    // With a maximum of 3 and a count of 3, the refresh cost decides: 0 or less means the stage
    // cannot be refreshed, and a positive cost must be covered by the role's gold.
    if (state->m_challengeCount >= stage->maxChallenges()) {
        // The day's challenges are spent: the player has agreed to pay for a refresh.
        if (stage->refreshCost() <= 0)
            return ResultText::NO_CHALLENGES_LEFT;
        if (role.m_gold < stage->refreshCost())
            return ResultText::NOT_ENOUGH_GOLD;
    }
    if (role.m_actionPoint < stage->actionCost())
        return ResultText::NOT_ENOUGH_ACTION_POINTS;
    return 0;
}

void StageRules::enter(Role& role, int32_t stageId) const
{
    const auto stage = m_tables.find<CopySceneTable>(stageId);
    StageState* state = role.stage(stageId);
    if (!stage || !state)
        return;
    // The same test as in mayFight, so gold is taken just when that check asked for it. That check
    // also turned away costs of 0 or less, so the subtraction cannot add gold. The count goes to 0
    // here and to 1 below.
    if (state->m_challengeCount >= stage->maxChallenges()) {
        role.m_gold -= stage->refreshCost();
        state->m_challengeCount = 0;
    }
    // A negative cost in the table counts as 0, so entering never hands out action points.
    role.m_actionPoint -= std::max(stage->actionCost(), 0);
    state->m_challengeCount = static_cast<uint8_t>(state->m_challengeCount + 1);
}

StageRules::Reward StageRules::win(Role& role, int32_t stageId, int fallen, const Random& random,
                                   const NewGuid& newGuid) const
{
    // Gold, experience and drops do not depend on the role's entry for the stage; stars and the
    // next stage do.
    Reward reward = rewards(role, stageId, random, newGuid);
    StageState* state = role.stage(stageId);
    if (!state)
        return reward;
    // The best result stands: after five stars, a win with three still stores and reports five.
    reward.stars = std::max(state->m_star, starsFor(fallen));
    state->m_star = reward.stars;
    state->m_status = PASSED;
    // This may add to the role's stage list, so the work on the entry that state points to is
    // finished first.
    openAfter(role, stageId, reward);
    return reward;
}

int32_t StageRules::maySweep(const Role& role, int32_t stageId) const
{
    const auto stage = m_tables.find<CopySceneTable>(stageId);
    const StageState* state = const_cast<Role&>(role).stage(stageId);
    if (!stage || !isOpen(state))
        return ResultText::STAGE_LOCKED;
    // A sweep needs a win with full stars and a VIP level above 0.
    if (state->m_star < FULL_STARS || role.m_vipLevel <= 0)
        return ResultText::SWEEP_NOT_ALLOWED;
    // Unlike a fight, a sweep offers no paid refresh: spent challenges end it here.
    if (state->m_challengeCount >= stage->maxChallenges())
        return ResultText::NO_CHALLENGES_LEFT;
    if (role.m_actionPoint < stage->actionCost())
        return ResultText::NOT_ENOUGH_ACTION_POINTS;
    if (role.m_freeSweeps <= 0 && role.m_gold < SWEEP_GOLD)
        return ResultText::NOT_ENOUGH_GOLD;
    return 0;
}

StageRules::Reward StageRules::sweep(Role& role, int32_t stageId, const Random& random, const NewGuid& newGuid) const
{
    const auto stage = m_tables.find<CopySceneTable>(stageId);
    StageState* state = role.stage(stageId);
    if (!stage || !state)
        return {};
    // Free sweeps go first, and gold is taken only when none are left. maySweep made sure that one
    // of the two is there.
    if (role.m_freeSweeps > 0)
        --role.m_freeSweeps;
    else
        role.m_gold -= SWEEP_GOLD;
    role.m_actionPoint -= std::max(stage->actionCost(), 0);
    state->m_challengeCount = static_cast<uint8_t>(state->m_challengeCount + 1);
    Reward reward = rewards(role, stageId, random, newGuid);
    // A sweep reports the stars already earned; it changes neither them nor the status.
    reward.stars = state->m_star;
    return reward;
}

StageRules::Reward StageRules::rewards(Role& role, int32_t stageId, const Random& random, const NewGuid& newGuid) const
{
    Reward reward;
    const auto stage = m_tables.find<CopySceneTable>(stageId);
    if (!stage)
        return reward;
    reward.gold = std::max(stage->money(), 0);
    reward.exp = std::max(stage->exp(), 0);
    role.m_gold += reward.gold;
    reward.levelUp = gainExp(role, reward.exp);
    // Drops are reached from the stage through its monster to that monster's drop box. If either
    // row is missing, the gold and experience already given stay.
    const auto monster = m_tables.find<MonsterTable>(stage->monster());
    const auto drops = monster ? m_tables.find<DropBoxTable>(monster->dropBox()) : std::nullopt;
    if (!drops)
        return reward;
    // Each item is rolled for on its own: a chance of 30 wins on 1 to 30 out of 100, and a chance
    // of 0 never wins. addItem comes last because it changes the bag, and an item that finds no
    // room is not listed in the reward.
    for (const int item : drops->itemIds())
        if (random(1, PERCENT) <= drops->chance() && !tutorialWithholds(m_tables, role, item) &&
            addItem(role, item, 1, newGuid))
            reward.items.push_back({item, 1});
    return reward;
}

// m_exp holds the progress within the current level, not a lifetime total. If two levels need 100
// and 150, a gain of 260 from zero passes both and leaves 10. The loop also stops at the last
// level in the table, where experience goes on adding up, and at a level whose need is not
// positive, which would otherwise be passed for nothing.
bool StageRules::gainExp(Role& role, int32_t exp) const
{
    role.m_exp += exp;
    bool gained = false;
    for (auto level = m_tables.find<HumanLevelTable>(role.m_level);
         level && level->exp() > 0 && role.m_exp >= level->exp() && m_tables.find<HumanLevelTable>(role.m_level + 1);
         level = m_tables.find<HumanLevelTable>(role.m_level)) {
        role.m_exp -= level->exp();
        ++role.m_level;
        gained = true;
    }
    // A new level fills the action points up to what it holds.
    if (const auto reached = m_tables.find<HumanLevelTable>(role.m_level); gained && reached)
        role.m_actionPoint = std::max(role.m_actionPoint, reached->maxActionPoints());
    return gained;
}

/// The next stage of the chapter opens; after a chapter's last stage, the first of the next chapter, which becomes
/// the role's furthest. The timed trials stand apart and open nothing.
void StageRules::openAfter(Role& role, int32_t stageId, Reward& reward) const
{
    const auto open = [&](int32_t chapter, int32_t stage) {
        // A stage the role already has is left alone, so winning an earlier stage again neither
        // resets its successor nor reports it as opened.
        if (role.stage(stage))
            return;
        role.m_stages.add({stage, OPEN, 0, 0});
        reward.opened.emplace_back(chapter, stage);
    };
    const auto chapters = m_tables.rows<CopySceneGroupTable>();
    for (auto chapter = chapters.begin(); chapter != chapters.end(); ++chapter) {
        const std::vector<int> stages = (*chapter).stages();
        const auto at = std::find(stages.begin(), stages.end(), stageId);
        if (at == stages.end())
            continue;
        if ((*chapter).id() == ACTIVITY_CHAPTER)
            return;
        // In a chapter of stages 11, 12 and 13, winning 12 opens 13, while winning 13 goes on to
        // the search below.
        if (at + 1 != stages.end())
            return open((*chapter).id(), *(at + 1));
        // The next chapter is the next one in table order, not the next id; empty chapters are
        // skipped because they have no first stage.
        for (auto next = chapter; ++next != chapters.end();) {
            if ((*next).id() == ACTIVITY_CHAPTER || (*next).stages().empty())
                continue;
            open((*next).id(), (*next).stages().front());
            if (role.m_maxChapter != (*next).id()) {
                role.m_maxChapter = (*next).id();
                reward.chapterOpened = true;
            }
            return;
        }
        return;
    }
}

} // namespace zelt::devserver
