#pragma once

#include <string>

namespace zelt::adventure {

/// Seconds from a time of day to the next refill of the day's escorts, at 12:00, 18:00 and midnight.
int secondsToNextRefill(int hour, int minute, int second);

/// The rob cool-down as the war tree shows it: minutes and seconds while it is under an hour, else hours too.
std::string robCooldownText(unsigned milliseconds);

/// The badge of the adventure hub's war-tree row: plunders left and no rob cool-down, or a player who has outgrown
/// the tree.
bool warTreeBadge(int plundersLeft, int robCooldownMs, int playerLevel, int treeLevel);

} // namespace zelt::adventure
