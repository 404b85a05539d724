#pragma once

#include "devserver/GameWorld.h"
#include "devserver/Role.h"
#include "devserver/StageRules.h"

#include <optional>

namespace zelt::devserver {

/// What the tutorial's lessons need of the server, by the groups of the tutorial table that teach them.
struct TutorialLessons {
    /// The lesson that recruits: its ordinary recruit always finds the same hero, whom the later lessons train.
    static constexpr int32_t RECRUIT_GROUP = 3;
    static constexpr int32_t RECRUITED_HERO = 3;
    /// The lesson that evolves that hero: the stage of its missing material brings all of it.
    static constexpr int32_t EVOLVE_GROUP = 7;
    /// A new role can pay the store's ordinary recruit, which the store asks the purse for before it recruits, and
    /// the evolution after it.
    static constexpr int32_t STARTING_GOLD = 60000;
    /// One tonic that brings the recruit from level 1 to the level its evolution needs, and the resin of that
    /// evolution.
    static constexpr int32_t TONIC = 12021003;
    static constexpr int32_t RESIN = 12030000;
    static constexpr int RESIN_COUNT = 2;
    /// The last lesson that points at the first piece of the role's equipment (the upgrade's): until it is behind
    /// the role, that piece must be one the lessons gave.
    static constexpr int32_t UPGRADE_GROUP = 15;
};

/// The new role's stock for the lessons above.
void stockTutorial(GameWorld& world, Role& role);

/// The hero an ordinary recruit of `role` finds instead of a drawn one: the lesson's hero, for the role's first free
/// recruit while the recruit lesson is not behind it; nothing otherwise.
std::optional<int32_t> tutorialRecruit(const Role& role, int32_t kind);

/// Whether a won stage keeps `item` from `role`: a piece of equipment, while the equipment lessons are ahead. A
/// dropped axe would come first in the lists whose first piece the lessons wear, strengthen and upgrade with the
/// swords they gave.
bool tutorialWithholds(const GameTables& tables, const Role& role, int32_t item);

/// During the evolve lesson, a won stage that is the drop source of a material the line-up's heroes lack for their
/// next grade gives what they lack, and `reward` says so. Nothing changes outside that lesson.
void tutorialSpoils(GameWorld& world, Role& role, int32_t stageId, StageRules::Reward& reward);

} // namespace zelt::devserver
