/*
 * Changes what a role owns and wears: dressing heroes, using bag items, selling, strengthening,
 * and refining a piece by feeding it others. Each handler checks the request, changes the role in
 * memory, saves it, and tells the client only once the save has succeeded. The find helpers return
 * pointers into the role's own lists, so a pointer must not be used after its list was rebuilt;
 * the handlers keep copies for the messages they send later. `wearEquipment` and `useBagItem` take
 * the same packet type and are not filed here, unlike the other three.
 */
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/HeroChanges.h"
#include "devserver/ItemUses.h"
#include "devserver/NewRole.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"

#include "protocol/packets/Hero.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"
#include "tables/rows/Equipbuquan.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/ItemRuler.h"

#include <algorithm>
#include <map>
#include <set>

namespace zelt::devserver {

/// What the equipment rules charge and give, from the tables: the client's previews follow the same sums.
namespace equipment_rules {

/// The money one strengthen from `level` costs.
int64_t strengthenCost(int level, int unit)
{
    // Grows as the triangular numbers: with a unit of 10, going from level 0 costs 10 and from
    // level 4 costs 5 * 6 / 2 * 10 = 150. The sum is done in 64 bits, so a large unit does not
    // overflow it.
    const int64_t next = int64_t(level) + 1;
    return next * (next + 1) / 2 * unit;
}

/// What selling a piece strengthened to `level` gives: its price and 60 % of the money put into it.
int64_t saleValue(int64_t price, int level, int unit)
{
    // A piece at level 3 with a unit of 10 has taken 10 + 30 + 60 = 100, so at a price of 200 it
    // sells for 260. Dividing last rounds down once, not at each level.
    int64_t invested = 0;
    for (int k = 0; k < level; ++k)
        invested += strengthenCost(k, unit);
    return price + invested * 60 / 100;
}

} // namespace equipment_rules

namespace {

/// A strengthen level above this reads as 0 on the client.
constexpr int MAX_STRENGTHEN = 100;
// A piece at this level can no longer be fed.
constexpr int MAX_REFINE = 9;
// The entry of a piece's rule row that says whether it may be sold; 0 forbids it.
constexpr int SELL_RULE = 1;
/// The result the client answers by showing the hero a use gave.
constexpr int32_t RESULT_HERO_GAINED = 85;

// The table ids `useBagItem` knows a use for; it refuses all others.
constexpr int32_t HERO_CARD = 12051030;
constexpr int32_t GIFT_BAG = 12051040;
constexpr int32_t STAMINA_POTION = 12051050;
constexpr int32_t POTION_ACTION_POINTS = 20;
/// What a gift bag holds: all of it is in the notice the player is shown.
constexpr std::pair<int32_t, int> GIFT_BAG_ITEMS[] = {{12021001, 2}, {12051018, 1}};

// Points into the list itself, so writing through it changes the role. Null when the list holds no
// such item.
PlacedItem* findItem(Role::Items& items, X_GUID guid)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].m_item.m_guid == guid)
            return &items[i];
    return nullptr;
}

/// The items left once those `gone` names are taken out.
Role::Items without(const Role::Items& items, const std::vector<X_GUID>& gone)
{
    // The items kept stay in order and hold on to their `m_pos`, so the client's positions remain
    // right.
    Role::Items kept;
    for (const PlacedItem& item : items)
        if (std::ranges::find(gone, item.m_item.m_guid) == gone.end())
            kept.add(item);
    return kept;
}

// Points into the role, or is null when the role has no such hero.
PlacedHero* findHero(Role& role, X_GUID guid)
{
    for (size_t i = 0; i < role.m_heroes.size(); ++i)
        if (role.m_heroes[i].m_hero.m_guid == guid)
            return &role.m_heroes[i];
    return nullptr;
}

/// Whether a hero other than `except` wears the piece.
bool wornByAnother(const Role& role, X_GUID piece, X_GUID except)
{
    // Reads the heroes' slots and not the piece's `m_inUse`, which `wearEquipment` works out from
    // this answer.
    for (const PlacedHero& hero : role.m_heroes)
        if (hero.m_hero.m_guid != except)
            for (const auto& slot : hero.m_hero.m_equipment)
                if (slot.m_equip == piece)
                    return true;
    return false;
}

bool wornByAnyone(const Role& role, X_GUID piece)
{
    // The blank identifier belongs to no hero, so nobody is left out.
    return wornByAnother(role, piece, X_GUID());
}

