/*
 * Sends a veteran player's equipment and item requests to a running server and checks the replies,
 * their order and what they do to gold, bags and hero attributes. The fixture swaps in small
 * tables with round numbers, so that the expected costs and gains can be worked out by hand.
 * Helpers either ask for a list and return it, or just take a reply that an earlier request
 * caused, so they have to be called in the order in which the server answers.
 */
#include "GameWorldFixture.h"

#include "devserver/DevServer.h"
#include "devserver/RoleStore.h"

#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"

#include <algorithm>
#include <optional>

namespace zelt::devserver {
namespace {

constexpr int32_t TWIN_BLADES = 10010004; // grade 6, 300 a strengthen step, sells for 2160
constexpr int32_t IRON_SWORD = 10010001;  // grade 1, sells for 60; the veteran's first hero wears one

/// Two weapons of the sample tables' values, a rule that lets them be sold and the first refine levels.
class EquipmentRequests : public GameWorldFixture {
protected:
    EquipmentRequests()
    {
        // The tables are written between a stop and a start, so the server that the tests talk to
        // has started with these rows in place.
        stopServer();
        // id, ..., level to wear 5, equip point 7, attack 8, sale price 26, rule 27, attack a strengthen step 36,
        // quality 40, strengthen money 41
        writeTable(
            "Equip.tab", 49, {1, 2, 3, 4, 44, 45},
            {{{0, std::to_string(IRON_SWORD)},
              {5, "1"},
              {7, "1"},
              {8, "12"},
              {26, "60"},
              {27, "1"},
              {36, "100"},
              {40, "1"},
              {41, "50"}},
             {{0, std::to_string(TWIN_BLADES)}, {5, "50"}, {7, "1"}, {26, "2160"}, {27, "1"}, {40, "6"}, {41, "300"}}});
        // This is the rule 1 that both weapons name in column 27.
        writeTable("ItemRuler.tab", 10, {1}, {{{0, "1"}, {3, "1"}}});
        // id, level, the experience that completes the level below, -, -, what a piece of the level gives beyond it
        writeTable("Equipbuquan.tab", 9, {},
                   {{{0, "1"}, {1, "0"}, {2, "0"}, {5, "59"}},
                    {{0, "2"}, {1, "1"}, {2, "100"}, {5, "100"}},
                    {{0, "3"}, {1, "2"}, {2, "200"}, {5, "300"}}});
        startServer();
    }
};

/// The first hero of the client's roster, asked for as the game does; nothing when the roster is empty.
std::optional<HeroAttrData> firstHero(GameClient& client)
{
    // The roster lists heroes with their worn pieces as guids alone; where a piece lies in the bag
    // has to be looked up in the equipment list.
    CGAskHeroListPacket ask;
    ask.m_containerType = 0;
    client.send(ask);
    const auto roster = client.take<GCNewHeroListPacket>();
    if (!roster || roster->m_heroes.empty())
        return std::nullopt;
    return roster->m_heroes[0].m_hero;
}

std::vector<PlacedItem> equipmentOf(GameClient& client)
{
    CGAskItemListPacket ask;
    // Value 1 asks for the equipment bag and 0, in commonItemsOf(), for the common items. Use and
    // sell requests number their containers the same way.
    ask.m_value = 1;
    client.send(ask);
    const auto list = client.take<GCNewItemListPacket>();
    return list ? std::vector<PlacedItem>(list->m_items.begin(), list->m_items.end()) : std::vector<PlacedItem>{};
}

// Worn pieces stay in the equipment bag and differ from spare ones by their in-use flag, so a
// caller has to say which of the two it wants.
std::vector<PlacedItem> piecesOf(const std::vector<PlacedItem>& bag, int32_t tableId, bool worn)
{
    std::vector<PlacedItem> found;
    for (const PlacedItem& item : bag)
        if (item.m_item.m_tableId == tableId && (item.m_item.m_equip.m_inUse != 0) == worn)
            found.push_back(item);
    return found;
}

std::vector<PlacedItem> commonItemsOf(GameClient& client)
{
    CGAskItemListPacket ask;
    ask.m_value = 0;
    client.send(ask);
    const auto list = client.take<GCNewItemListPacket>();
    return list ? std::vector<PlacedItem>(list->m_items.begin(), list->m_items.end()) : std::vector<PlacedItem>{};
}

int heldOf(const std::vector<PlacedItem>& bag, int32_t tableId)
{
    // One item can lie in several stacks, so the counts are added up; an item that is not held
    // gives 0.
    int held = 0;
    for (const PlacedItem& item : bag)
        if (item.m_item.m_tableId == tableId)
            held += item.m_item.m_count;
    return held;
}

// Sends nothing itself: it takes the attribute message that follows a change of gold. With no such
// message it gives -1, which matches no amount expected here.
int32_t goldOf(GameClient& client)
{
    const auto attributes = client.take<GCRetHumanDetailAttrPacket>();
    return attributes ? attributes->m_gold : -1;
}

// Gives -1 when no result message came, so a request that was wrongly accepted fails the
// comparison with a refusal code.
int32_t refusalOf(GameClient& client)
{
    const auto result = client.take<GCGameResultPacket>();
    return result ? result->m_resultId : -1;
}

TEST_F(EquipmentRequests, AGiftBagGivesWhatItsNoticeListsAndNothingBesides)
{
    constexpr int32_t GIFT_BAG = 12051040;
    stopServer();
    // The veteran is made with the gift bags when the tables know them, and what they hold.
    std::vector<FixtureRow> items;
    for (const char* id : {"12000001", "12000002", "12051040", "12021001", "12051018"})
        items.push_back({{0, id}, {14, "99"}});
    writeTable("CommonItem.tab", 23, {1, 2, 3, 4, 5}, items);
    startServer();
    auto veteran = loggedIn("veteran");
    // The bag before the use is kept, because the notice is checked against the difference between
    // the two lists.
    const auto before = commonItemsOf(*veteran);
    const auto bag = std::ranges::find(before, GIFT_BAG, [](const PlacedItem& item) { return item.m_item.m_tableId; });
    ASSERT_NE(bag, before.end());
    CGUseItemPacket use;
    use.m_containerType = 0;
    use.m_items.add({bag->m_pos, bag->m_item.m_guid, 1});
    veteran->send(use);
    // Three replies follow in this order: the new common items, the bag's own stack, and the
    // notice of what was given.
    const auto after = veteran->take<GCNewItemListPacket>();
    ASSERT_TRUE(after);
    const std::vector<PlacedItem> bagAfter(after->m_items.begin(), after->m_items.end());
    ASSERT_TRUE(veteran->take<GCItemInfoPacket>()) << "one bag fewer";
    const auto notice = veteran->take<GCItemListNotifyPacket>();
    ASSERT_TRUE(notice);
    ASSERT_FALSE(notice->m_items.empty());
    // If 2 of an item were held and the notice lists 3, 5 must be held now. An id listed twice
    // would fail, since the difference holds the sum of both entries.
    for (const ItemNotice& listed : notice->m_items)
        EXPECT_EQ(heldOf(bagAfter, listed.m_tableId) - heldOf(before, listed.m_tableId), listed.m_count)
            << listed.m_tableId;
    // The connection and the server are closed before the store is opened here, so what is read is
    // what the server left on disk.
    veteran.reset();
    stopServer();
    RoleStore store(root + "/data/" + DevServer::ROLE_STORE);
    const auto role = store.find("veteran");
    ASSERT_TRUE(role);
    // The veteran starts with 500000 gold and must still have it.
    EXPECT_EQ(role->m_gold, 500000) << "no gold that the notice does not list";
    EXPECT_EQ(role->m_stone, 5000);
}

TEST_F(EquipmentRequests, StrengtheningChargesTheTablesRisingCostAndRefusesWhatItCannotDo)
{
    auto veteran = loggedIn("veteran");
    const auto blades = piecesOf(equipmentOf(*veteran), TWIN_BLADES, false);
    ASSERT_EQ(blades.size(), 1u);
    CGEquipStrenPacket strengthen;
    strengthen.m_guid = blades[0].m_item.m_guid;
    strengthen.m_addStren = 1;
    int32_t gold = 500000;
    // Here k is the level before the step: 0 gives 1 x 300, 1 gives 3 x 300 and 2 gives 6 x 300.
    // The three steps cost 3000 together and leave 497000.
    for (const int cost : {300, 900, 1800}) { // (k + 1)(k + 2) / 2 x 300
        veteran->send(strengthen);
        const auto info = veteran->take<GCItemInfoPacket>();
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->m_mask.isSetBit(GCItemInfoPacket::Strengthen));
        EXPECT_EQ(info->GetEquipStrenLevel(), cost == 300 ? 1 : cost == 900 ? 2 : 3);
        gold -= cost;
        EXPECT_EQ(goldOf(*veteran), gold);
    }
    // The guid belongs to no piece of the veteran, so the request is refused before any cost is
    // told.
    strengthen.m_guid = X_GUID(12345);
    veteran->send(strengthen);
    EXPECT_EQ(refusalOf(*veteran), 2231) << "no such piece";
}

TEST_F(EquipmentRequests, AWornPieceThatChangesOrComesOffMovesItsWearersAttack)
{
    auto veteran = loggedIn("veteran");
    const auto bag = equipmentOf(*veteran);
    const auto first = firstHero(*veteran);
    ASSERT_TRUE(first);
    const HeroAttrData hero = *first;
    // Place 0 holds the weapon, here the iron sword with its 12 points of attack.
    const X_GUID sword = hero.m_equipment[0].m_equip;
    ASSERT_TRUE(sword.IsValid());
    EXPECT_EQ(hero.m_magicAttack, hero.m_physicAttack) << "both attacks are the hero's one attack";

    // A star adds the strengthen step's hundredth: 1 point of attack.
    CGEquipStrenPacket strengthen;
    strengthen.m_guid = sword;
    strengthen.m_addStren = 1;
    veteran->send(strengthen);
    ASSERT_TRUE(veteran->take<GCItemInfoPacket>());
    // Called only to take the gold message, which comes between the piece and its wearer's new
    // attributes.
    goldOf(*veteran);
    const auto stronger = veteran->take<GCHeroDetailAttrPacket>();
    ASSERT_TRUE(stronger);
    EXPECT_EQ(stronger->m_guid, hero.m_guid);
    EXPECT_EQ(stronger->m_physicAttack, hero.m_physicAttack + 1);
    EXPECT_EQ(stronger->m_magicAttack, hero.m_physicAttack + 1);

    // A wear request names the whole set the hero shall wear, so one without items takes
    // everything off.
    CGUseItemPacket bare;
    bare.m_containerType = 1;
    bare.m_targetGuid = hero.m_guid;
    veteran->send(bare);
    // Each piece that comes off is told in a message of its own, and all of them come before the
    // hero's attributes.
    for (const HeroEquipSlot& slot : hero.m_equipment)
        if (slot.m_equip.IsValid())
            ASSERT_TRUE(veteran->take<GCItemInfoPacket>());
    const auto bareHero = veteran->take<GCHeroDetailAttrPacket>();
    ASSERT_TRUE(bareHero);
    // The comparison is with the attack before the star was added. A hero who showed 100 has 101
    // with the star and 88 without the sword.
    EXPECT_EQ(bareHero->m_physicAttack, hero.m_physicAttack - 12) << "the sword's 12 and its star are gone";
    EXPECT_EQ(bareHero->m_magicDefence, bareHero->m_physicDefence);
}

TEST_F(EquipmentRequests, SellingDeletesThePiecesAndPaysTheirTotalButNeverAWornOne)
{
    auto veteran = loggedIn("veteran");
    const auto bag = equipmentOf(*veteran);
    const auto spare = piecesOf(bag, IRON_SWORD, false);
    const auto worn = piecesOf(bag, IRON_SWORD, true);
    ASSERT_EQ(spare.size(), 2u);
    ASSERT_EQ(worn.size(), 1u);

    CGSellItemPacket wornSale;
    wornSale.m_container = 1;
    // The spare piece comes before the worn one, so a server that sold piece by piece would
    // already have deleted it when it met the worn one. The sale of both spares further down shows
    // that nothing was taken.
    wornSale.AddItem(spare[0].m_pos, spare[0].m_item.m_guid, 1);
    wornSale.AddItem(worn[0].m_pos, worn[0].m_item.m_guid, 1);
    veteran->send(wornSale);
    EXPECT_EQ(refusalOf(*veteran), 2232) << "a worn piece spoils the whole sale";

    CGSellItemPacket sale;
    sale.m_container = 1;
    for (const PlacedItem& piece : spare)
        sale.AddItem(piece.m_pos, piece.m_item.m_guid, 1);
    veteran->send(sale);
    const auto gone = veteran->take<GCItemDeletePacket>();
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->m_items.size(), 2u);
    // Two swords at 60 make 500120, which also shows that the refused sale paid nothing.
    EXPECT_EQ(goldOf(*veteran), 500000 + 2 * 60);
    EXPECT_TRUE(piecesOf(equipmentOf(*veteran), IRON_SWORD, false).empty());
}

