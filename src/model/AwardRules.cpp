#include "model/AwardRules.h"

#include "model/AchievementData.h"

#include "base/Format.h"

#include <algorithm>
#include <cmath>

namespace zelt::award_rules {
namespace {

constexpr int SECONDS_AN_HOUR = 3600;

std::time_t timeOfStamp(int stamp)
{
    std::tm when{};
    when.tm_year = stamp / 1000000 - 1900;
    when.tm_mon = stamp / 10000 % 100 - 1;
    when.tm_mday = stamp / 100 % 100;
    when.tm_hour = stamp % 100;
    return timegm(&when);
}

std::string unitText(int amount, int unit, const std::string& suffix)
{
    if (amount % unit == 0)
        return std::to_string(amount / unit) + suffix;
    return formatText("%.2f", static_cast<double>(static_cast<float>(amount) / static_cast<float>(unit))) + suffix;
}

} // namespace

int hourStamp(const std::tm& when)
{
    return (when.tm_year + 1900) * 1000000 + (when.tm_mon + 1) * 10000 + when.tm_mday * 100 + when.tm_hour;
}

long long hoursBetween(int from, int to)
{
    const auto seconds = static_cast<long long>(std::difftime(timeOfStamp(to), timeOfStamp(from)));
    return seconds > 0 ? seconds / SECONDS_AN_HOUR : 0;
}

Period periodAt(int start, int end, int now)
{
    if (start >= now)
        return Period::NotStarted;
    return end < now ? Period::Ended : Period::Running;
}

long long secondsLeft(int target, const std::tm& now)
{
    const long long hours = hoursBetween(hourStamp(now), target);
    if (hours < 1)
        return 0;
    return hours * SECONDS_AN_HOUR - (now.tm_min * 60 + now.tm_sec);
}

Span spanOf(const std::vector<Span>& periods)
{
    Span span;
    for (const Span& period : periods) {
        if (span.start == 0 || period.start < span.start)
            span.start = period.start;
        if (span.end == 0 || period.end > span.end)
            span.end = period.end;
    }
    return span;
}

std::string shortAmount(int amount, const std::string& thousands, const std::string& tenThousands,
                        const std::string& hundredMillions)
{
    if (amount <= 0)
        return "0";
    if (amount < 1000)
        return std::to_string(amount);
    if (amount < 10000)
        return unitText(amount, 1000, thousands);
    if (amount < 100000000)
        return unitText(amount, 10000, tenThousands);
    return unitText(amount, 100000000, hundredMillions);
}

int keyCost(int held, int needed, int price)
{
    return std::max(0, needed - std::max(0, held)) * price;
}

const Achieve* firstRecharge(const std::vector<const Achieve*>& members)
{
    const auto found = std::find_if(members.begin(), members.end(),
                                    [](const Achieve* a) { return a && a->getId() == FIRST_RECHARGE; });
    return found == members.end() ? nullptr : *found;
}

std::vector<const Achieve*> withoutFirstRecharge(const std::vector<const Achieve*>& members)
{
    std::vector<const Achieve*> rest;
    std::copy_if(members.begin(), members.end(), std::back_inserter(rest),
                 [](const Achieve* a) { return a && a->getId() != FIRST_RECHARGE; });
    return rest;
}

} // namespace zelt::award_rules
