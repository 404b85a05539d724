#pragma once

#include "devserver/GameWorld.h"
#include "devserver/Role.h"

#include <array>
#include <optional>
#include <string_view>

namespace zelt::devserver {

/// The heroes a new player may choose from.
inline constexpr std::array<int32_t, 3> STARTER_HEROES{5, 44, 16};
/// The user id whose role is made ready to play every screen at once.
inline constexpr std::string_view VETERAN_USER = "veteran";
/// The user id whose role has come through two chapters with only a new player's hero, and so loses the fights of
/// the third.
inline constexpr std::string_view UNDERDOG_USER = "underdog";

/// A new role with its chosen hero in the line-up; nothing when the hero is no starter the tables know, or when no
/// identifier can be had.
std::optional<Role> makeNewRole(GameWorld& world, std::string_view name, int32_t heroId);
/// The user id whose role is the veteran's one win short of level 10, where the level-up opens a feature.
inline constexpr std::string_view CLIMBER_USER = "climber";

/// A role past the tutorial, with heroes (a full line-up and more beside it), worn equipment, items and cleared
/// stages.
std::optional<Role> makeVeteranRole(GameWorld& world);
/// The veteran's role at level 9 with the experience of that level all but full.
std::optional<Role> makeClimberRole(GameWorld& world);
/// The user id whose role is the veteran's one win short of level 99, where the level-up opens the escort.
inline constexpr std::string_view WAYFARER_USER = "wayfarer";
/// The veteran's role at level 98 with the experience of that level all but full.
std::optional<Role> makeWayfarerRole(GameWorld& world);
/// The user id whose role is the veteran's with every slot of its bag taken by a stack of hero souls.
inline constexpr std::string_view HOARDER_USER = "hoarder";
/// The veteran's role whose bag is full: a gift bag in the first slot, a stack of one hero's souls in each slot
/// after it but the last, which holds another hero's, so that the end of the list shows.
std::optional<Role> makeHoarderRole(GameWorld& world);
/// The user id whose role is the veteran's with every hero of the tables, and its first hero's weapon strengthened
/// to the role's level and refined as far as it goes.
inline constexpr std::string_view SMITH_USER = "smith";
std::optional<Role> makeSmithRole(GameWorld& world);
/// A hero of a table id at a roster position and level, with its table's values; nothing without its row or an
/// identifier.
std::optional<PlacedHero> makeHero(GameWorld& world, int32_t heroId, int16_t pos, int32_t level);
/// What the veteran needs to evolve, inherit, rank up and decompose at once: heroes of several grades and levels
/// beside its line-up, materials, pills and soul stones, with the wait for its next free recruit running.
void stockVeteranGrowth(GameWorld& world, Role& role);
/// Experience items and training draughts, to level heroes up and train them.
void stockVeteranTraining(GameWorld& world, Role& role);
/// A few training draughts, enough to try training its hero of level 1.
void stockUnderdogTraining(GameWorld& world, Role& role);
/// An arena rival: a role of `level` with the `heroes` first heroes of the tables at that level, as many as a player
/// may pick standing in its line-up, the first wearing a piece of equipment in each slot.
std::optional<Role> makeRivalRole(GameWorld& world, std::string_view name, int16_t level, size_t heroes,
                                  size_t firstHero);
/// A role past the tutorial and the first two chapters, with one hero of level 1.
std::optional<Role> makeUnderdogRole(GameWorld& world);
/// The user id whose role stands where a new player stands halfway through the tutorial.
inline constexpr std::string_view APPRENTICE_USER = "apprentice";
/// A new role as the tutorial's first seven groups leave it: level 4, the ordinary recruit levelled up, evolved
/// once and in the line-up beside the starting hero, the first three stages won, the weapons still in the bag.
std::optional<Role> makeApprenticeRole(GameWorld& world);

} // namespace zelt::devserver