/// The hero that wears the piece, as it is now.
std::optional<PlacedHero> wearerOf(const Role& role, X_GUID piece)
{
    // A copy, to be taken before the piece changes: `tellWearerChanges` compares it with the hero
    // after the save.
    for (const PlacedHero& hero : role.m_heroes)
        if (std::ranges::any_of(hero.m_hero.m_equipment,
                                [&](const HeroEquipSlot& slot) { return slot.m_equip == piece; }))
            return hero;
    return std::nullopt;
}

/// Tells the wearer of a piece that changed what its values became.
void tellWearerChanges(GameSession& session, Role& role, const std::optional<PlacedHero>& before)
{
    // Nothing is sent for a piece nobody wears. The hero is looked up anew by identifier, so the
    // comparison uses its present values.
    if (before)
        if (const PlacedHero* now = findHero(role, before->m_hero.m_guid))
            tellHeroChanges(session, role, *before, *now);
}

// Carries all the equipment data, with a mask bit for each field the caller names as changed.
GCItemInfoPacket equipmentInfo(const PlacedItem& item, std::initializer_list<int> bits)
{
    GCItemInfoPacket info;
    info.m_containerType = Role::Equipment;
    info.m_guid = item.m_item.m_guid;
    info.m_tableId = item.m_item.m_tableId;
    info.m_pos = item.m_pos;
    info.m_item.m_equip = item.m_item.m_equip;
    for (const int bit : bits)
        info.m_mask.setBit(bit);
    return info;
}

// Needs copies made before the removal, because the message gives each item's old position and the
// role no longer has it.
void tellDeleted(GameSession& session, Role::Container container, const std::vector<PlacedItem>& gone)
{
    if (gone.empty())
        return;
    GCItemDeletePacket removal;
    removal.m_containerType = container;
    for (const PlacedItem& item : gone)
        removal.m_items.add({item.m_pos, item.m_item.m_guid});
    session.send(removal);
}

/// Dresses a hero in exactly the pieces the request names, one a slot; an empty list takes everything off.
} // namespace

void wearEquipment(GameSession& session, Role& role, CGUseItemPacket& request)
{
    PlacedHero* hero = findHero(role, request.m_targetGuid);
    if (!hero)
        return session.refuse(ResultText::EQUIPMENT_NOT_WEARABLE);
    // The outfit is put together here first, so a refusal at any entry leaves the hero as it was.
    // Slots no entry fills stay blank and are emptied below.
    std::array<X_GUID, MAX_EQUIP_NUM_PER_HERO> slots{};
    for (const ItemAmount& entry : request.m_items) {
        const PlacedItem* piece = findItem(role.m_equipment, entry.m_guid);
        const auto row = piece ? session.world().tables.find<EquipTable>(piece->m_item.m_tableId) : std::nullopt;
        // The table counts equip points from 1 and the slots from 0. An unknown piece becomes -1
        // and fails the same test as a point out of range.
        const int slot = row ? row->equipPoint() - 1 : -1;
        if (slot < 0 || slot >= int(slots.size()) || slots[size_t(slot)].IsValid() ||
            wornByAnother(role, entry.m_guid, hero->m_hero.m_guid))
            return session.refuse(ResultText::EQUIPMENT_NOT_WEARABLE);
        // Only a piece put on now asks for its level: what the hero already wears may stay.
        if (hero->m_hero.m_equipment[size_t(slot)].m_equip != entry.m_guid && row->needLevel() > hero->m_hero.m_level)
            return session.refuse(ResultText::HERO_TOO_LOW_TO_WEAR);
        slots[size_t(slot)] = entry.m_guid;
    }
    // Kept from before the change, for the comparison at the end.
    const PlacedHero before = *hero;
    std::vector<X_GUID> changed;
    // Collects the pieces whose state changes. Putting B in place of A lists both, while a slot
    // that stays the same adds nothing.
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const X_GUID old = hero->m_hero.m_equipment[slot].m_equip;
        if (old != slots[slot]) {
            if (old.IsValid())
                changed.push_back(old);
            if (slots[slot].IsValid())
                changed.push_back(slots[slot]);
        }
        hero->m_hero.m_equipment[slot].m_equip = slots[slot];
    }
    // Done after all slots are set, so the flag follows from what the heroes wear in the end.
    for (const X_GUID guid : changed)
        if (PlacedItem* piece = findItem(role.m_equipment, guid))
            piece->m_item.m_equip.m_inUse = wornByAnyone(role, guid) ? 1 : 0;
    const X_GUID wearer = hero->m_hero.m_guid;
    if (!session.save())
        return;
    for (const X_GUID guid : changed)
        if (const PlacedItem* piece = findItem(role.m_equipment, guid)) {
            GCItemInfoPacket info = equipmentInfo(*piece, {GCItemInfoPacket::InUse});
            session.send(info);
        }
    // Saving reckoned the hero's values with what it wears now.
    tellHeroChanges(session, role, before, *findHero(role, wearer));
}

