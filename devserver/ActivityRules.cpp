/*
 * Works out where awards and timed activities stand, from a role's record, the table rows and a
 * time passed in by the caller. calendarOf and hourStamp turn the clock into the values that
 * periods and opening hours are compared with; stateOf joins progress, target, period and earlier
 * claims into one status. The daily counts are only right after startDay has run for the current
 * day, so callers do that first. The functions save and send nothing.
 */
#include "devserver/ActivityRules.h"

#include "devserver/StageRules.h"

#include "base/Split.h"
#include "tables/rows/CopySceneGroup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <string>

namespace zelt::devserver::activity_rules {
namespace {

// The chapter id that chaptersCleared leaves out of its count.
constexpr int32_t ACTIVITY_CHAPTER = 1000;
/// The types whose target is 1, and those whose target is the other count, as the client reads them.
constexpr int TYPE_ONCE = 1;
constexpr int TYPE_ONCE_TOO = 2;
constexpr int TYPE_OTHER = 4;
constexpr int TYPE_OTHER_TOO = 7;
// In the order of tm_wday, which starts with Sunday at 0.
constexpr std::array<const char*, 7> WEEKDAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr int MINUTES_A_DAY = 24 * 60;

template <class List, class Value>
bool contains(const List& list, const Value& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

AchieveCounter counterOf(const AchieveTable& row)
{
    // A number outside the enumeration is harmless to the switches below: it has progress 0 and is
    // not daily.
    return static_cast<AchieveCounter>(row.counter());
}

} // namespace

std::tm calendarOf(std::chrono::system_clock::time_point now)
{
    // The shift is made before the split into UTC fields, so the host's time zone plays no part:
    // 20:00 UTC becomes 04:00 of the next day.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now + std::chrono::hours(GAME_HOURS_AHEAD_OF_UTC));
    std::tm when{};
    gmtime_r(&seconds, &when);
    return when;
}

int32_t hourStamp(const std::tm& when)
{
    // 14:30 on 9 March 2025 gives 2025030914. Stamps sort by time, and they fit 32 bits through
    // the year 2147.
    return (when.tm_year + 1900) * 1000000 + (when.tm_mon + 1) * 10000 + when.tm_mday * 100 + when.tm_hour;
}

void startDay(ActivityRecord& record, int32_t day)
{
    // Any other day number starts the counts again, not just a later one. Sign-in days, gem totals
    // and lasting claims are kept.
    if (record.m_day == day)
        return;
    record.m_day = day;
    record.m_cheeseEaten = 0;
    record.m_itemsBought = 0;
    record.m_boxesOpened = 0;
    record.m_claimedToday.clear();
}

void signIn(ActivityRecord& record, int32_t day)
{
    startDay(record, day);
    // Days need not be consecutive: signing in on days 5 and 7 counts 2, and a second call on day
    // 7 adds nothing.
    if (record.m_lastSignInDay == day)
        return;
    record.m_lastSignInDay = day;
    ++record.m_signInDays;
}

int targetOf(const AchieveTable& row)
{
    const int type = row.type();
    if (type == TYPE_ONCE || type == TYPE_ONCE_TOO)
        return 1;
    if (type == TYPE_OTHER || type == TYPE_OTHER_TOO)
        return row.otherTargetCount();
    return row.targetCount();
}

int chaptersCleared(const Role& role, const GameTables& tables)
{
    int cleared = 0;
    for (const CopySceneGroupTable chapter : tables.rows<CopySceneGroupTable>()) {
        const std::vector<int> stages = chapter.stages();
        if (chapter.id() == ACTIVITY_CHAPTER || stages.empty())
            continue;
        // The cast is there because the role is const here; the stage is only read. A stage
        // without a state counts as not passed.
        const StageState* last = const_cast<Role&>(role).stage(stages.back());
        if (last && last->m_status == StageRules::PASSED)
            ++cleared;
    }
    return cleared;
}

int progressOf(const AchieveTable& row, const Role& role, const GameTables& tables)
{
    const ActivityRecord& record = role.m_activity;
    switch (counterOf(row)) {
    case AchieveCounter::SignInDays: return record.m_signInDays;
    case AchieveCounter::Level: return role.m_level;
    case AchieveCounter::Chapters: return chaptersCleared(role, tables);
    case AchieveCounter::RechargedGems: return record.m_rechargedGems;
    case AchieveCounter::SpentGems: return record.m_spentGems;
    // One set bit per cheese eaten: the value 10 has two bits set and counts 2.
    case AchieveCounter::CheeseToday: return std::popcount(static_cast<uint32_t>(record.m_cheeseEaten));
    case AchieveCounter::BoughtToday: return record.m_itemsBought;
    case AchieveCounter::BoxesToday: return record.m_boxesOpened;
    // startDay moves m_day on, so the two differ until signIn has run for the new day.
    case AchieveCounter::SignedInToday: return record.m_lastSignInDay == record.m_day ? 1 : 0;
    case AchieveCounter::None:
    case AchieveCounter::GiftBag: break;
    }
    return 0;
}

// Decides which claim list a row uses. stateOf and markClaimed both ask here, so a claim is looked
// up where it was stored.
bool isDaily(const AchieveTable& row)
{
    switch (counterOf(row)) {
    case AchieveCounter::CheeseToday:
    case AchieveCounter::BoughtToday:
    case AchieveCounter::BoxesToday:
    case AchieveCounter::SignedInToday:
    case AchieveCounter::GiftBag: return true;
    default: return false;
    }
}

bool outsidePeriod(const AchieveTable& row, int32_t stamp)
{
    // As the client reads a period: it has begun once its start hour is past, and runs through its end hour.
    if (row.start() == 0 && row.end() == 0)
        return false;
    // With start 2025030910 and end 2025030912, hour 10 is still outside while 11 and 12 are
    // inside. A start of 0 with an end set is open until that end.
    return !(row.start() < stamp && stamp <= row.end());
}

AchieveData stateOf(const AchieveTable& row, const Role& role, const GameTables& tables, int32_t stamp)
{
    const ActivityRecord& record = role.m_activity;
    const int progress = progressOf(row, role, tables);
    AchieveData state{row.id(), NOT_REACHED, progress};
    const bool claimed =
        isDaily(row) ? contains(record.m_claimedToday, row.id()) : contains(record.m_claimed, row.id());
    // Claimed is tested first, so an award keeps that status after its period ends.
    if (claimed)
        state.m_status = CLAIMED;
    else if (counterOf(row) != AchieveCounter::GiftBag && !outsidePeriod(row, stamp) && progress >= targetOf(row))
        state.m_status = CLAIMABLE;
    return state;
}

void markClaimed(ActivityRecord& record, const AchieveTable& row)
{
    // Duplicates are not checked; the claim handlers refuse a CLAIMED row before they get here.
    if (isDaily(row))
        record.m_claimedToday.add(row.id());
    else
        record.m_claimed.add(row.id());
}

int giftBagLevel(int achieveId)
{
    // Id 45 gives level 5, and id 40 gives level 0.
    return achieveId % GIFT_BAG_LEVELS;
}

int32_t activityState(const HuoDongTable& row, const std::tm& when)
{
    const std::vector<std::string_view> days = splitText(row.weekday(), "|");
    const bool today = contains(days, std::string_view(WEEKDAYS[static_cast<size_t>(when.tm_wday)]));
    const std::vector<std::string_view> start = splitText(row.startTime(), "|");
    if (!today || start.size() < 2)
        return ACTIVITY_CLOSED;
    // Minutes since midnight: "18|30" gives 1110, and with 60 minutes the activity is open until
    // 1170, the closing minute excluded.
    const int opens = std::atoi(std::string(start[0]).c_str()) * 60 + std::atoi(std::string(start[1]).c_str());
    // Cut off at midnight: a start of 23:30 with 60 minutes closes at 1440, not 1470, so it never
    // runs into the next weekday.
    const int closes = std::min(opens + row.minutes(), MINUTES_A_DAY);
    const int now = when.tm_hour * 60 + when.tm_min;
    return now < opens ? ACTIVITY_CLOSED : now < closes ? ACTIVITY_OPEN : ACTIVITY_PASSED;
}

} // namespace zelt::devserver::activity_rules
