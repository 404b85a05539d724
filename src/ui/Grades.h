#pragma once

#include "engine/Color.h"

#include <string>

namespace zelt {

/// The six item grades, 1 white to 6 red.
inline constexpr int LOWEST_GRADE = 1;
inline constexpr int HIGHEST_GRADE = 6;

/// The square frame picture of a grade; white for any value outside 2 to 6.
std::string gradeFrame(int grade);
/// The name colour of a grade; `fallback` for any value outside 1 to 6.
Color3B gradeColour(int grade, Color3B fallback);

} // namespace zelt
