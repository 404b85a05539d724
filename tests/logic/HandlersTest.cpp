/*
 * Feeds hand-built packets to the game's packet handlers, with no server and no connection, and
 * checks what they leave behind. A test fills a packet, run() executes its handler, and the
 * effects show in the model behind `rig.pool`, in the events of `rig.log` and in the screens,
 * states and sounds of `rig.flow`. Reading the event log also empties it, so a bare read before a
 * step discards what the setup raised, and an exact comparison covers what came since the last
 * read. Handlers that touch the player need logIn() first.
 */
#include "LogicRig.h"

#include "model/BattleData.h"
#include "model/ChatData.h"
#include "model/CopySceneManager.h"
#include "model/EscortDataClient.h"
#include "model/GetGoods.h"
#include "model/Item.h"
#include "model/ItemEquip.h"
#include "model/NoticeData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "model/SportsData.h"
#include "services/Activity.h"

#include <gtest/gtest.h>

#include <tuple>

#include <algorithm>

namespace zelt::testing {
namespace {

// Wider than 32 bits, so an identifier cut short on its way through a handler would no longer
// match.
constexpr uint64_t SELF = 0x100000001;

// One letter per column of the hero table: 50 columns, of which 2 and 45, counted from 0, hold
// text and the others integers. The same string builds the rows, so header and rows cannot drift
// apart.
std::string heroTypes()
{
    std::string types(50, 'i');
    types[2] = types[45] = 's';
    return types;
}

class HandlersTest : public ::testing::Test {
protected:
    // The tables hold just what the tests refer to: heroes 5 and 44, one chapter with stage 101,
    // the sender name of notices, the order text and the single offer 7. Another table id in a
    // test needs a row here first.
    HandlersTest()
        : rig({{"HeroAttr.tab", table(heroTypes(), {row(heroTypes(), 5), row(heroTypes(), 44)})},
               CHAPTER_ONE,
               STAGE_101,
               {"Lang.tab", table("isi", {"1548\tHerald\t1", "2900\tOrdered: %d jewels\t1"})},
               {"Charge.tab", table("isissiiiiii", {"7\tChest\t30\t5\t300\t0\t0\t0\t0\t0\t0"})}})
    {}

    ObjectManager& objects() { return *rig.pool.getObjectManager(); }
    // Goes through the self object, which does not exist before logIn().
    PlayerData& player() { return *objects().getSelf()->playerData(); }
    // Creates the self object directly, in place of the packets of a login.
    void logIn() { objects().CreateObject(OBJECT_TYPE_SELF, SELF); }

    // Picks the handler by the packet's type and hands on its result. In these tests 0 comes back
    // when a packet could not be applied, such as one for a player not logged in, and 1 when it
    // was handled.
    template <class Received>
    int run(Received& packet)
    {
        return PacketHandler<Received>::Execute(&packet, nullptr);
    }

    /// A hero list of `owner` for `container`, with a hero of table id 5 at each position of `positions`.
    static GCNewHeroListPacket heroList(uint64_t owner, EM_HERO_CONTAINER_TYPE container,
                                        std::initializer_list<int16_t> positions)
    {
        GCNewHeroListPacket packet;
        packet.m_owner = X_GUID(owner);
        packet.m_containerType = static_cast<uint8_t>(container);
        packet.m_containerSize = 10;
        for (int16_t pos : positions) {
            PlacedHero placed;
            placed.m_pos = pos;
            // The identifier follows from owner and position: position 2 of SELF is SELF + 0x1002.
            // Sending the same position again therefore names the same hero, and two owners'
            // heroes stay apart.
            placed.m_hero.m_guid = X_GUID(owner + 0x1000 + static_cast<uint64_t>(pos));
            placed.m_hero.m_tableId = 5;
            packet.m_heroes.add(placed);
        }
        return packet;
    }

    static std::vector<std::pair<int, int>> tips(const DataPool& pool)
    {
        std::vector<std::pair<int, int>> out;
        for (const tipItem& tip : pool.getTipItems())
            out.emplace_back(tip.tableId, tip.count);
        return out;
    }

