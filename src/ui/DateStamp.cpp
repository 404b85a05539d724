#include "ui/DateStamp.h"

#include "services/UtilTools.h"

namespace zelt {

std::string dateText(unsigned date)
{
    return UtilTools::getDatestr(date);
}

std::string timeText(unsigned time)
{
    return UtilTools::getDateHourstr(time);
}

std::string dateStamp(unsigned date, unsigned time)
{
    std::string clock = timeText(time);
    // Without its seconds.
    if (clock.size() >= 3)
        clock.resize(clock.size() - 3);
    return dateText(date) + " " + clock;
}

} // namespace zelt
