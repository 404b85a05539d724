#pragma once

#include "devserver/ActivityRecord.h"
#include "devserver/GameTables.h"
#include "devserver/Role.h"

#include "protocol/packets/Activity.h"
#include "tables/rows/Achieve.h"
#include "tables/rows/HuoDong.h"

#include <chrono>
#include <ctime>

namespace zelt::devserver {

/// What an achievement's row counts towards its target (its counter column).
enum class AchieveCounter : int {
    None = 0,
    SignInDays = 1,
    Level = 2,
    Chapters = 3,
    RechargedGems = 4,
    SpentGems = 5,
    CheeseToday = 6,
    BoughtToday = 7,
    BoxesToday = 8,
    SignedInToday = 9,
    /// A gift bag, bought for jewels once a day: never reached, only bought.
    GiftBag = 10,
};

/// The rules of the activities, the achievements and their awards. They change only the role; telling the client
/// is the caller's.
namespace activity_rules {

inline constexpr int32_t NOT_REACHED = 0;
inline constexpr int32_t CLAIMABLE = 1;
inline constexpr int32_t CLAIMED = 2;
/// The first chapter of the campaign; the chapters follow it.
inline constexpr int32_t FIRST_CHAPTER = 1001;
/// A gift bag needs the VIP level of its id's remainder by this.
inline constexpr int GIFT_BAG_LEVELS = 20;
/// The server states of a timed activity.
inline constexpr int32_t ACTIVITY_CLOSED = 0;
inline constexpr int32_t ACTIVITY_OPEN = 1;
inline constexpr int32_t ACTIVITY_PASSED = 2;

/// The game keeps its calendar eight hours ahead of UTC: the client shows the server's time so, and the feasts'
/// hours and the award periods are the hours it shows.
inline constexpr int GAME_HOURS_AHEAD_OF_UTC = 8;

/// The game's calendar time at `now`.
std::tm calendarOf(std::chrono::system_clock::time_point now);
/// The hour stamp YYYYMMDDHH of a calendar time.
int32_t hourStamp(const std::tm& when);

/// At the first request of a new day, the day's counts and daily claims start again.
void startDay(ActivityRecord& record, int32_t day);
/// Counts the day as a day signed in, once.
void signIn(ActivityRecord& record, int32_t day);

/// The count the client shows against the row's target, as the client reckons it from the row's type.
int targetOf(const AchieveTable& row);
/// What the row's counter stands at for the role.
int progressOf(const AchieveTable& row, const Role& role, const GameTables& tables);
/// The campaign chapters whose last stage the role has passed.
int chaptersCleared(const Role& role, const GameTables& tables);
bool isDaily(const AchieveTable& row);
/// True when the row has a period and `stamp` lies outside it: an award not yet open or over.
bool outsidePeriod(const AchieveTable& row, int32_t stamp);
/// The row's state as the achievement list reports it: claimed, reached and claimable, or neither.
AchieveData stateOf(const AchieveTable& row, const Role& role, const GameTables& tables, int32_t stamp);
void markClaimed(ActivityRecord& record, const AchieveTable& row);

/// The gift bag's VIP level.
int giftBagLevel(int achieveId);

/// Where a timed activity stands at `when`: open, not yet open today (closed), or over for today (passed).
int32_t activityState(const HuoDongTable& row, const std::tm& when);

} // namespace activity_rules
} // namespace zelt::devserver

namespace zelt::devserver::ResultText {
// The refusals of the activities and the store (ids of the language table).
inline constexpr int32_t AWARD_NOT_REACHED = 2141;
inline constexpr int32_t AWARD_CLAIMED = 1104;
inline constexpr int32_t GIFT_BAG_BOUGHT_TODAY = 2143;
inline constexpr int32_t VIP_TOO_LOW = 928;
inline constexpr int32_t FEAST_CLOSED = 2144;
inline constexpr int32_t FEAST_EATEN = 2145;
inline constexpr int32_t NOT_SOLD_HERE = 2146;
inline constexpr int32_t AWARD_PERIOD_OVER = 2147;
inline constexpr int32_t NO_SUCH_OFFER = 2148;
} // namespace zelt::devserver::ResultText