    // For tests that care about one event among others; order and repeats do not matter here.
    static bool has(const std::vector<GAME_EVENT_ID>& events, GAME_EVENT_ID event)
    {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    LogicRig rig;
};

TEST_F(HandlersTest, AttributesApplyOnlyWhatTheMaskCarriesAndAlwaysRefreshTheMainPage)
{
    GCRetHumanDetailAttrPacket packet;
    // The mask is still empty. Before login there is nobody to apply it to, so not even the main
    // page is refreshed.
    EXPECT_EQ(run(packet), 0) << "no self yet";
    EXPECT_TRUE(rig.log.ids().empty());

    logIn();
    // A known amount, to show that a packet without the gold bit leaves it alone.
    player().SetGold(10);
    EXPECT_EQ(run(packet), 1);
    EXPECT_EQ(rig.log.ids(), std::vector<GAME_EVENT_ID>{GAME_EVENT_MAINPAGE_UPDATA});
    EXPECT_EQ(player().GetGold(), 10u);

    // Bit 6 announces the gold. Setting the field without the bit would change nothing.
    packet.m_mask.setBit(6);
    packet.m_gold = 250;
    run(packet);
    EXPECT_EQ(player().GetGold(), 250u);
    // The whole list in order: the four events that follow the gold come first and the refresh of
    // the main page closes it.
    EXPECT_EQ(rig.log.ids(), (std::vector<GAME_EVENT_ID>{
                                 GAME_EVENT_SECRETSTORE_UPDATA, GAME_EVENT_COLLECTION_ACTIVITY_UPDATA,
                                 GAME_EVENT_MESSAGE_UPDATA, GAME_EVENT_RECHARGE_UPDATA, GAME_EVENT_MAINPAGE_UPDATA}));
}

TEST_F(HandlersTest, AGoddessWithoutItsHeroIdKeepsTheHeroTableRow)
{
    logIn();
    const X_GUID goddess(SELF + 9);
    auto* hero = static_cast<ObjectHero*>(objects().CreateObject(OBJECT_TYPE_HERO, goddess.GetValue()));
    // Gives the hero a row that the first packet, which names the goddess but not her hero id,
    // must not wipe out.
    hero->SetTableID(44);

    GCRetHumanDetailAttrPacket packet;
    // Bit 26 carries the goddess's identifier, bit 27 her hero id and bit 12 the line-up.
    packet.m_mask.setBit(26);
    packet.m_goddessHeroGuid = goddess;
    run(packet);
    EXPECT_EQ(player().GetGoddessHeroGuid(), goddess.GetValue());
    EXPECT_EQ(hero->GetTableID(), 44);
    EXPECT_NE(hero->getTableData(), nullptr);

    // Bits add up in the same packet, so 26, 27 and 12 now arrive together. The line-up names the
    // goddess too, so she has to be in place before it is resolved.
    packet.m_mask.setBit(27);
    packet.m_goddessHeroId = 5;
    packet.m_mask.setBit(12);
    packet.m_fightHeroes[0] = goddess;
    run(packet);
    EXPECT_EQ(hero->GetTableID(), 5);
    EXPECT_EQ((*player().GetFightHero())[0], hero) << "the line-up takes the hero the goddess bit made";

    // The goddess bit is still set, now with the empty identifier; creating an object for it would
    // raise the count.
    packet.m_goddessHeroGuid = X_GUID();
    const size_t heroes = objects().heroCount();
    run(packet);
    EXPECT_EQ(objects().heroCount(), heroes) << "no hero for the empty identifier";
}

TEST_F(HandlersTest, AnItemSentAgainIsUpdatedInPlace)
{
    logIn();
    GCNewItemListPacket packet;
    packet.m_containerType = EM_ITEM_CONTAINER_COMMON;
    packet.m_containerSize = 10;
    PlacedItem placed;
    placed.m_pos = 2;
    placed.m_item.m_tableId = 12000001;
    placed.m_item.m_guid = X_GUID(77);
    placed.m_item.m_count = 3;
    packet.m_items.add(placed);
    ASSERT_EQ(run(packet), 1);
    // The address is kept to tell an updated item from one that was deleted and created anew.
    Item* first = rig.pool.getBagData()->getItem(2, EM_ITEM_CONTAINER_COMMON);
    ASSERT_NE(first, nullptr);

    // Same identifier and table id with another slot and count: the item moves from 2 to 5, and
    // slot 2 must end up empty.
    packet.m_items[0].m_pos = 5;
    packet.m_items[0].m_item.m_count = 9;
    run(packet);
    EXPECT_EQ(objects().itemCount(), 1u);
    EXPECT_EQ(objects().FindItem(uint64_t{77}), first);
    EXPECT_EQ(first->GetCount(), 9u);
    EXPECT_EQ(rig.pool.getBagData()->getItem(2, EM_ITEM_CONTAINER_COMMON), nullptr);
    EXPECT_EQ(rig.pool.getBagData()->getItem(5, EM_ITEM_CONTAINER_COMMON), first);

    // The same identifier under another table id is another kind of item: the old one goes with its slot.
    packet.m_items[0].m_pos = 6;
    packet.m_items[0].m_item.m_tableId = 11000001;
    run(packet);
    EXPECT_EQ(objects().itemCount(), 1u);
    Item* gem = objects().FindItem(uint64_t{77});
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetTableID(), 11000001);
    EXPECT_EQ(rig.pool.getBagData()->getItem(5, EM_ITEM_CONTAINER_COMMON), nullptr);
    EXPECT_EQ(rig.pool.getBagData()->getItem(6, EM_ITEM_CONTAINER_COMMON), gem);
    // Changes the kind once more, so slot 5 again holds a common item for the deletion below.
    packet.m_items[0].m_pos = 5;
    packet.m_items[0].m_item.m_tableId = 12000001;
    run(packet);
    ASSERT_EQ(objects().itemCount(), 1u);

