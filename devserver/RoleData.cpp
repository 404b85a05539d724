/*
 * Tells the client what a role holds: its item containers, its heroes and, on request, its
 * attributes. The request handlers filed at the end check that a role is playing and that the
 * container is known, then build the answer from the role in memory; nothing here changes or saves
 * it. Code that spends common items copies them beforehand and passes the copy along, and the
 * deletions are worked out from the difference.
 */
#include "devserver/RoleData.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/RoleAttributes.h"

#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

/// The two hero containers: the roster, and a small second one that the game keeps empty.
enum HeroContainer : uint8_t { Roster = 0, Second = 1 };

} // namespace

void tellItems(GameSession& session, const Role& role, Role::Container container)
{
    GCNewItemListPacket list;
    list.m_owner = role.m_guid;
    list.m_containerType = container;
    list.m_containerSize = Role::ITEM_CONTAINER_SIZE;
    for (const PlacedItem& item : container == Role::Equipment ? role.m_equipment : role.m_commonItems)
        list.m_items.add(item);
    session.send(list);
}

// Stacks are matched by identifier, not by position or count. With A, B and C before and A and C
// now, only B is deleted; a stack that shrank but kept its identifier gets its new count from the
// full list. `before` must therefore be a copy taken ahead of the change.
void tellCommonItemsSince(GameSession& session, const Role& role, const Role::Items& before)
{
    GCItemDeletePacket gone;
    gone.m_containerType = uint8_t(Role::CommonItems);
    for (const PlacedItem& item : before) {
        const bool kept = std::ranges::any_of(
            role.m_commonItems, [&item](const PlacedItem& now) { return now.m_item.m_guid == item.m_item.m_guid; });
        if (!kept)
            gone.m_items.add({item.m_pos, item.m_item.m_guid});
    }
    if (!gone.m_items.empty())
        session.send(gone);
    tellItems(session, role, Role::CommonItems);
}

void tellHeroes(GameSession& session, const Role& role)
{
    GCNewHeroListPacket list;
    list.m_owner = role.m_guid;
    list.m_containerType = Roster;
    list.m_containerSize = Role::ROSTER_SIZE;
    for (const PlacedHero& hero : role.m_heroes)
        list.m_heroes.add(hero);
    session.send(list);
}

void fileRoleData(GameRequests& requests)
{
    requests.onPlaying<CGAskHumanDetailAttrPacket>(
        [](GameSession& session, Role&, CGAskHumanDetailAttrPacket&) { tellAllAttributes(session); });
    requests.on<CGAskItemListPacket>([](GameSession& session, CGAskItemListPacket& request) {
        const Role* role = session.playing();
        // The number comes from the client, so it is matched against the two containers before the
        // cast below.
        if (!role || (request.m_value != Role::CommonItems && request.m_value != Role::Equipment))
            return false;
        tellItems(session, *role, static_cast<Role::Container>(request.m_value));
        return true;
    });
    requests.on<CGAskHeroListPacket>([](GameSession& session, CGAskHeroListPacket& request) {
        const Role* role = session.playing();
        if (!role || (request.m_containerType != Roster && request.m_containerType != Second))
            return false;
        if (request.m_containerType == Roster) {
            tellHeroes(session, *role);
        } else {
            // The second container is answered too, with its size and no heroes.
            GCNewHeroListPacket second;
            second.m_owner = role->m_guid;
            second.m_containerType = Second;
            second.m_containerSize = Role::SECOND_HERO_CONTAINER_SIZE;
            session.send(second);
        }
        return true;
    });
}

} // namespace zelt::devserver
