/*
 * Turns rows of the game tables and a hero's attributes into the plain structs the fight simulator
 * works on. tablesOf gathers the impacts and skills under their row ids, heroFighter builds one
 * fighter at a given position, and enemies builds a whole side from a monster group. Speeds, hit
 * points and mana are brought into a usable range on the way, and nothing is kept between calls.
 */
#include "devserver/FightRules.h"

#include "tables/rows/FightMonster.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/Impact.h"
#include "tables/rows/Monster.h"
#include "tables/rows/Skill.h"

#include <algorithm>

namespace zelt::devserver::fight_rules {
namespace {

/// The table's speeds are against a turn bar twice as long as the simulator's, so that slow line-ups wait.
constexpr int SPEED_DIVISOR = 2;
constexpr int LINE_UP = 6;

// A value without a case here falls to a single foe, so an unknown reach still gives a usable
// skill.
Reach reachOf(int reach)
{
    switch (reach) {
    case SkillTable::ROW_OF_FOES: return Reach::Row;
    case SkillTable::ALL_FOES: return Reach::All;
    case SkillTable::WEAKEST_ALLY: return Reach::Ally;
    default: return Reach::One;
    }
}

// The division drops the remainder, so 75 becomes 37. A speed of 1 would become 0 and is raised to
// 1, since a fighter without speed would never advance to a turn.
int speedOf(int tableSpeed)
{
    return std::max(tableSpeed / SPEED_DIVISOR, 1);
}

} // namespace

FightTables tablesOf(const GameTables& tables)
{
    FightTables out;
    for (const ImpactTable row : tables.rows<ImpactTable>())
        out.impacts[row.id()] = {row.id(), row.type(), row.rounds(), row.percentPerRound(), row.manaPerRound()};
    for (const SkillTable row : tables.rows<SkillTable>())
        out.skills[row.id()] = {row.id(),        row.mpCost(),  reachOf(row.reach()), row.damagePercent(),
                                row.extraHits(), row.impactId()};
    return out;
}

Fighter heroFighter(const GameTables& tables, const HeroAttrData& hero, int position)
{
    Fighter f;
    f.id = hero.m_guid;
    f.tableId = hero.m_tableId;
    f.quality = hero.m_quality;
    f.color = hero.m_color;
    f.level = hero.m_level;
    f.position = position;
    f.hp = std::max(hero.m_maxHp, 1);
    f.maxMp = std::max(hero.m_maxMp, 0);
    // Half the mana, rounded down: a maximum of 75 starts at 37, and skills that cost more must
    // wait.
    f.mp = f.maxMp / 2;
    f.attack = std::max(hero.m_physicAttack, hero.m_magicAttack);
    f.defence = hero.m_physicDefence;
    f.dodge = hero.m_dodge;
    for (const int32_t skill : hero.m_skills)
        f.skills.push_back(skill);
    // Without a row, speed, critical, counter and profession keep the defaults of Fighter.
    if (const auto row = tables.find<HeroAttrTable>(hero.m_tableId)) {
        f.speed = speedOf(row->speed());
        f.critical = row->critical();
        f.counter = row->counter();
        // Clamped before the cast, so that 300 becomes 255 instead of wrapping to 44.
        f.profession = static_cast<uint8_t>(std::clamp(row->profession(), 0, 255));
    }
    return f;
}

std::vector<Fighter> enemies(const GameTables& tables, int monsterGroup, uint64_t firstId)
{
    std::vector<Fighter> out;
    const auto group = tables.find<MonsterTable>(monsterGroup);
    if (!group)
        return out;
    for (const int id : group->fighters()) {
        const auto monster = tables.find<FightMonsterTable>(id);
        // A skipped monster leaves no gap, because id and position both come from the size of the
        // list so far. With firstId 100 and the second of three monsters unknown, the third gets
        // id 101 and position 1.
        if (!monster || out.size() == LINE_UP)
            continue;
        Fighter f;
        f.id = X_GUID(firstId + out.size());
        f.tableId = id;
        f.quality = std::max(monster->quality(), 1);
        f.level = monster->level();
        f.position = static_cast<int>(out.size());
        f.hp = std::max(monster->hp(), 1);
        // Enemies start without mana: their skills come once the fight is under way.
        f.maxMp = std::max(monster->maxMp(), 0);
        f.mp = 0;
        f.attack = monster->attack();
        f.defence = monster->defence();
        f.speed = speedOf(monster->speed());
        f.dodge = monster->dodge();
        f.critical = monster->critical();
        f.counter = monster->counter();
        f.profession = static_cast<uint8_t>(std::clamp(monster->profession(), 0, 255));
        if (monster->skill() > 0)
            f.skills.push_back(monster->skill());
        out.push_back(f);
    }
    return out;
}

} // namespace zelt::devserver::fight_rules