    // The summary of the list lets go of an item that is deleted.
    GCItemDeletePacket removal;
    removal.m_containerType = EM_ITEM_CONTAINER_COMMON;
    removal.m_items.add({5, X_GUID(77)});
    run(removal);
    EXPECT_EQ(objects().itemCount(), 0u);
    // The summary of gains refers to items by pointer, so a deleted item left in it would dangle.
    EXPECT_EQ(rig.pool.getGetGoods()->getResolveItem(0).item, nullptr);
}

TEST_F(HandlersTest, AContainerSizeOutsideItsRangeIsRefused)
{
    logIn();
    // One below the range, one above the largest size of 32768, and a value far beyond it. A
    // refused size must leave the container at 0 slots, not partly resized.
    for (int32_t size : {-1, 32769, 1 << 30}) {
        GCNewItemListPacket packet;
        packet.m_containerType = EM_ITEM_CONTAINER_EQUIP;
        packet.m_containerSize = size;
        EXPECT_EQ(run(packet), 0) << size;
        EXPECT_EQ(rig.pool.getBagData()->GetBagSize(EM_ITEM_CONTAINER_EQUIP), 0u) << size;
    }
    GCNewItemListPacket largest;
    largest.m_containerType = EM_ITEM_CONTAINER_EQUIP;
    largest.m_containerSize = 32768;
    EXPECT_EQ(run(largest), 1);
    EXPECT_EQ(rig.pool.getBagData()->GetBagSize(EM_ITEM_CONTAINER_EQUIP), 32768u);
}

TEST_F(HandlersTest, StageUpdatesOfTheRewardTypesLeaveTheMapAlone)
{
    CopySceneManager& map = *rig.pool.getCopySceneManager();
    CopySceneGroup* chapter = map.getCopySceneGroupById(1);
    ASSERT_NE(chapter, nullptr);
    // Types 2 and 3 pay out gold without opening anything on the map, although the packet names a
    // real chapter and stage.
    for (int32_t type : {2, 3}) {
        GCUpdateCopyScenePacket packet;
        packet.m_returnType = type;
        packet.m_groupId = 1;
        packet.m_copySceneId = 101;
        packet.m_status = 2;
        // 42 for type 2 and 43 for type 3, so the second round cannot pass on the first one's
        // gold.
        packet.m_awardGold = 40 + type;
        EXPECT_EQ(run(packet), 1);
        EXPECT_FALSE(chapter->isAsked()) << type;
        EXPECT_EQ(map.getAwardScene(), nullptr) << type;
        EXPECT_EQ(rig.pool.getGetGoods()->getGold(), 40 + type);
        EXPECT_EQ(rig.log.ids(), (std::vector<GAME_EVENT_ID>{GAME_EVENT_RECHARGE_TIPS, GAME_EVENT_ACHIEVEMENTVIEW_TIPS,
                                                             GAME_EVENT_COLLECTION_ACTIVITY_TIPS}));
    }

    // The same chapter and stage with type 0 do reach the map, which shows that the type made the
    // difference and not the identifiers.
    GCUpdateCopyScenePacket result;
    result.m_returnType = 0;
    result.m_groupId = 1;
    result.m_copySceneId = 101;
    result.m_status = 2;
    run(result);
    EXPECT_TRUE(chapter->isAsked());
    EXPECT_EQ(map.getAwardScene(), chapter->getCopySceneById(101));
}

TEST_F(HandlersTest, TheArenaKeepsBothPrizeValues)
{
    GCArenaChallengePrizePacket packet;
    // Two different values, so neither can stand in for the other unnoticed.
    packet.m_exp = 120;
    packet.m_gold = 3400;
    run(packet);
    EXPECT_EQ(rig.pool.getSportsData()->GetPrizeExp(), 120);
    EXPECT_EQ(rig.pool.getSportsData()->GetPrizeGold(), 3400);
    EXPECT_TRUE(rig.log.ids().empty());
}

// The remaining time is start + 11 - now: with a start of 100, a current time of 105 leaves 6 and
// 130 leaves -19, which is not cut off at 0. State 1 holds while time remains; from 0 on it
// becomes 4, or 2 when the escort was plundered.
TEST_F(HandlersTest, TheEscortCountsDownFromItsStartTime)
{
    logIn();
    struct Case {
        int32_t now;
        int32_t plundered;
        int remaining;
        int state;
    };
    // A start ahead of the current time is an escort longer than the 11 units: its whole time is counted.
    for (const Case& c :
         {Case{105, 0, 6, 1}, Case{111, 0, 0, 4}, Case{111, 1, 0, 2}, Case{130, 0, -19, 4}, Case{51, 0, 60, 1}}) {
        EscortDataClient& escort = *player().getEscortData();
        // Each round starts from a running escort, since the state of the round before would
        // otherwise carry over.
        escort.setConvoyUIViewStatus(1);
        GCSendEscortDataPacket packet;
        packet.m_escortTime = 100;
        packet.m_currentTime = c.now;
        packet.m_isPlundered = c.plundered;
        packet.m_gold = 0;
        run(packet);
        EXPECT_EQ(escort.getRemainingTime(), c.remaining) << c.now;
        EXPECT_EQ(escort.getConvoyUIViewStatus(), c.state) << c.now;
        EXPECT_EQ(rig.log.ids(), std::vector<GAME_EVENT_ID>{GAME_EVENT_CONVOY_UPDATE});
    }
}

TEST_F(HandlersTest, TheFirstEscortDataAlreadyTellsOfARunningOrArrivedEscort)
{
    logIn();
    // Starts from status -1. With mark 0 the time decides: 104 leaves 7 units and gives state 1,
    // 140 is past the end and gives 4. Mark 1 gives 0 although the time is past as well.
    for (const auto& [mark, now, state] : {std::tuple{0, 104, 1}, std::tuple{0, 140, 4}, std::tuple{1, 140, 0}}) {
        EscortDataClient& escort = *player().getEscortData();
        escort.setConvoyUIViewStatus(-1);
        GCSendEscortDataPacket packet;
        packet.m_escortMark = mark;
        packet.m_escortTime = 100;
        packet.m_currentTime = now;
        run(packet);
        EXPECT_EQ(escort.getConvoyUIViewStatus(), state) << mark << " " << now;
        EXPECT_EQ(rig.log.ids(), std::vector<GAME_EVENT_ID>{GAME_EVENT_CONVOY_UPDATE});
    }
}

TEST_F(HandlersTest, TheActivityDataValueCountsEncountersInWholeUnits)
{
    // None of the values below yields 7, so finding it again shows that -1 means no update rather
    // than a count.
    rig.pool.SetQiyuNum(7);
    // The unit is 100000, but it has to be exceeded: 100000 itself still counts 0, 100001 counts 1
    // and 250000 counts 2. Other negative values count 0.
    for (const auto& [value, count] :
         std::vector<std::pair<int32_t, int>>{{-1, 7}, {0, 0}, {100000, 0}, {-5, 0}, {100001, 1}, {250000, 2}}) {
        GCHuoDongListPacket packet;
        packet.m_huoDongData = value;
        run(packet);
        EXPECT_EQ(rig.pool.GetQiyuNum(), count) << value;
        if (value == -1)
            rig.pool.SetQiyuNum(7);
    }
}

TEST_F(HandlersTest, ResultCodesShowTheirTextOrDriveAScreen)
{
    GCGameResultPacket packet;
    // This code raises an event for a screen and shows no text.
    packet.m_resultId = 120;
    run(packet);
    EXPECT_EQ(rig.log.ids(), std::vector<GAME_EVENT_ID>{GAME_EVENT_USER_INFO_BUY_ACTION});

    packet.m_resultId = 207;
    // The parameter travels as text in the event's arguments.
    packet.m_param = 35;
    run(packet);
    const auto events = rig.log.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, GAME_EVENT_USER_INFO_TIPS);
    EXPECT_EQ(events[0].arguments, std::vector<std::string>{"35"});
}

TEST_F(HandlersTest, ARecruitResultPlaysTheTenRevealOnlyWithTenHeroes)
{
    logIn();
    // The reveal depends on the screen shown, so one that allows it is set for both halves of the
    // test.
    rig.flow.shown = {"HeroCardZhaoUI"};
    GCGameResultPacket ten;
    ten.m_resultId = 85;
    ten.m_heroIds.fill(5);
    // The last of the ten differs from the others, which tells that the selected hero is taken
    // from the end of the list.
    ten.m_heroIds[9] = 44;
    rig.pool.SetZmindex(2);
    run(ten);
    EXPECT_EQ(rig.pool.GetZmindex(), 2);
    ASSERT_EQ(rig.pool.GetSelectHeroList()->size(), 10u);
    EXPECT_EQ(rig.pool.GetSelectHero()->GetTableID(), 44);

    // A ten-recruit the server refused left its kind behind; a soul-stone trade and an item that gives a hero
    // then answer with one hero, which is shown alone.
    for (const std::array<int32_t, 10>& ids :
         {std::array<int32_t, 10>{5, -1, -1, -1, -1, -1, -1, -1, -1, -1}, std::array<int32_t, 10>{}}) {
        rig.pool.SetZmindex(2);
        // Clears the ten heroes of the previous part, so the empty list checked below is not
        // mistaken for a leftover.
        rig.pool.SetSelectHeroList(nullptr, true);
        GCGameResultPacket one;
        one.m_resultId = 85;
        one.m_param = 5;
        one.m_heroIds = ids;
        run(one);
        EXPECT_EQ(rig.pool.GetZmindex(), 0);
        EXPECT_TRUE(rig.pool.GetSelectHeroList()->empty());
        ASSERT_NE(rig.pool.GetSelectHero(), nullptr);
        EXPECT_EQ(rig.pool.GetSelectHero()->GetTableID(), 5);
    }
}

TEST_F(HandlersTest, AFightRecordSwitchesToTheBattleOnlyWhileAScreenThatAsksForFightsIsShown)
{
    struct Case {
        const char* shown;
        bool plays;
    };
    // The records that come late, first: none of them is held.
    for (const auto [shown, plays] :
         {Case{"", false}, Case{"MainPageUI", false}, Case{"BattleFieldUI", false}, Case{"LevelListUI", true},
          Case{"HeroToEvolveUI", true}, Case{"ActivityQiYuZeiUI", true}, Case{"RankListUI", true},
          Case{"WarTreeUI", true}, Case{"ConvoyUI", true}, Case{"MessageUI", true}}) {
        SCOPED_TRACE(shown);
        rig.flow.shown = {shown};
        rig.flow.states.clear();
        rig.log.ids();
        GCFightInfoPacket packet;
        // The packet counts as handled even when the fight is not shown.
        ASSERT_EQ(run(packet), 1);
        EXPECT_EQ(rig.flow.states,
                  plays ? std::vector<GameFlow::RunState>{GameFlow::BATTLE} : std::vector<GameFlow::RunState>{});
        EXPECT_EQ(rig.log.ids(),
                  plays ? std::vector<GAME_EVENT_ID>{GAME_EVENT_BATTLEFIELD_SHOW} : std::vector<GAME_EVENT_ID>{});
        // Outside the listed screens the record itself is dropped too, not just the switch to the
        // battle.
        EXPECT_EQ(rig.pool.GetBattleData()->record() != nullptr, plays);
    }
}

TEST_F(HandlersTest, AHeroListFillsItsOwnerOrReplacesTheOnePlayerViewed)
{
    logIn();
    auto own = heroList(SELF, EM_HERO_CONTAINER_ROSTER, {2});
    ASSERT_EQ(run(own), 1);
    ObjectHero* hero = objects().getSelf()->getHero(2, EM_HERO_CONTAINER_ROSTER);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetGuid(), SELF + 0x1002);
    EXPECT_EQ(rig.log.ids(), (std::vector<GAME_EVENT_ID>{GAME_EVENT_MAINPAGE_UPDATA, GAME_EVENT_HERO_OPERATE_UPDATA,
                                                         GAME_EVENT_HERORTOJINJIE_UPDATA, GAME_EVENT_HEROBOOK_UPDATA}));