TEST_F(EquipmentRequests, FeedingDeletesTheFedPiecesFirstThenTellsTheTargetsRefine)
{
    auto veteran = loggedIn("veteran");
    const auto bag = equipmentOf(*veteran);
    // The piece that is fed may be worn, while what it is fed with comes from the spare pieces.
    const auto target = piecesOf(bag, IRON_SWORD, true);
    const auto fodder = piecesOf(bag, IRON_SWORD, false);
    const auto other = piecesOf(bag, TWIN_BLADES, false);
    ASSERT_EQ(fodder.size(), 2u);

    CGEquipCompoundPacket wrong;
    wrong.m_targetPos = target[0].m_pos;
    wrong.m_targetGuid = target[0].m_item.m_guid;
    // The blades are of grade 6 and the sword is of grade 1.
    wrong.AddMaterial(other[0].m_pos, other[0].m_item.m_guid, 1);
    veteran->send(wrong);
    EXPECT_EQ(refusalOf(*veteran), 2233) << "another grade cannot be fed";

    CGEquipCompoundPacket feed;
    feed.m_targetPos = target[0].m_pos;
    feed.m_targetGuid = target[0].m_item.m_guid;
    for (const PlacedItem& piece : fodder)
        feed.AddMaterial(piece.m_pos, piece.m_item.m_guid, 1);
    veteran->send(feed);
    const auto gone = veteran->take<GCItemDeletePacket>();
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->m_items.size(), 2u);
    const auto info = veteran->take<GCItemInfoPacket>();
    ASSERT_TRUE(info);
    // Each unrefined piece gives 60 (the refine table's 59 and one), and level 1 takes 100.
    EXPECT_EQ(info->GetEquipCompoundLevel(), 1);
    // Two pieces give 120. Level 1 uses up 100, and the 20 left are short of the 200 that level 2
    // takes.
    EXPECT_EQ(info->GetEquipCompoundExp(), 20);
}

