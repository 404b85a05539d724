/*
 * Combines the state and count the server reports for each timed activity with the texts, times
 * and requirements in its tables, and runs the shake countdown. An activity stores just its id,
 * state and count; the rest is looked up on each call, and the id range decides which table is
 * asked. HuoDongData owns the activities and forwards server updates to them by id. For the shake,
 * resetShakeTime fills the clock, setShakeTimeRunning starts it, Tick drains it, and onShake
 * counts while it is armed and time is left.
 */
#include "model/HuoDongData.h"

#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "services/DataBaseSystem.h"
#include "services/SdkHandler.h"
#include "services/SystemTimer.h"
#include "services/UtilTools.h"
#include "tables/rows/CopyScene.h"
#include "tables/rows/CopySceneHuoDong.h"
#include "tables/rows/EatCheeseHuoDong.h"
#include "tables/rows/HuoDong.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MS_PER_SECOND = 1000;
/// "hh:mm" of a longer time text.
constexpr size_t CLOCK_LENGTH = 5;
/// Stage activities are done after this many times.
constexpr int STAGE_ACTIVITY_LIMIT = 3;

bool isCheese(int id)
{
    return id >= 1 && id <= 3;
}
bool isStage(int id)
{
    return id >= 4 && id <= 12;
}

int shakeSeconds()
{
    return GameHelper::getConfigValue(CONFIG_SHAKE_INTERVAL);
}

} // namespace

// Ids 10 to 12 have no kind here, yet isStage accepts them, so the limit of three and the stage
// lookups still apply to them.
HuoDong::Kind HuoDong::GetType() const
{
    if (isCheese(m_id))
        return KIND_CHEESE;
    if (m_id >= 4 && m_id <= 6)
        return KIND_STAGE_A;
    if (m_id >= 7 && m_id <= 9)
        return KIND_STAGE_B;
    if (m_id == 13)
        return KIND_SHAKE;
    return KIND_NONE;
}

// The server's numbers and the shown ones agree only up to 2: 3 is shown as STATE_OTHER, because
// STATE_DONE takes the value 3. An open activity turns to done by its count, a cheese one at 1 and
// a stage one at 3.
HuoDong::State HuoDong::getState() const
{
    switch (m_serverState) {
    case 0: return STATE_CLOSED;
    case 1: {
        const bool limitReached = (isCheese(m_id) && m_count > 0) || (isStage(m_id) && m_count >= STAGE_ACTIVITY_LIMIT);
        return limitReached ? STATE_DONE : STATE_OPEN;
    }
    case 2: return STATE_PASSED;
    case 3: return STATE_OTHER;
    default: return STATE_NONE;
    }
}

std::string HuoDong::getName() const
{
    const auto row = findRow<HuoDongTable>(m_id);
    return row ? std::string(row->name()) : "";
}

std::string HuoDong::getWeek() const
{
    const auto row = findRow<HuoDongTable>(m_id);
    return row ? std::string(row->weekday()) : "";
}

int HuoDong::getcontinueTime() const
{
    const auto row = findRow<HuoDongTable>(m_id);
    return row ? row->minutes() : 0;
}

// A start of "12|30|00" is joined to "12:30:00" and cut to "12:30". The cut counts characters, so
// the table has to write hours and minutes with two digits.
std::string HuoDong::getTime() const
{
    const auto row = findRow<HuoDongTable>(m_id);
    if (!row)
        return "";
    std::vector<std::string> pieces;
    UtilTools::ConvertStringToVector(row->startTime(), pieces, "|");
    std::string joined;
    for (size_t index = 0; index < pieces.size(); ++index)
        joined += (index ? ":" : "") + pieces[index];
    return joined.substr(0, CLOCK_LENGTH);
}

// A start of 12|30|00 lasting 90 minutes adds up to 45000 + 5400 = 50400 seconds, which is 14:00.
std::string HuoDong::getEndTime() const
{
    const auto row = findRow<HuoDongTable>(m_id);
    if (!row)
        return "";
    std::vector<int> start;
    UtilTools::ConvertStringToIntVector(row->startTime(), start, "|");
    start.resize(3, 0); // a start of fewer pieces begins on the hour or minute
    const int64_t seconds = int64_t{start[0]} * SECONDS_PER_HOUR + int64_t{start[1]} * SECONDS_PER_MINUTE + start[2] +
                            int64_t{row->minutes()} * SECONDS_PER_MINUTE;
    // The sum stays in 64 bits until it is clamped, so a negative or oversized table value cannot
    // wrap when it becomes unsigned.
    const auto ms = static_cast<unsigned>(std::clamp<int64_t>(seconds * MS_PER_SECOND, 0, UINT32_MAX));
    return UtilTools::ConvertMillisecondToTimeString(ms).substr(0, CLOCK_LENGTH);
}