    auto second = heroList(SELF, EM_HERO_CONTAINER_SECOND, {0});
    run(second);
    EXPECT_NE(objects().getSelf()->getHero(0, EM_HERO_CONTAINER_SECOND), nullptr);
    // The log was emptied by the comparison above, so this covers the second container's list
    // alone.
    EXPECT_TRUE(rig.log.ids().empty()) << "the second container refreshes nothing";

    // Another player's heroes open their view only while the ladder they were asked from is shown; the viewed
    // player is kept either way.
    constexpr uint64_t FIRST_OTHER = 0x700000001;
    for (const char* shown : {"MainPageUI", "RankListUI"}) {
        SCOPED_TRACE(shown);
        rig.flow.shown = {shown};
        auto first = heroList(FIRST_OTHER, EM_HERO_CONTAINER_ROSTER, {0, 1});
        // The same list arrives once per screen. Two heroes are expected both times, so a repeat
        // must not add to the first.
        run(first);
        const auto* viewed = rig.pool.GetSelectPlayer();
        ASSERT_NE(viewed, nullptr);
        EXPECT_EQ(viewed->GetGuid(), FIRST_OTHER);
        EXPECT_EQ(viewed->getHeroNum(EM_HERO_CONTAINER_ROSTER), 2);
        // Kept in a variable because reading the log empties it and two checks need the same
        // events.
        const auto viewedEvents = rig.log.ids();
        EXPECT_EQ(has(viewedEvents, GAME_EVENT_OTHERHEROINFO_SHOW), std::string_view(shown) == "RankListUI");
        EXPECT_FALSE(has(viewedEvents, GAME_EVENT_HEROBOOK_UPDATA)) << "another player's heroes are not the book's";
    }

