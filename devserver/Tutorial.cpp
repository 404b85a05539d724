/*
 * Bends the ordinary rules for a role that is still in the tutorial and records how far it has
 * come. Everything after the starting stock turns on m_freshGuideGroup, the last group finished:
 * finishGroup only ever raises it, and the recruit, the withheld equipment and the extra spoils
 * compare it with the lesson numbers.
 */
#include "devserver/Tutorial.h"

#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/HeroGrowthRules.h"
#include "devserver/RoleItems.h"

#include "protocol/packets/Activity.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"
#include "tables/rows/Guide.h"
#include "tables/rows/HeroColorItem.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// Keeps the furthest tutorial group the player finished. The client has moved on to the next group already, so
/// telling it the group back would start that group again: it is answered with the time instead.
void finishGroup(GameSession& session, Role& role, CGFreshGuidePacket& request)
{
    const auto tips = session.world().tables.rows<GuideTable>();
    // A group missing from the table is not stored, and neither is one at or below the stored
    // group, so a repeated or late message cannot move the role back. Both still get the time as
    // their answer.
    const bool known = std::ranges::any_of(tips, [&](const GuideTable& tip) { return tip.group() == request.m_value; });
    if (known && request.m_value > role.m_freshGuideGroup) {
        role.m_freshGuideGroup = request.m_value;
        if (!session.save())
            return;
    }
    session.sendTime();
}

} // namespace

void stockTutorial(GameWorld& world, Role& role)
{
    // A role that already has more gold keeps it.
    role.m_gold = std::max(role.m_gold, TutorialLessons::STARTING_GOLD);
    giveItem(world, role, TutorialLessons::TONIC, 1);
    giveItem(world, role, TutorialLessons::RESIN, TutorialLessons::RESIN_COUNT);
}

std::optional<int32_t> tutorialRecruit(const Role& role, int32_t kind)
{
    // A time of 0 means that no free recruit has been taken yet.
    const bool firstFree = role.m_freeRecruitAt == 0;
    if (kind != HeroGrowthRules::BY_GOLD || !firstFree || role.m_freshGuideGroup >= TutorialLessons::RECRUIT_GROUP)
        return std::nullopt;
    return TutorialLessons::RECRUITED_HERO;
}

bool tutorialWithholds(const GameTables& tables, const Role& role, int32_t item)
{
    // With group 14 finished equipment is still held back; with group 15 it drops as usual.
    return role.m_freshGuideGroup < TutorialLessons::UPGRADE_GROUP && tables.find<EquipTable>(item).has_value();
}

void tutorialSpoils(GameWorld& world, Role& role, int32_t stageId, StageRules::Reward& reward)
{
    // The stored group is the last one finished, so the lesson of group 7 is running while 6 is
    // stored.
    if (role.m_freshGuideGroup != TutorialLessons::EVOLVE_GROUP - 1)
        return;
    for (const X_GUID member : role.m_lineUp) {
        const auto hero = std::ranges::find_if(role.m_heroes, [&](const PlacedHero& placed) {
            // An empty place in the line-up has no valid identifier and must not match a hero.
            return member.IsValid() && placed.m_hero.m_guid == member;
        });
        if (hero == role.m_heroes.end())
            continue;
        const int grade = hero->m_hero.m_growRate;
        const auto recipe = world.tables.find<HeroColorItemTable>(hero->m_hero.m_tableId);
        // The grade picks the recipe's column, so one outside the table's range is skipped.
        if (!recipe || grade < 0 || grade >= HeroColorItemTable::GROW_RATES)
            continue;
        const std::vector<int> ids = recipe->items(grade);
        const std::vector<int> counts = recipe->counts(grade);
        for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
            const auto item = world.tables.find<CommonItemTable>(ids[i]);
            // A need of 4 with 1 held gives 3, and a need already met gives nothing. The bag is
            // counted again for each hero, so what an earlier hero's turn added counts as held.
            const int lacking = counts[i] - HeroGrowthRules::held(role, ids[i]);
            // giveItem stands last because it changes the role, and only what it accepted is
            // listed in the reward.
            if (item && item->dropSource() == stageId && lacking > 0 && giveItem(world, role, ids[i], lacking))
                reward.items.push_back({ids[i], lacking});
        }
    }
}

void fileTutorial(GameRequests& requests)
{
    requests.onPlaying<CGFreshGuidePacket>(finishGroup);
}

} // namespace zelt::devserver
