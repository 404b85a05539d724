#pragma once

#include <vector>

namespace zelt {

class ObjectSelf;

/// One page of the hero book: a hero of the game and whether the player holds one.
struct HeroBookEntry {
    int tableId = 0;
    /// 1 to 6, the hero's grade.
    int quality = 0;
    bool held = false;
};

/// The heroes of the game as the book lists them: every hero that a recruit or a soul-stone trade can give, lowest
/// grade first and in the hero table's order within a grade. The cards that are no heroes and the war tree's own
/// guardians are left out. A hero is held when the player's roster holds one of its kind; without `self` none is.
std::vector<HeroBookEntry> heroBook(const ObjectSelf* self);

/// How many of the entries the player holds.
int heldCount(const std::vector<HeroBookEntry>& entries);

} // namespace zelt