    auto next = heroList(FIRST_OTHER + 1, EM_HERO_CONTAINER_ROSTER, {0});
    run(next);
    // The former viewed player is removed from the object manager, so pointers to that player must
    // not be kept across a list for another one.
    EXPECT_EQ(objects().FindInstance(OBJECT_TYPE_PLAYER, FIRST_OTHER), nullptr) << "one viewed player at a time";
    ASSERT_NE(rig.pool.GetSelectPlayer(), nullptr);
    EXPECT_EQ(rig.pool.GetSelectPlayer()->GetGuid(), FIRST_OTHER + 1);
    EXPECT_EQ(objects().getSelf()->getHero(2, EM_HERO_CONTAINER_ROSTER), hero) << "the own roster stays";
}

TEST_F(HandlersTest, NewPiecesReopenTheHeroDetailOnlyWhileAScreenWherePiecesChangeIsShown)
{
    logIn();
    auto own = heroList(SELF, EM_HERO_CONTAINER_ROSTER, {2});
    ASSERT_EQ(run(own), 1);
    constexpr uint64_t AXE = 0x900000007;
    // Both close events come before the show event; the detail is closed and opened anew rather
    // than refreshed.
    const std::vector<GAME_EVENT_ID> reopened{GAME_EVENT_EQUIP_INFO_CLOSE, GAME_EVENT_HEROINFO_CLOSE,
                                              GAME_EVENT_HEROINFO_SHOW};
    struct Case {
        const char* shown;
        bool reopens;
    };
    for (const Case c : {Case{"", false}, Case{"MainPageUI", false}, Case{"HeroInfoUI", true},
                         Case{"EquipmenToInfoUI", true}, Case{"EquipmentAdronUI", true}}) {
        SCOPED_TRACE(c.shown);
        rig.flow.shown = {c.shown};
        // Drops the events of the hero list and of the previous case.
        rig.log.ids();
        GCHeroDetailAttrPacket wear;
        // The hero that heroList() made at position 2.
        wear.m_guid = X_GUID(SELF + 0x1002);
        // Bit 20 announces the first piece of equipment. No item with this identifier has been
        // created, and the packet is accepted all the same.
        wear.m_mask.setBit(20);
        wear.m_equipment[0] = X_GUID(AXE);
        ASSERT_EQ(run(wear), 1);
        const auto seen = rig.log.ids();
        // Looks for the three events as one unbroken run in this order; an empty result means that
        // the run did not occur.
        EXPECT_EQ(std::ranges::search(seen, reopened).empty(), !c.reopens);
        // The search also fails on a show event without the closes before it, so cases that must
        // not reopen are checked for the event by itself.
        EXPECT_EQ(has(seen, GAME_EVENT_HEROINFO_SHOW), c.reopens);
    }
}