namespace {

/// The first hero of the tables that the role does not have yet.
std::optional<int32_t> newHeroFor(const GameSession& session, const Role& role)
{
    // The cast only serves to reach `world()` from a const session; the tables are just read. No
    // result means the role has every hero in them.
    for (const HeroAttrTable row : const_cast<GameSession&>(session).world().tables.rows<HeroAttrTable>())
        if (std::ranges::none_of(role.m_heroes, [&](const PlacedHero& h) { return h.m_hero.m_tableId == row.id(); }))
            return row.id();
    return std::nullopt;
}

} // namespace

/// Uses one of a stack of the common bag: the stack shrinks, or goes when it was the last.
void useBagItem(GameSession& session, Role& role, CGUseItemPacket& request)
{
    // One request uses one item, so a list of any other length is refused.
    if (request.m_items.size() != 1)
        return session.refuse(ResultText::ITEM_NOT_USABLE);
    PlacedItem* stack = findItem(role.m_commonItems, request.m_items[0].m_guid);
    if (!stack || stack->m_item.m_count < 1)
        return session.refuse(ResultText::ITEM_NOT_USABLE);
    // Kept apart because `stack` may no longer be valid once items are given.
    const int32_t id = stack->m_item.m_tableId;
    GameWorld& world = session.world();
    std::optional<int32_t> heroId;
    // A set, so a container that took several gifts is sent once.
    std::set<Role::Container> gained;
    std::vector<ItemNotice> notice;
    if (id == HERO_CARD) {
        if (role.m_heroes.size() >= size_t(Role::ROSTER_SIZE))
            return session.refuse(ResultText::ROSTER_FULL);
        // Chosen before the card is spent: a role that owns every hero keeps its card.
        heroId = newHeroFor(session, role);
        if (!heroId)
            return session.refuse(ResultText::EVERY_HERO_OWNED);
        const auto hero = makeHero(world, *heroId, int16_t(role.m_heroes.size()), 1);
        if (!hero)
            return session.refuse(ResultText::STORE_FAILED);
        role.m_heroes.add(*hero);
    } else if (id == GIFT_BAG) {
        for (const auto& [item, count] : GIFT_BAG_ITEMS) {
            const auto changed = giveItem(world, role, item, count);
            if (!changed)
                return session.refuse(ResultText::BAG_FULL);
            gained.insert(changed->begin(), changed->end());
            notice.push_back({item, count, 0});
        }
    } else if (id == STAMINA_POTION) {
        role.m_actionPoint += POTION_ACTION_POINTS;
    } else {
        return session.refuse(ResultText::ITEM_NOT_USABLE);
    }
    // The stack is found again: giving items may have moved the list it lay in.
    stack = findItem(role.m_commonItems, request.m_items[0].m_guid);
    // Holds the count from before the use, which is why the message below takes one off again: a
    // stack of 3 is stored as 2 and sent as 2.
    const PlacedItem used = *stack;
    const bool last = used.m_item.m_count <= 1;
    if (last)
        role.m_commonItems = without(role.m_commonItems, {used.m_item.m_guid});
    else
        stack->m_item.m_count = uint8_t(used.m_item.m_count - 1);
    if (!session.save())
        return;
    // The whole container first, for what the use gave; then the used stack, whose change refreshes the bag.
    for (const Role::Container container : gained)
        tellItems(session, role, container);
    if (last) {
        tellDeleted(session, Role::CommonItems, {used});
    } else {
        GCItemInfoPacket info;
        info.m_containerType = Role::CommonItems;
        info.m_guid = used.m_item.m_guid;
        info.m_tableId = id;
        info.m_pos = used.m_pos;
        info.m_item.m_count = uint8_t(used.m_item.m_count - 1);
        info.m_mask.setBit(GCItemInfoPacket::Count);
        session.send(info);
    }
    if (!notice.empty()) {
        GCItemListNotifyPacket list;
        for (const ItemNotice& entry : notice)
            list.m_items.add(entry);
        session.send(list);
    }
    if (heroId) {
        // The roster goes first, so the client has the hero by the time the result asks it to show
        // one.
        tellHeroes(session, role);
        GCGameResultPacket shown;
        shown.m_resultId = RESULT_HERO_GAINED;
        shown.m_param = *heroId;
        session.send(shown);
    } else if (id == STAMINA_POTION) {
        tellAttributes(session, {AttributeBit::ACTION_POINT});
    }
}

