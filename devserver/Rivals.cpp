#include "devserver/Rivals.h"

#include "devserver/FightRules.h"
#include "devserver/FightSimulator.h"
#include "devserver/NewRole.h"

#include <limits>

namespace zelt::devserver {
namespace {

struct RivalSeed {
    const char* userId;
    const char* name;
    int16_t level;
    int32_t hero;
    int32_t treeLevel;
};

/// Each has one hero of level 1 from the starters, so that a player with a line-up of any strength can win.
constexpr RivalSeed SEEDS[] = {
    {"rival-marlow", "Quiet Marlow", 18, STARTER_HEROES[0], 3},
    {"rival-tamsin", "Old Tamsin", 24, STARTER_HEROES[1], 4},
    {"rival-bryn", "Bryn the Red", 27, STARTER_HEROES[2], 5},
};

std::optional<Role> seeded(GameWorld& world, const RivalSeed& seed)
{
    if (auto stored = world.roles.find(seed.userId))
        return stored;
    auto role = makeNewRole(world, seed.name, seed.hero);
    if (!role)
        return std::nullopt;
    role->m_level = seed.level;
    role->m_adventure.m_treeLevel = seed.treeLevel;
    if (!world.roles.save(seed.userId, *role))
        return std::nullopt;
    return role;
}

/// Fighters of a role's line-up, in its places.
std::vector<Fighter> fightersOf(const GameTables& tables, const Role& role)
{
    std::vector<Fighter> fighters;
    for (size_t slot = 0; slot < role.m_lineUp.size(); ++slot) {
        if (!role.m_lineUp[slot].IsValid())
            continue;
        for (const PlacedHero& hero : role.m_heroes)
            if (hero.m_hero.m_guid == role.m_lineUp[slot])
                fighters.push_back(fight_rules::heroFighter(tables, hero.m_hero, static_cast<int>(slot)));
    }
    return fighters;
}

} // namespace

std::vector<Rival> rivalsOf(GameWorld& world)
{
    std::vector<Rival> rivals;
    for (const RivalSeed& seed : SEEDS)
        if (auto role = seeded(world, seed))
            rivals.push_back({seed.userId, std::move(*role)});
    return rivals;
}

std::optional<Rival> findRival(GameWorld& world, X_GUID guid)
{
    for (Rival& rival : rivalsOf(world))
        if (rival.role.m_guid == guid)
            return std::move(rival);
    return std::nullopt;
}

std::array<int32_t, 6> lineUpIds(const Role& role)
{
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
    setup.seed = static_cast<uint64_t>(world.random(0, std::numeric_limits<int>::max()));
    const FightTables tables = fight_rules::tablesOf(world.tables);
    int fallen = 0;
    GCFightInfoPacket record;
    record.m_fight = FightSimulator(tables).fight(setup, fallen);
    return record;
}

} // namespace zelt::devserver