TEST_F(HandlersTest, ARecruitIsRevealedOnlyWhileTheScreenItWasMadeFromIsShown)
{
    logIn();
    auto own = heroList(SELF, EM_HERO_CONTAINER_ROSTER, {2});
    ASSERT_EQ(run(own), 1);
    struct Case {
        const char* shown;
        bool reveals;
    };
    for (const auto [shown, reveals] :
         {Case{"", false}, Case{"MainPageUI", false}, Case{"HeroCardZhaoUI", true}, Case{"SecretStoreUI", true}}) {
        SCOPED_TRACE(shown);
        rig.flow.shown = {shown};
        // Both values are reset in each round, as the handler changes them: one records the
        // reveal, the other must return to 0 with or without it.
        rig.pool.SetZhaomu(false);
        rig.pool.SetZmindex(2);
        rig.log.ids();
        GCGameResultPacket recruited;
        recruited.m_resultId = 85;
        recruited.m_param = 5;
        ASSERT_EQ(run(recruited), 1);
        EXPECT_EQ(has(rig.log.ids(), GAME_EVENT_HEROINFO_SHOW), reveals);
        EXPECT_EQ(rig.pool.GetZhaomu(), reveals);
        EXPECT_EQ(rig.pool.GetZmindex(), 0) << "a ten-recruit's kind is spent either way";
    }
}

TEST_F(HandlersTest, ADecompositionRewardsCommonItemsAndTheNextRosterStartsEmpty)
{
    logIn();
    auto roster = heroList(SELF, EM_HERO_CONTAINER_ROSTER, {0, 1});
    run(roster);
    auto fewer = heroList(SELF, EM_HERO_CONTAINER_ROSTER, {1});
    run(fewer);
    // Position 0 is absent from the second list and survives. The same list sent after the
    // decomposition clears it.
    EXPECT_NE(objects().getSelf()->getHero(0, EM_HERO_CONTAINER_ROSTER), nullptr) << "a plain list keeps the rest";

    // Creates one item for each of the two table ids that should be recognised. 77 gets none, so
    // its entry in the packet stands for an unknown item.
    objects().CreateFakeItem(12000001, ObjectManager::FAKE_COMMON);
    objects().CreateFakeItem(10000001, ObjectManager::FAKE_EQUIP);
    GCDecomposeHeroPacket packet;
    packet.m_gold = 30;
    // The two entries of 12000001 merge into 2 + 3 = 5, the equipment is passed over and the
    // unknown 77 is dropped.
    for (const auto& [id, count] :
         std::vector<std::pair<int32_t, int32_t>>{{12000001, 2}, {10000001, 1}, {12000001, 3}, {77, 1}}) {
        packet.m_items.add({id, count});
    }
    rig.log.take();
    run(packet);
    EXPECT_EQ(tips(rig.pool), (std::vector<std::pair<int, int>>{{12000001, 5}}));
    const GetGoods& summary = *rig.pool.getGetGoods();
    EXPECT_EQ(summary.getGold(), 30);
    EXPECT_EQ(summary.getResolveItem(0).count, 5);
    EXPECT_EQ(summary.getResolveItem(1).item, nullptr) << "equipment is not a decomposition's reward";
    EXPECT_EQ(rig.log.ids(), (std::vector<GAME_EVENT_ID>{GAME_EVENT_HERO_OPERATE_TIPS, GAME_EVENT_HERO_OPERATE_UPDATA,
                                                         GAME_EVENT_HERORTOJINJIE_UPDATA}));

    // The decomposition marks the roster as due for replacement, so this list empties it before
    // filling it and position 0 goes.
    run(fewer);
    EXPECT_EQ(objects().getSelf()->getHero(0, EM_HERO_CONTAINER_ROSTER), nullptr);
    EXPECT_NE(objects().getSelf()->getHero(1, EM_HERO_CONTAINER_ROSTER), nullptr);
    // The mark is used up by one list; left standing, it would make later plain lists drop heroes
    // as well.
    EXPECT_FALSE(objects().getSelf()->getResolve());
}

TEST_F(HandlersTest, AnOpenedBoxMergesItsTipsWhereANoticeListsEveryEntry)
{
    logIn();
    objects().CreateFakeItem(12000001, ObjectManager::FAKE_COMMON);
    auto* equip = static_cast<ItemEquip*>(objects().CreateFakeItem(10000001, ObjectManager::FAKE_EQUIP));
    // The same gains go through both packets: a repeated id, an unknown one and a piece of
    // equipment last.
    const std::vector<std::pair<int32_t, int32_t>> gains{{12000001, 2}, {77, 1}, {12000001, 3}, {10000001, 1}};

    GCBoxItemOpenPacket box;
    for (const auto& [id, count] : gains)
        box.m_items.add({id, count});
    run(box);
    // The repeat is merged into the first entry, 2 + 3 = 5, and 77 is dropped. Equipment counts
    // here, unlike in a decomposition.
    EXPECT_EQ(tips(rig.pool), (std::vector<std::pair<int, int>>{{12000001, 5}, {10000001, 1}}));
    EXPECT_EQ(rig.pool.getGetGoods()->getResolveItem(0).count, 5);
    EXPECT_EQ(rig.pool.getGetGoods()->getResolveItem(1).item, equip);
    EXPECT_TRUE(has(rig.log.ids(), GAME_EVENT_ITEM_BOX_TIP));

    GCItemListNotifyPacket notice;
    int level = 4;
    for (const auto& [id, count] : gains) {
        ItemNotice entry;
        entry.m_tableId = id;
        entry.m_count = count;
        // The entries get levels 4, 5, 6 and 7; the equipment is the fourth, hence the 7 expected
        // below.
        entry.m_completionLevel = level++;
        notice.m_items.add(entry);
    }
    run(notice);
    // Nothing is merged or dropped: four entries in the order sent, the unknown 77 among them.
    EXPECT_EQ(tips(rig.pool), gains);
    EXPECT_EQ(equip->GetCompletionLvl(), 7) << "the shown equipment takes its entry's level";
    EXPECT_EQ(rig.log.ids(), std::vector<GAME_EVENT_ID>{GAME_EVENT_TIPITEM_SHOW});
}

