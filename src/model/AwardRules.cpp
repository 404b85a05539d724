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

/// Moves the decimal point of a plain number `places` to the right, filling with zeros; the decimals that then
/// read zero are dropped, so that a number whole in the new place reads whole.
std::string shiftPoint(const std::string& number, size_t places)
{
    const size_t point = number.find('.');
    std::string whole = number.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : number.substr(point + 1);
    if (decimals.size() < places)
        decimals.append(places - decimals.size(), '0');
    whole += decimals.substr(0, places);
    decimals.erase(0, places);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    if (decimals.find_first_not_of('0') == std::string::npos)
        return whole;
    return whole + "." + decimals;
}

/// The quotient of `amount` by `unit`, whole or with two decimals, then the unit's text. A unit text may begin
/// with zeros that belong to the number, as where a language has no word of its own for the unit ("0K" after
/// tens of thousands): they move the quotient's point instead of standing after its decimals.
std::string unitText(int amount, int unit, const std::string& suffix)
{
    const std::string quotient =
        amount % unit == 0
            ? std::to_string(amount / unit)
            : formatText("%.2f", static_cast<double>(static_cast<float>(amount) / static_cast<float>(unit)));
    const size_t zeros = std::min(suffix.find_first_not_of('0'), suffix.size());
    if (zeros == 0)
        return quotient + suffix;
    return shiftPoint(quotient, zeros) + suffix.substr(zeros);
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
