#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace zelt {

class Achieve;

/// The rules the activity screens reckon from the model and the server's clock: amounts, hour stamps and
/// countdowns, award periods, key costs and the first-recharge award. Pure functions, so that each has a table of
/// cases.
namespace award_rules {

/// The first-recharge award, which the recharge screen shows and every list of its group leaves out.
inline constexpr int FIRST_RECHARGE = 1001;

/// An hour packed as YYYYMMDDHH.
int hourStamp(const std::tm& when);
/// Whole hours from stamp `from` to stamp `to`, truncated; 0 when `to` is not later.
long long hoursBetween(int from, int to);

/// Where a timed award's period stands at the stamp `now`: it has begun once its start hour is past, and runs
/// through its end hour.
enum class Period { NotStarted = 0, Running = 1, Ended = 2 };
Period periodAt(int start, int end, int now);

/// The seconds left until the end of the hour `target`, at `now`; 0 when less than an hour remains, as the
/// countdown reads it.
long long secondsLeft(int target, const std::tm& now);

/// The earliest start and the latest end among periods.
struct Span {
    int start = 0;
    int end = 0;
};
Span spanOf(const std::vector<Span>& periods);

/// An amount as a short text: the number, or thousands, tens of thousands or hundreds of millions with the unit
/// texts given; 0 and below read "0". Zeros that begin a unit text are read as digits of the number (a unit text
/// "0K" makes 15000 read "15K", not "1.50" and "0K").
std::string shortAmount(int amount, const std::string& thousands, const std::string& tenThousands,
                        const std::string& hundredMillions);

/// Jewels to pay for the keys missing for `needed` keys at `price` each.
int keyCost(int held, int needed, int price);

/// The first-recharge award among a group's members, found by its id wherever the order put it; null without.
const Achieve* firstRecharge(const std::vector<const Achieve*>& members);
/// The members without the first-recharge award.
std::vector<const Achieve*> withoutFirstRecharge(const std::vector<const Achieve*>& members);

} // namespace award_rules
} // namespace zelt