TEST_F(HandlersTest, ChatLinesNameTheSystemAndRepeatTheNewestNotice)
{
    const auto line = [](int32_t type, std::string_view text) {
        GCChatPacket packet;
        packet.m_line.m_chatType = type;
        packet.m_line.m_content.set(text);
        // Every line carries this sender, so a notice that shows another name took it from
        // somewhere else.
        packet.m_sourceName.set("Mira");
        return packet;
    };
    auto plain = line(1, "hello");
    run(plain);
    EXPECT_EQ(rig.log.ids(), std::vector<GAME_EVENT_ID>{GAME_EVENT_CHATMESSAGE_UPDATA}) << "no notice yet";

    // Type 3 is a notice. Once one exists, a later ordinary line brings it up again along with its
    // own update.
    auto notice = line(3, "The gates open at noon");
    run(notice);
    auto later = line(0, "anyone?");
    run(later);
    // Two packets ran since the last read. Their equal events collapse while they wait in the
    // queue, leaving one of each kind.
    const auto events = rig.log.take();
    ASSERT_EQ(events.size(), 2u) << "equal queued events are not doubled";
    EXPECT_EQ(events[0].id, GAME_EVENT_NOTICE_UPDATA);
    EXPECT_EQ(events[0].arguments, std::vector<std::string>{"The gates open at noon"});
    EXPECT_EQ(events[1].id, GAME_EVENT_CHATMESSAGE_UPDATA);

    Record newest;
    ChatData& chat = *rig.pool.GetChatData();
    chat.GetChatMsg(ChatData::NOTICE_CHANNEL, newest, -1);
    // The packet said Mira; a notice is signed with the name from the language table instead.
    EXPECT_EQ(newest.senderName, "Herald");
    chat.GetChatMsg(0, newest, -1);
    EXPECT_EQ(newest.senderName, "Mira");
}

TEST_F(HandlersTest, AnAnnouncementIsQueuedAndStartsTheMarquee)
{
    GCGameAnnouncementPacket first;
    EXPECT_EQ(run(first), 1);
    EXPECT_EQ(rig.flow.marquees, 1);
    NoticeData& queue = *rig.pool.GetNoticeData();
    // Holding the shared pointer keeps the notice alive, so the comparison below cannot match a
    // new object at a reused address.
    const std::shared_ptr<Notice> oldest = queue.getMessage();
    ASSERT_NE(oldest, nullptr) << "a notice without a text still waits its turn";
    GCGameAnnouncementPacket second;
    run(second);
    // The marquee is asked for once per announcement, even with an earlier one still queued.
    EXPECT_EQ(rig.flow.marquees, 2);
    EXPECT_EQ(queue.getMessage(), oldest) << "oldest first";
    EXPECT_TRUE(rig.log.ids().empty());
}

/// The platform's purchases, as the activity is asked for them.
class Purchases : public Activity {
public:
    // Keeps a reference, so `calls` must outlive the activity.
    explicit Purchases(std::vector<std::string>& calls) : m_calls(calls) {}
    std::optional<std::string> getSDPath() override { return std::nullopt; }
    std::optional<std::string> isFirstRun() override { return std::nullopt; }
    bool copyFileToSDCard() override { return false; }
    bool setupAPK(const std::string&) override { return false; }
    std::optional<std::string> getToken() override { return std::nullopt; }
    std::optional<std::string> getUserName() override { return std::nullopt; }
    std::optional<std::string> getUID() override { return std::nullopt; }
    bool buyGold(int amount, const std::string& product, const std::string& userId, int zone, int billNo,
                 int chargeId) override
    {
        // Joins the six arguments with spaces in the order received, so one string comparison
        // checks values and order at once.
        m_calls.push_back(std::to_string(amount) + " " + product + " " + userId + " " + std::to_string(zone) + " " +
                          std::to_string(billNo) + " " + std::to_string(chargeId));
        return true;
    }

private:
    std::vector<std::string>& m_calls;
};

