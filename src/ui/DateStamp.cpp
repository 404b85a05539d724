#include "ui/DateStamp.h"

#include "services/UtilTools.h"

namespace zelt {

namespace {

constexpr unsigned LAST_DATE = 99991231;

/// yyyymmdd with a month and a day that a calendar has.
bool isDate(unsigned date)
{
    const unsigned month = date / 100 % 100;
    const unsigned day = date % 100;
    return date <= LAST_DATE && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

/// hhmmss of a clock.
bool isTime(unsigned time)
{
    return time / 10000 < 24 && time / 100 % 100 < 60 && time % 100 < 60;
}

} // namespace

std::string dateText(unsigned date)
{
    return isDate(date) ? UtilTools::getDatestr(date) : std::string();
}

std::string timeText(unsigned time)
{
    return isTime(time) ? UtilTools::getDateHourstr(time) : std::string();
}

std::string dateStamp(unsigned date, unsigned time)
{
    std::string clock = timeText(time);
    // Without its seconds.
    if (clock.size() >= 3)
        clock.resize(clock.size() - 3);
    const std::string day = dateText(date);
    return day.empty() || clock.empty() ? day + clock : day + " " + clock;
}

} // namespace zelt