TEST_F(EquipmentRequests, TakingOffSendsTheWornFlagThenTheHerosEquipment)
{
    auto veteran = loggedIn("veteran");
    const auto bag = equipmentOf(*veteran);
    const auto first = firstHero(*veteran);
    ASSERT_TRUE(first);
    const HeroAttrData& hero = *first;
    const X_GUID sword = hero.m_equipment[0].m_equip;
    ASSERT_TRUE(sword.IsValid());

    // The blades ask for level 50 and the veteran's heroes are 30.
    const auto blades = piecesOf(bag, TWIN_BLADES, false);
    ASSERT_EQ(blades.size(), 1u);
    CGUseItemPacket tooHigh;
    tooHigh.m_containerType = 1;
    tooHigh.m_targetGuid = hero.m_guid;
    tooHigh.AddItem(blades[0].m_pos, blades[0].m_item.m_guid, 1);
    veteran->send(tooHigh);
    EXPECT_EQ(refusalOf(*veteran), 2700);

    CGUseItemPacket wear;
    wear.m_containerType = 1;
    wear.m_targetGuid = hero.m_guid;
    // Starting at place 1 leaves the weapon out of the set, and that is what takes the sword off;
    // the other pieces are named again so that they stay on.
    for (size_t slot = 1; slot < hero.m_equipment.size(); ++slot)
        if (const X_GUID piece = hero.m_equipment[slot].m_equip; piece.IsValid()) {
            // The request needs the bag position as well as the guid, and worn pieces are still
            // listed in the bag.
            const auto placed =
                std::ranges::find_if(bag, [&](const PlacedItem& p) { return p.m_item.m_guid == piece; });
            wear.AddItem(placed->m_pos, piece, 1);
        }
    veteran->send(wear);
    const auto info = veteran->take<GCItemInfoPacket>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->m_guid, sword);
    EXPECT_EQ(info->m_item.m_equip.m_inUse, 0);
    const auto detail = veteran->take<GCHeroDetailAttrPacket>();
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->m_mask.isSetBit(20)) << "the equipment bit reopens the hero screen";
    // The hero's place 0 is empty now, which matches the cleared in-use flag of the sword.
    EXPECT_FALSE(detail->m_equipment[0].IsValid());

    // The container and the hero stay set from the request before; just the pieces are replaced by
    // a guid that is not in the bag.
    wear.m_items.clear();
    wear.AddItem(0, X_GUID(777), 1);
    veteran->send(wear);
    EXPECT_EQ(refusalOf(*veteran), 2231);
}

} // namespace
} // namespace zelt::devserver
