#pragma once

#include <string>

namespace zelt {

/// Dates and times as the server numbers them, yyyymmdd and hhmmss, shown as "2026/12/29" and "10:05:00". A number
/// that is no date or no time of a clock shows as nothing.
std::string dateText(unsigned date);
std::string timeText(unsigned time);
/// The date and the time to the minute: "2026/12/29 10:05".
std::string dateStamp(unsigned date, unsigned time);

} // namespace zelt