namespace {

bool sellable(GameWorld& world, const EquipTable& row)
{
    // A piece whose rule is not in the table cannot be sold.
    const auto rule = world.tables.find<ItemRulerTable>(row.rule());
    return rule && rule->rule(SELL_RULE) != 0;
}

void sell(GameSession& session, Role& role, CGSellItemPacket& request)
{
    if (request.m_container != Role::Equipment || request.m_items.empty())
        return session.refuse(ResultText::NOT_SELLABLE);
    // All pieces are checked and priced before any is removed, so one bad entry refuses the whole
    // sale.
    std::vector<PlacedItem> sold;
    int64_t gold = 0;
    for (const ItemAmount& entry : request.m_items) {
        const PlacedItem* piece = findItem(role.m_equipment, entry.m_guid);
        const auto row = piece ? session.world().tables.find<EquipTable>(piece->m_item.m_tableId) : std::nullopt;
        // A worn piece is refused whether its flag or a hero's slot says so. The search through
        // `sold` stops a piece named twice from being paid for twice.
        if (!row || piece->m_item.m_equip.m_inUse || wornByAnyone(role, entry.m_guid) ||
            !sellable(session.world(), *row) ||
            std::ranges::any_of(sold, [&](const PlacedItem& s) { return s.m_item.m_guid == entry.m_guid; }))
            return session.refuse(ResultText::NOT_SELLABLE);
        gold += equipment_rules::saleValue(row->salePrice(), piece->m_item.m_equip.m_strengthenLevel, row->pay());
        sold.push_back(*piece);
    }
    // Added in 64 bits and capped at the largest 32-bit number: 2,147,483,000 gold and a sale of
    // 1,000 give 2,147,483,647, not a negative balance.
    const int64_t total = int64_t(role.m_gold) + gold;
    role.m_gold = int32_t(std::min<int64_t>(total, INT32_MAX));
    std::vector<X_GUID> gone;
    for (const PlacedItem& piece : sold)
        gone.push_back(piece.m_item.m_guid);
    role.m_equipment = without(role.m_equipment, gone);
    if (!session.save())
        return;
    tellDeleted(session, Role::Equipment, sold);
    tellAttributes(session, {AttributeBit::GOLD});
}

void strengthen(GameSession& session, Role& role, CGEquipStrenPacket& request)
{
    PlacedItem* piece = findItem(role.m_equipment, request.m_guid);
    const auto row = piece ? session.world().tables.find<EquipTable>(piece->m_item.m_tableId) : std::nullopt;
    if (!row)
        return session.refuse(ResultText::EQUIPMENT_NOT_WEARABLE);
    const int level = piece->m_item.m_equip.m_strengthenLevel;
    // The player's own level is a limit too: at level 10 a piece can go from 9 to 10 but no
    // further.
    if (level >= role.m_level || level >= MAX_STRENGTHEN)
        return session.refuse(ResultText::STRENGTHEN_AT_LIMIT);
    // A negative unit counts as 0, or strengthening would pay the player.
    const int64_t cost = equipment_rules::strengthenCost(level, std::max(row->pay(), 0));
    if (cost > role.m_gold)
        return session.refuse(ResultText::NOT_ENOUGH_GOLD);
    // Has to come before the new level is set, so that it shows the hero's old values.
    const std::optional<PlacedHero> wearer = wearerOf(role, request.m_guid);
    // The cost fits 32 bits here, for it was just found to be no more than the gold.
    role.m_gold -= int32_t(cost);
    piece->m_item.m_equip.m_strengthenLevel = level + 1;
    const PlacedItem changed = *piece;
    if (!session.save())
        return;
    GCItemInfoPacket info = equipmentInfo(changed, {GCItemInfoPacket::Strengthen});
    session.send(info);
    tellAttributes(session, {AttributeBit::GOLD});
    tellWearerChanges(session, role, wearer);
}

// Searches by the level column, not by the row's key.
std::optional<EquipbuquanTable> refineRow(GameWorld& world, int level)
{
    for (const EquipbuquanTable row : world.tables.rows<EquipbuquanTable>())
        if (row.level() == level)
            return row;
    return std::nullopt;
}

/// The experience that completes refine level `level`.
int refineNeed(GameWorld& world, int level)
{
    // The need is kept in the row of the level to be reached: completing level 2 reads the row of
    // level 3.
    const auto row = refineRow(world, level + 1);
    return row ? row->levelExp() : 0;
}

/// The experience a piece gives when it is fed.
int64_t fedExp(GameWorld& world, const EquipData& piece)
{
    // The experience gathered towards the next level counts in full, and the row of its present
    // level adds its own and one more. With 20 gathered and a row of 100 the piece gives 121.
    const auto row = refineRow(world, piece.m_compoundLevel);
    return piece.m_compoundExp + (row ? row->exp() + 1 : 0);
}

void compound(GameSession& session, Role& role, CGEquipCompoundPacket& request)
{
    GameWorld& world = session.world();
    PlacedItem* target = findItem(role.m_equipment, request.m_targetGuid);
    const auto row = target ? world.tables.find<EquipTable>(target->m_item.m_tableId) : std::nullopt;
    if (!row)
        return session.refuse(ResultText::NOTHING_TO_FEED);
    if (target->m_item.m_equip.m_compoundLevel >= MAX_REFINE)
        return session.refuse(ResultText::REFINED_TO_THE_TOP);
    if (request.m_materials.empty())
        return session.refuse(ResultText::NOTHING_TICKED_TO_FEED);
    // Copies of the pieces to be fed, gathered while the whole request is checked; nothing is
    // changed until every one has passed.
    std::vector<PlacedItem> fed;
    int64_t exp = 0;
    for (const CompoundMaterial& material : request.m_materials) {
        const PlacedItem* piece = findItem(role.m_equipment, material.m_guid);
        const auto fedRow = piece ? world.tables.find<EquipTable>(piece->m_item.m_tableId) : std::nullopt;
        // Food must fit the same slot and be of the same quality as the target. It may not be the
        // target itself, be worn by a hero, or be named twice, which would count its experience
        // double.
        if (!fedRow || material.m_guid == request.m_targetGuid || wornByAnyone(role, material.m_guid) ||
            fedRow->equipPoint() != row->equipPoint() || fedRow->quality() != row->quality() ||
            std::ranges::any_of(fed, [&](const PlacedItem& f) { return f.m_item.m_guid == material.m_guid; }))
            return session.refuse(ResultText::NOTHING_TO_FEED);
        exp += fedExp(world, piece->m_item.m_equip);
        fed.push_back(*piece);
    }
    const std::optional<PlacedHero> wearer = wearerOf(role, request.m_targetGuid);
    EquipData& refine = target->m_item.m_equip;
    int64_t have = int64_t(refine.m_compoundExp) + exp;
    // One feeding can raise several levels. With needs of 100, 200 and 300, a fresh piece given
    // 350 rises two levels and keeps 50.
    while (refine.m_compoundLevel < MAX_REFINE && have >= refineNeed(world, refine.m_compoundLevel)) {
        have -= refineNeed(world, refine.m_compoundLevel);
        ++refine.m_compoundLevel;
    }
    // At the top the experience is set to the need of the last step, which shows as full, and the
    // surplus is lost.
    refine.m_compoundExp = refine.m_compoundLevel >= MAX_REFINE ? refineNeed(world, MAX_REFINE - 1) : int32_t(have);
    // Copied now because the list is rebuilt below, after which neither `target` nor `refine` may
    // be used.
    const PlacedItem changed = *target;
    std::vector<X_GUID> gone;
    for (const PlacedItem& piece : fed)
        gone.push_back(piece.m_item.m_guid);
    role.m_equipment = without(role.m_equipment, gone);
    if (!session.save())
        return;
    // The eaten pieces go first, then the target's new level and experience, then what its wearer
    // gained by them.
    tellDeleted(session, Role::Equipment, fed);
    GCItemInfoPacket info = equipmentInfo(changed, {GCItemInfoPacket::CompoundLevel, GCItemInfoPacket::CompoundExp});
    session.send(info);
    tellWearerChanges(session, role, wearer);
}

} // namespace

void fileEquipment(GameRequests& requests)
{
    requests.onPlaying<CGSellItemPacket>(sell);
    requests.onPlaying<CGEquipStrenPacket>(strengthen);
    requests.onPlaying<CGEquipCompoundPacket>(compound);
}

} // namespace zelt::devserver