TEST_F(HandlersTest, ARechargeStartsThePurchaseOfItsOfferOnly)
{
    std::vector<std::string> calls;
    setActivity(std::make_unique<Purchases>(calls));
    // Offer 7 is the row in the fixture's charge table; the packet adds the bill number, the group
    // and the user.
    GCRetChargePacket packet;
    packet.m_billNo = 9001;
    packet.m_chargeId = 7;
    packet.m_groupId = 3;
    packet.m_userId.set("player-1");
    EXPECT_EQ(run(packet), 1);
    // No row has this id. The packet is still reported as handled but must not reach the activity.
    packet.m_chargeId = 8;
    EXPECT_EQ(run(packet), 1);
    // The activity refers to the local `calls`, so it is taken down before the vector goes out of
    // scope.
    setActivity(nullptr);
    // In order: the row's price 30, its jewels 300 as the product, the user, the group 3 as the
    // zone, the bill number and the charge id.
    EXPECT_EQ(calls, std::vector<std::string>{"30 300 player-1 3 9001 7"}) << "charge id 8 has no offer";
    // The order is told once, with the offer's jewels, which hold its bonus as its row shows them; the unknown offer
    // tells nothing.
    const auto events = rig.log.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, GAME_EVENT_TIP_UPDATA);
    EXPECT_EQ(events[0].arguments, std::vector<std::string>{"Ordered: 300 jewels"});
}

TEST_F(HandlersTest, EitherEmptyRoleIdentifierStartsTheStoryAndARefusedEntryStaysPut)
{
    // An account without a role may be reported with 0 or with the EMPTY constant; testing for
    // just one would create a self object for the other.
    for (uint64_t none : {uint64_t{0}, X_GUID::EMPTY}) {
        GCRetRolelistPacket list;
        list.m_guid = X_GUID(none);
        EXPECT_EQ(run(list), 1);
        EXPECT_EQ(objects().getSelf(), nullptr) << none;
        EXPECT_EQ(rig.log.ids(),
                  (std::vector<GAME_EVENT_ID>{GAME_EVENT_LOGIN_CLOSE, GAME_EVNET_USER_LOGIN_CLOSE,
                                              GAME_EVENT_GAME_INTRODUCE_SHOW, GAME_EVENT_GAME_INTRODUCE_UPDATA}))
            << none;
    }
    // One start of the music for each of the two lists.
    EXPECT_EQ(rig.flow.introMusic, 2);

    // Any result other than 0 keeps the player where they are, negative ones included. The return
    // value is 1 even so and does not tell whether the entry succeeded.
    for (int32_t refused : {1, -1, 7}) {
        GCRetEnterScenePacket entry;
        entry.m_result = refused;
        EXPECT_EQ(run(entry), 1);
        EXPECT_TRUE(rig.flow.states.empty()) << refused;
        EXPECT_TRUE(rig.log.ids().empty()) << refused;
    }
    GCRetEnterScenePacket entered;
    entered.m_result = 0;
    run(entered);
    EXPECT_EQ(rig.flow.states, std::vector<GameFlow::RunState>{GameFlow::MAIN_PAGE});
    EXPECT_EQ(rig.log.ids(), std::vector<GAME_EVENT_ID>{GAME_EVENT_PLACARD_SHOW});
}

TEST_F(HandlersTest, ItemValuesReadTheSecondBitByTheItemsClass)
{
    logIn();
    GCNewItemListPacket list;
    list.m_containerType = EM_ITEM_CONTAINER_COMMON;
    list.m_containerSize = 4;
    // Slot 0 gets equipment and slot 1 a gem, so that one mask bit can be tried on both classes.
    for (const auto& [pos, tableId] : std::vector<std::pair<int16_t, int32_t>>{{0, 10000001}, {1, 11000001}}) {
        PlacedItem placed;
        placed.m_pos = pos;
        placed.m_item.m_tableId = tableId;
        placed.m_item.m_guid = X_GUID(90 + static_cast<uint64_t>(pos));
        placed.m_item.m_count = 3;
        list.m_items.add(placed);
    }
    run(list);
    SelfBagData& bag = *rig.pool.getBagData();
    // The cast relies on the table id above having made an equipment item.
    auto* equip = static_cast<ItemEquip*>(bag.getItem(0, EM_ITEM_CONTAINER_COMMON));
    Item* gem = bag.getItem(1, EM_ITEM_CONTAINER_COMMON);
    ASSERT_NE(equip, nullptr);
    ASSERT_NE(gem, nullptr);
    rig.log.take();

    GCItemInfoPacket values;
    values.m_containerType = EM_ITEM_CONTAINER_COMMON;
    // The same bit stands for the owner of equipment and for the count of other items, so the
    // handler has to look at the item before it reads the value.
    values.m_mask.setBit(GCItemInfoPacket::Owner);
    values.m_pos = 0;
    values.m_tableId = 10000001;
    values.m_item.m_equip.m_owner = X_GUID(0x55);
    EXPECT_EQ(run(values), 1);
    EXPECT_EQ(equip->GetItemOwnerGUID(), 0x55u);
    EXPECT_EQ(rig.log.ids(),
              (std::vector<GAME_EVENT_ID>{GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_HEROUPGRADE_UPDATA,
                                          GAME_EVENT_EQUIP_STRENG_UPDATA, GAME_EVENT_EQUIP_HECHENG_UPDATE}));

    // The mask is unchanged. For the gem the bit now selects the count, and the owner left in the
    // packet is not used.
    values.m_pos = 1;
    values.m_tableId = 11000001;
    values.m_item.m_count = 8;
    run(values);
    EXPECT_EQ(gem->GetCount(), 8u);
    rig.log.take();

    // Within the container's 4 slots but with nothing in it: the packet is turned down and no
    // screen is told to refresh.
    values.m_pos = 2;
    EXPECT_EQ(run(values), 0) << "an empty slot";
    EXPECT_TRUE(rig.log.ids().empty());
}

} // namespace
} // namespace zelt::testing
