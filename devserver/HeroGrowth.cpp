/*
 * Answers the requests that make heroes grow, merge, break up or join the roster. Each handler
 * runs through onPlaying, which holds the world's lock and reloads the stored role first.
 * HeroGrowthRules then checks the request and changes the role in memory, returning 0 or the text
 * id of a refusal. After that the role is saved, and the client is told the changes last, so that
 * it is not shown a state the store lacks. A handler that returns before the save leaves a changed
 * copy behind at most, which the next reload replaces.
 */
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/HeroChanges.h"
#include "devserver/HeroGrowthRules.h"
#include "devserver/ItemUses.h"
#include "devserver/NewRole.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"
#include "devserver/Tutorial.h"

#include "protocol/packets/Hero.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"

#include <algorithm>
#include <chrono>

namespace zelt::devserver {
namespace {

/// The results the client answers with its celebrations and its reveal.
constexpr int32_t EVOLVED = 45;
constexpr int32_t RECRUITED = 85;
constexpr int32_t RANKED_UP = 91;
constexpr uint8_t ROSTER = 0;

// Null when the role has no such hero. The pointer goes into the roster itself, so it must not be
// kept across a call that changes the role; the handlers look the hero up again by guid.
const PlacedHero* heroOf(const Role& role, X_GUID guid)
{
    const auto found =
        std::ranges::find_if(role.m_heroes, [guid](const PlacedHero& hero) { return hero.m_hero.m_guid == guid; });
    return found == role.m_heroes.end() ? nullptr : &*found;
}

void evolve(GameSession& session, Role& role, CGUpgrateHeroPacket& request)
{
    const PlacedHero* found = heroOf(role, request.m_heroGuid);
    // A copy, since the rules change the hero in place. An unknown guid gives an empty hero here
    // and is refused by the rules just below, so the later lookup is reached only with a hero that
    // exists.
    const PlacedHero before = found ? *found : PlacedHero{};
    const Role::Items bagBefore = role.m_commonItems;
    if (const int32_t refusal = HeroGrowthRules(session.world().tables).evolve(role, request.m_heroGuid))
        return session.refuse(refusal);
    // A failed save has already sent its own refusal, so nothing more is answered.
    if (!session.save())
        return;
    tellCommonItemsSince(session, role, bagBefore);
    tellHeroChanges(session, role, before, *heroOf(role, request.m_heroGuid));
    session.confirm(EVOLVED);
}

// Spends heroes or items, by the material type, to raise one hero's rank. The rules report the
// spent heroes in `consumed`, as copies from before their removal.
void rankUp(GameSession& session, Role& role, CGUpGrowRateHeroPacket& request)
{
    const PlacedHero* found = heroOf(role, request.m_targetGuid);
    const PlacedHero before = found ? *found : PlacedHero{};
    std::vector<PlacedHero> consumed;
    const Role::Items bagBefore = role.m_commonItems;
    const std::span materials(request.m_materials.begin(), request.m_materials.end());
    if (const int32_t refusal = HeroGrowthRules(session.world().tables)
                                    .rankUp(role, request.m_targetGuid, request.m_materialType, materials, consumed))
        return session.refuse(refusal);
    if (!session.save())
        return;
    tellHeroChanges(session, role, before, *heroOf(role, request.m_targetGuid));
    if (request.m_materialType == CGUpGrowRateHeroPacket::Heroes) {
        GCHeroDeletePacket removed;
        removed.m_containerType = ROSTER;
        // The client is told both position and guid, which the roster no longer has; hence the
        // copies. They are just the heroes used up, which may be fewer than the request named.
        for (const PlacedHero& hero : consumed)
            removed.m_heroes.add({uint8_t(hero.m_pos), hero.m_hero.m_guid});
        session.send(removed);
    } else {
        tellCommonItemsSince(session, role, bagBefore);
    }
    session.confirm(RANKED_UP);
}

// Moves experience from one hero to another. Both heroes change and both stay in the roster, so
// each needs its own copy from before and its own message.
void inherit(GameSession& session, Role& role, CGInheritanceHeroPacket& request)
{
    const PlacedHero* giver = heroOf(role, request.m_srcHeroGuid);
    const PlacedHero* receiver = heroOf(role, request.m_desHeroGuid);
    const PlacedHero giverBefore = giver ? *giver : PlacedHero{};
    const PlacedHero receiverBefore = receiver ? *receiver : PlacedHero{};
    const bool general = request.m_type == 0;
    const Role::Items bagBefore = role.m_commonItems;
    if (const int32_t refusal = HeroGrowthRules(session.world().tables)
                                    .inherit(role, request.m_srcHeroGuid, request.m_desHeroGuid, general))
        return session.refuse(refusal);
    if (!session.save())
        return;
    tellCommonItemsSince(session, role, bagBefore);
    tellHeroChanges(session, role, receiverBefore, *heroOf(role, request.m_desHeroGuid));
    tellHeroChanges(session, role, giverBefore, *heroOf(role, request.m_srcHeroGuid));
}

// Breaks heroes up into gold and items. The rules remove the heroes and credit the gold, but only
// list the items; putting them in the bag is left to this handler.
void decompose(GameSession& session, Role& role, CGDecomposeHeroPacket& request)
{
    HeroGrowthRules::Decomposed gained;
    const std::span heroes(request.m_heroes.begin(), request.m_heroes.end());
    if (const int32_t refusal = HeroGrowthRules(session.world().tables).decompose(role, heroes, gained))
        return session.refuse(refusal);
    // A full bag stops the request before the save, so the removed heroes and the gold already
    // credited do not reach the store.
    for (const HeroGrowthRules::Gain& gain : gained.items)
        if (!giveItem(session.world(), role, gain.tableId, gain.count))
            return session.refuse(ResultText::BAG_FULL);
    if (!session.save())
        return;
    tellItems(session, role, Role::CommonItems);
    tellAttributes(session, {AttributeBit::GOLD});
    GCDecomposeHeroPacket answer;
    answer.m_gold = gained.gold;
    for (const HeroGrowthRules::Gain& gain : gained.items)
        answer.m_items.add({gain.tableId, gain.count});
    session.send(answer);
}

void recruit(GameSession& session, Role& role, CGRecruitHeroNewPacket& request)
{
    GameWorld& world = session.world();
    std::vector<int32_t> recruited;
    // The rules get chance and hero making as functions, so they need no access to the world
    // beyond its tables.
    const auto random = [&world](int low, int high) { return world.random(low, high); };
    const auto make = [&world](int32_t tableId, int16_t pos) { return makeHero(world, tableId, pos, 1); };
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(world.now().time_since_epoch()).count();
    // The last argument may name a fixed hero for the tutorial; when it is empty, the rules draw
    // by chance.
    if (const int32_t refusal =
            HeroGrowthRules(world.tables)
                .recruit(role, request.m_value, now, random, make, recruited, tutorialRecruit(role, request.m_value)))
        return session.refuse(refusal);
    if (!session.save())
        return;
    // The free recruit's countdown comes along, which makes the recruit screen redraw.
    tellAttributes(session, {AttributeBit::GOLD, AttributeBit::STONE, AttributeBit::FREE_RECRUIT_SECONDS});
    tellHeroes(session, role);
    GCGameResultPacket result;
    result.m_resultId = RECRUITED;
    result.m_param = recruited.empty() ? -1 : recruited.front();
    std::ranges::fill(result.m_heroIds, -1);
    // Slots without a hero keep the -1 filled in above; a single recruit sets the first slot only.
    // The copy is bounded by the message's array.
    std::copy_n(recruited.begin(), std::min(recruited.size(), result.m_heroIds.size()), result.m_heroIds.begin());
    session.send(result);
}

} // namespace

// Trades soul stones for one hero. Only the first item of the request counts, and it merely names
// the kind of stone; the rules work out how many are taken. The answer is that of a recruit with
// one hero.
void tradeSoulStones(GameSession& session, Role& role, CGUseItemPacket& request)
{
    GameWorld& world = session.world();
    const auto random = [&world](int low, int high) { return world.random(low, high); };
    const auto make = [&world](int32_t tableId, int16_t pos) { return makeHero(world, tableId, pos, 1); };
    int32_t tableId = -1;
    const X_GUID stone = request.m_items.empty() ? X_GUID() : request.m_items[0].m_guid;
    const Role::Items bagBefore = role.m_commonItems;
    if (const int32_t refusal = HeroGrowthRules(world.tables).tradeSoulStones(role, stone, random, make, tableId))
        return session.refuse(refusal);
    if (!session.save())
        return;
    tellCommonItemsSince(session, role, bagBefore);
    tellHeroes(session, role);
    GCGameResultPacket result;
    result.m_resultId = RECRUITED;
    result.m_param = tableId;
    std::ranges::fill(result.m_heroIds, -1);
    result.m_heroIds[0] = tableId;
    session.send(result);
}

void fileHeroGrowth(GameRequests& requests)
{
    requests.onPlaying<CGUpgrateHeroPacket>(evolve);
    requests.onPlaying<CGUpGrowRateHeroPacket>(rankUp);
    requests.onPlaying<CGInheritanceHeroPacket>(inherit);
    requests.onPlaying<CGDecomposeHeroPacket>(decompose);
    requests.onPlaying<CGRecruitHeroNewPacket>(recruit);
}

} // namespace zelt::devserver