// Reads the end back from its text, which has already lost its seconds, so the comparison is with
// the full minute. For an end of 14:00 the result is false at 14:00:00 and true from 14:00:01.
// Without a table row or a timer it is false.
bool HuoDong::isUnderway() const
{
    const std::string end = getEndTime();
    if (end.empty())
        return false;
    std::vector<int> pieces;
    UtilTools::ConvertStringToIntVector(end, pieces, ":");
    int64_t endSeconds = 0;
    const int64_t units[] = {SECONDS_PER_HOUR, SECONDS_PER_MINUTE, 1};
    for (size_t index = 0; index < pieces.size() && index < 3; ++index)
        endSeconds += int64_t{pieces[index]} * units[index];
    const SystemTimer* timer = SystemTimer::GetSingleton();
    if (!timer)
        return false;
    const std::tm now = timer->GetServerDate();
    const int64_t nowSeconds = int64_t{now.tm_hour} * SECONDS_PER_HOUR + now.tm_min * SECONDS_PER_MINUTE + now.tm_sec;
    return nowSeconds > endSeconds;
}

int HuoDong::getLevelNeed() const
{
    if (isCheese(m_id)) {
        const auto row = findRow<EatCheeseHuoDongTable>(m_id);
        return row ? row->levelNeeded() : 0;
    }
    if (isStage(m_id)) {
        const auto row = findRow<CopySceneHuoDongTable>(m_id);
        return row ? row->levelNeeded() : 0;
    }
    return 0;
}

int HuoDong::getAddAction() const
{
    const auto row = isCheese(m_id) ? findRow<EatCheeseHuoDongTable>(m_id) : std::nullopt;
    return row ? row->actionPoints() : 0;
}

// The -1 tells getCopySceneNeedAction to skip the stage lookup and report a cost of 0.
int HuoDong::getCopySceneId() const
{
    const auto row = isStage(m_id) ? findRow<CopySceneHuoDongTable>(m_id) : std::nullopt;
    return row ? row->stageId() : -1;
}

int HuoDong::getCopySceneNeedAction() const
{
    const int stageId = getCopySceneId();
    const auto stage = stageId == -1 ? std::nullopt : findRow<CopySceneTable>(stageId);
    return stage ? stage->actionCost() : 0;
}

// Leaves the clock full but stopped; it runs only after setShakeTimeRunning(true).
void HuoDongData::Initial()
{
    m_activities.clear();
    resetShakeTime();
    m_countingDown = false;
    m_shakeCount = 0;
    m_ready = 0;
}

void HuoDongData::Tick(unsigned elapsedMs)
{
    if (!m_countingDown)
        return;
    // Both sides are widened first, as mixing int with unsigned would turn a negative remainder
    // into a huge positive one. With 500 ms left and 700 elapsed the result is -200, which ends
    // the countdown at 0.
    const int64_t left = int64_t{m_shakeTime} - int64_t{elapsedMs};
    if (left > 0) {
        m_shakeTime = static_cast<int>(left);
        return;
    }
    m_shakeTime = 0;
    m_countingDown = false;
}

// Appends without looking for the id, so listing the same activity twice keeps two entries. Clear
// the list before filling it again.
void HuoDongData::setHuoDong(int id, int state, int count)
{
    m_activities.push_back(std::make_unique<HuoDong>(id, state, count));
}

// An id that was not listed is ignored, and no entry is created for it.
void HuoDongData::setHuoDongState(int id, int state, int count)
{
    for (const auto& activity : m_activities)
        if (activity->getId() == id)
            activity->setState(state, count);
}

// The limit of 2147483 seconds keeps the product in milliseconds within an int. Whether the clock
// is running is left as it was.
void HuoDongData::resetShakeTime()
{
    const int seconds = shakeSeconds();
    m_shakeTime = seconds < 0 ? 0 : std::min(seconds, INT32_MAX / MS_PER_SECOND) * MS_PER_SECOND;
}

void HuoDongData::ShakeReady(int ready)
{
    m_ready = ready;
    if (ready)
        SdkHandler::shakeBegin();
}

// Asks for time left, not for a running clock, so shakes also count while the countdown is paused.
void HuoDongData::onShake()
{
    if (m_ready && m_shakeTime > 0)
        ++m_shakeCount;
}

// Tests the raw server state of the first shake activity; its count plays no part.
bool HuoDongData::getShakeHuoDongEnable() const
{
    const auto shake = std::ranges::find_if(
        m_activities, [](const auto& activity) { return activity->GetType() == HuoDong::KIND_SHAKE; });
    return shake != m_activities.end() && (*shake)->getServerState() == HuoDong::SERVER_OPEN;
}

// Missing player data or no goddess hero allows the shake. Empty places in the line-up are null
// and are passed over.
bool HuoDongData::canShake() const
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    const PlayerData* player = self ? self->playerData() : nullptr;
    if (!player || player->GetGoddessHeroGuid() == NO_GUID)
        return true;
    const auto* fighters = player->GetFightHero();
    return std::ranges::none_of(*fighters, [player](const ObjectHero* hero) {
        return hero && hero->GetGuid() == player->GetGoddessHeroGuid();
    });
}

} // namespace zelt
