#include "devserver/HeroGrowthRules.h"
#include "devserver/NewRole.h"
#include "devserver/RoleItems.h"

#include <algorithm>
#include <chrono>

namespace zelt::devserver {
namespace {

struct StockHero {
    int32_t tableId;
    int32_t level;
};
/// Beside the line-up: a blue hero whose next evolution lacks one resin, a purple one of middle level, and three
/// untouched heroes of level 1 to decompose or feed to a rank-up.
constexpr StockHero HEROES[] = {{11, 30}, {52, 20}, {12, 1}, {38, 1}, {47, 1}};

struct StockItem {
    int32_t tableId;
    int count;
};
/// Resin enough for a white or green hero's first evolution (a blue one's needs four), the other evolution
/// materials, inheritance pills, and soul stones enough for one exchange and a rank-up.
constexpr StockItem ITEMS[] = {
    {12030000, 3},
    {12031000, 10},
    {12031001, 5},
    {HeroGrowthRules::GENERAL_PILL, 2},
    {HeroGrowthRules::PERFECT_PILL, 1},
    {HeroGrowthRules::FIRST_SOUL_STONE, 25},
    {HeroGrowthRules::FIRST_SOUL_STONE + 1, 6},
};

int16_t nextPosition(const Role& role)
{
    int16_t next = 0;
    for (const PlacedHero& hero : role.m_heroes)
        next = std::max<int16_t>(next, int16_t(hero.m_pos + 1));
    return next;
}

} // namespace

void stockVeteranGrowth(GameWorld& world, Role& role)
{
    for (const StockHero& stock : HEROES)
        if (auto hero = makeHero(world, stock.tableId, nextPosition(role), stock.level))
            role.m_heroes.add(*hero);
    for (const StockItem& item : ITEMS)
        giveItem(world, role, item.tableId, item.count);
    // Its free recruit has just been taken: the countdown to the next one runs, and recruits by gold are paid.
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(world.now().time_since_epoch());
    role.m_freeRecruitAt = now.count() + HeroGrowthRules::FREE_RECRUIT_WAIT;
}

} // namespace zelt::devserver
