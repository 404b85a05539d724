/*
 * Works out the adventure screens' refill countdown, cool-down text and badge from plain numbers,
 * keeping no state between calls.
 */
#include "model/AdventureRules.h"

#include "services/UtilTools.h"

namespace zelt::adventure {
namespace {

constexpr int SECONDS_AN_HOUR = 3600;
constexpr int REFILLS[] = {12, 18, 24};
/// "HH:" of a time text.
constexpr size_t HOURS_PART = 3;

} // namespace

int secondsToNextRefill(int hour, int minute, int second)
{
    // At 13:30:00 this is 48600. The refill at 12 (43200) has passed, so the one at 18 (64800)
    // gives 16200 seconds.
    const int now = hour * SECONDS_AN_HOUR + minute * 60 + second;
    for (const int refill : REFILLS)
        if (refill * SECONDS_AN_HOUR > now)
            return refill * SECONDS_AN_HOUR - now;
    return 0;
}

std::string robCooldownText(unsigned milliseconds)
{
    std::string text = UtilTools::ConvertMillisecondToTimeString(milliseconds);
    // A text no longer than the hours part is left whole.
    if (milliseconds / 1000 < SECONDS_AN_HOUR && text.size() > HOURS_PART)
        text.erase(0, HOURS_PART);
    return text;
}

bool warTreeBadge(int plundersLeft, int robCooldownMs, int playerLevel, int treeLevel)
{
    return (plundersLeft > 0 && robCooldownMs <= 0) || playerLevel > treeLevel;
}

} // namespace zelt::adventure
