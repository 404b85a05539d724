/*
 * Picks opponents from the arena's ladder and plays one role's line-up against another's. Both
 * lookups work on a copy of the ladder's user ids and fetch the roles one by one after the social
 * lock is released, passing over an id for which no role is found. A fight turns each line-up into
 * fighters, draws a random seed and packs the simulator's result for the client.
 */
#include "devserver/Rivals.h"

#include "devserver/FightRules.h"
#include "devserver/FightSimulator.h"
#include "devserver/GameFeatures.h"

#include <limits>

namespace zelt::devserver {
namespace {

/// Plunders and robberies are offered against the weakest of the arena's ladder, rivals and players alike.
constexpr size_t OFFERED = 5;

/// The user ids of the arena's ladder, best first.
std::vector<std::string> ladderOf(GameWorld& world)
{
    seedArena(world);
    const std::lock_guard lock(world.social.lock);
    return world.social.ladder;
}

/// Fighters of a role's line-up, in its places.
std::vector<Fighter> fightersOf(const GameTables& tables, const Role& role)
{
    std::vector<Fighter> fighters;
    for (size_t slot = 0; slot < role.m_lineUp.size(); ++slot) {
        // An empty place is skipped but the others keep their numbers: heroes in places 0 and 3
        // fight from 0 and 3, not 0 and 1.
        if (!role.m_lineUp[slot].IsValid())
            continue;
        for (const PlacedHero& hero : role.m_heroes)
            if (hero.m_hero.m_guid == role.m_lineUp[slot])
                fighters.push_back(fight_rules::heroFighter(tables, hero.m_hero, static_cast<int>(slot)));
    }
    return fighters;
}

} // namespace

std::vector<Rival> rivalsOf(GameWorld& world, X_GUID self, const std::function<bool(const Rival&)>& offered)
{
    std::vector<Rival> rivals;
    const std::vector<std::string> ladder = ladderOf(world);
    // The ladder runs best first, so walking it backwards gives the weakest first. The player's
    // own role and those turned down do not count towards the limit: on a ladder of 8 with the
    // player last and no filter, places 7 to 3 are offered.
    for (auto user = ladder.rbegin(); user != ladder.rend() && rivals.size() < OFFERED; ++user) {
        auto role = world.roles.find(*user);
        if (!role || role->m_guid == self)
            continue;
        Rival rival{*user, std::move(*role)};
        if (!offered || offered(rival))
            rivals.push_back(std::move(rival));
    }
    return rivals;
}

std::optional<Rival> findRival(GameWorld& world, X_GUID guid)
{
    for (const std::string& user : ladderOf(world))
        if (auto role = world.roles.find(user); role && role->m_guid == guid)
            return Rival{user, std::move(*role)};
    return std::nullopt;
}

std::array<int32_t, 6> lineUpIds(const Role& role)
{
    // A place also stays -1 when its identifier matches no hero the role owns.
    std::array<int32_t, 6> ids{-1, -1, -1, -1, -1, -1};
    for (size_t slot = 0; slot < role.m_lineUp.size(); ++slot)
        for (const PlacedHero& hero : role.m_heroes)
            if (role.m_lineUp[slot].IsValid() && hero.m_hero.m_guid == role.m_lineUp[slot])
                ids[slot] = hero.m_hero.m_tableId;
    return ids;
}

std::optional<GCFightInfoPacket> fightRoles(GameWorld& world, const Role& attacker, const Role& defender)
{
    FightSetup setup;
    setup.attackers = fightersOf(world.tables, attacker);
    setup.defenders = fightersOf(world.tables, defender);
    if (setup.attackers.empty() || setup.defenders.empty())
        return std::nullopt;
    setup.defendersArePlayers = true;
    // The range starts at 0, so the cast to unsigned never wraps a negative number.
    setup.seed = static_cast<uint64_t>(world.random(0, std::numeric_limits<int>::max()));
    const FightTables tables = fight_rules::tablesOf(world.tables);
    int fallen = 0;
    GCFightInfoPacket record;
    record.m_fight = FightSimulator(tables).fight(setup, fallen);
    return record;
}

} // namespace zelt::devserver
