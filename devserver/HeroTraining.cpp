/*
 * Answers the client's requests to train and to feed a hero, and hands out starting stocks of
 * training items. Both handlers keep one order: copy the hero and the bag, let HeroTrainingRules
 * change the role, save the session, then tell the client what differs from the copies. A refusal
 * ends a handler before the save, and a failed save ends it before anything is told.
 */
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/HeroChanges.h"
#include "devserver/HeroTrainingRules.h"
#include "devserver/ItemUses.h"
#include "devserver/NewRole.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"

#include "protocol/packets/Hero.h"
#include "protocol/packets/Item.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

// Returns a copy, since the rules change the role in place afterwards. An unknown GUID gives an
// empty hero here; the rules, which run next, refuse it.
PlacedHero heroBefore(const Role& role, X_GUID guid)
{
    const auto found =
        std::ranges::find_if(role.m_heroes, [guid](const PlacedHero& hero) { return hero.m_hero.m_guid == guid; });
    return found == role.m_heroes.end() ? PlacedHero{} : *found;
}

// Dereferences the search result unchecked, so call it only once the rules have answered 0, which
// proves that the role has the hero.
const PlacedHero& heroAfter(const Role& role, X_GUID guid)
{
    return *std::ranges::find_if(role.m_heroes, [guid](const PlacedHero& hero) { return hero.m_hero.m_guid == guid; });
}

void train(GameSession& session, Role& role, CGTrainHeroPacket& request)
{
    GameWorld& world = session.world();
    const PlacedHero before = heroBefore(role, request.m_heroGuid);
    const auto random = [&world](int low, int high) { return world.random(low, high); };
    const Role::Items bagBefore = role.m_commonItems;
    if (const int32_t refusal =
            HeroTrainingRules(world.tables).train(role, request.m_heroGuid, request.m_trainType, random))
        return session.refuse(refusal);
    if (!session.save())
        return;
    // Keeping a roll costs no pills, gold or gems, so only a new roll has a bag and a purse to
    // report.
    if (request.m_trainType != HeroTrainingRules::KEEP) {
        tellCommonItemsSince(session, role, bagBefore);
        tellAttributes(session, {AttributeBit::GOLD, AttributeBit::STONE});
    }
    // Keeping a roll equal to the kept values changes nothing, and still has its answer.
    if (!tellHeroChanges(session, role, before, heroAfter(role, request.m_heroGuid)))
        session.sendTime();
}

/// Enough to feed a hero of level 30 through several levels and to train a few times.
struct StockItem {
    int32_t tableId;
    int count;
};
// The 160 pills pay for three trainings at 50 and two at 5. The other ids carry the sub-type that
// feeding demands: 12021003 mod 1 000 000 is 21003, and 21003 / 10 000 is 2.
constexpr StockItem VETERAN_STOCK[] = {
    {12021003, 6},
    {12021002, 12},
    {12021001, 30},
    {HeroTrainingRules::TRAINING_PILL, 160},
};

// Pays for two trainings in the 5-pill modes.
constexpr int UNDERDOG_PILLS = 10;

} // namespace

void feedHero(GameSession& session, Role& role, CGUseItemPacket& request)
{
    const PlacedHero before = heroBefore(role, request.m_targetGuid);
    const std::span items(request.m_items.begin(), request.m_items.end());
    const Role::Items bagBefore = role.m_commonItems;
    if (const int32_t refusal = HeroTrainingRules(session.world().tables).feed(role, request.m_targetGuid, items))
        return session.refuse(refusal);
    if (!session.save())
        return;
    tellCommonItemsSince(session, role, bagBefore);
    tellHeroChanges(session, role, before, heroAfter(role, request.m_targetGuid));
}

void stockVeteranTraining(GameWorld& world, Role& role)
{
    for (const StockItem& item : VETERAN_STOCK)
        giveItem(world, role, item.tableId, item.count);
}

void stockUnderdogTraining(GameWorld& world, Role& role)
{
    giveItem(world, role, HeroTrainingRules::TRAINING_PILL, UNDERDOG_PILLS);
}

void fileHeroTraining(GameRequests& requests)
{
    requests.onPlaying<CGTrainHeroPacket>(train);
}

} // namespace zelt::devserver
