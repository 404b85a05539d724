/*
 * Plays a client's way into the game against a running server: asking for the role list, creating
 * a role, entering, and then asking for everything the game's screens need. The tests read answers
 * strictly in the order they arrive, so a packet left unread would be met by the next take.
 * Refusals come in two strengths, a result number that leaves the connection usable and a closed
 * connection for input that breaks the protocol or reaches for another user's role. One test
 * restarts the server to show that the role was stored, and another checks the seeded veteran.
 */
#include "GameWorldFixture.h"

#include "protocol/packets/Activity.h"
#include "protocol/packets/Arena.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Journey.h"
#include "protocol/packets/Mail.h"
#include "protocol/packets/Mission.h"
#include "protocol/packets/WarTree.h"

#include <algorithm>
#include <functional>
#include <set>

namespace zelt::devserver {
namespace {

using LoginRoad = GameWorldFixture;

/// The eleven requests the client sends once it has entered, in its order, and the packet that answers each.
/// The next `P`, past any `Skipped` that comes first.
template <class Skipped, class P>
std::optional<P> takePast(GameClient& client)
{
    // Peeks at the next identifier before taking, so none, one or several skipped packets are all
    // handled, and a packet of another kind stays in place for the take below.
    while (client.nextId() == Skipped::ID)
        client.take<Skipped>();
    return client.take<P>();
}

// Sends one, two, two and then six requests, eleven in all, without reading in between. The caller
// must therefore take the answers in the same order: the role's details, both item lists, both
// hero lists, then achievements, mail, journey, arena, activities and tree.
void askEverything(GameClient& client, X_GUID role)
{
    CGAskHumanDetailAttrPacket human;
    human.m_guid = role;
    client.send(human);
    for (const int32_t container : {0, 1}) {
        CGAskItemListPacket items;
        items.m_value = container;
        client.send(items);
    }
    for (const uint8_t container : {0, 1}) {
        CGAskHeroListPacket heroes;
        heroes.m_containerType = container;
        client.send(heroes);
    }
    CGAskAchievementPacket achievements;
    CGMailAskOpenPacket mail;
    CGAskQuJingDataPacket journey;
    CGArenaAskEnterPacket arena;
    CGAskHuoDongListPacket activities;
    CGWoodAskPacket tree;
    tree.m_optType = CGWoodAskPacket::Enter;
    tree.m_robNum = -1;
    // The packets are of different types, so the list holds pointers to their common base and
    // sends them in the order written here.
    for (Packet* request : std::initializer_list<Packet*>{&achievements, &mail, &journey, &arena, &activities, &tree})
        client.send(*request);
}

TEST_F(LoginRoad, ANewUserCreatesARoleEntersAndFindsItIntactAfterARestart)
{
    // The GUID and the hero outlive the block below, whose end drops the first connection before
    // the server stops; both are compared with what the restarted server returns.
    X_GUID made;
    HeroAttrData hero;
    {
        GameClient client(port());
        EXPECT_FALSE(askRoleList(client, "10001").IsValid());
        // The refusals leave the connection usable and create nothing: the same client goes on
        // from 54 and twice 51 to a role that is accepted.
        EXPECT_EQ(createRole(client, "10001", "Ayla", 7), 54) << "no starter";
        EXPECT_EQ(createRole(client, "10001", "  ", STARTER), 51) << "no visible character";
        EXPECT_EQ(createRole(client, "10001", "Ay\tla", STARTER), 51) << "a control character";
        // A name of the whole 32 bytes has no terminator on the wire, and is kept whole.
        const std::string longest(32, 'n');
        EXPECT_EQ(createRole(client, "10001", longest, SECOND_STARTER, &made), std::nullopt);
        // The name is unused and the starter is a valid one, so 53 can only come from the role
        // made just before.
        EXPECT_EQ(createRole(client, "10001", "Again", STARTER), 53) << "the user has a role";
        enter(client, made);

        askEverything(client, made);
        const auto human = client.take<GCRetHumanDetailAttrPacket>();
        ASSERT_TRUE(human);
        EXPECT_EQ(human->m_name.view(), longest);
        EXPECT_TRUE(human->m_mask.isSetBit(1));
        EXPECT_EQ(human->m_level, 1);
        // The two item lists come in the order they were asked for, container 0 and then 1;
        // swapped answers would fail here.
        for (const uint8_t container : {0, 1}) {
            const auto items = client.take<GCNewItemListPacket>();
            ASSERT_TRUE(items);
            EXPECT_EQ(items->m_containerType, container);
            EXPECT_EQ(items->m_containerSize, 256);
        }
        const auto roster = client.take<GCNewHeroListPacket>();
        ASSERT_TRUE(roster);
        EXPECT_EQ(roster->m_containerSize, 128);
        ASSERT_EQ(roster->m_heroes.size(), 1U);
        // Copied out of the packet because the whole hero is compared again after the restart.
        hero = roster->m_heroes[0].m_hero;
        EXPECT_EQ(hero.m_tableId, SECOND_STARTER);
        EXPECT_EQ(human->m_fightHeroes[0], hero.m_guid) << "the starter leads the line-up";
        EXPECT_EQ(hero.m_hp, 300);
        const auto second = client.take<GCNewHeroListPacket>();
        ASSERT_TRUE(second);
        EXPECT_EQ(second->m_containerType, 1);
        EXPECT_TRUE(client.take<GCRetAchievementPacket>());
        // This second details packet has no request of its own in askEverything. It has to be
        // taken here, or the take for the mail would meet it first.
        EXPECT_TRUE(client.take<GCRetHumanDetailAttrPacket>()) << "the event's jewels follow the achievements";
        const auto mail = client.take<GCMailOpenPacket>();
        ASSERT_TRUE(mail);
        EXPECT_EQ(mail->m_mailBox.m_guid, made);
        EXPECT_TRUE(client.take<GCRetQuJingDataPacket>());
        // Joining the ladder mails the day's reward, pushed as a new box from the bus, so that box may come
        // anywhere among the answers after the arena's.
        EXPECT_TRUE((takePast<GCMailOpenPacket, GCArenaAskEnterRetPacket>(client)));
        EXPECT_TRUE((takePast<GCMailOpenPacket, GCHuoDongListPacket>(client)));
        const auto tree = takePast<GCMailOpenPacket, GCWoodRetEnterPacket>(client);
        ASSERT_TRUE(tree);
        EXPECT_EQ(tree->m_myWood.m_defenders[0], hero.m_guid);
    }
    stopServer();
    startServer();
    GameClient client(port());
    // The role list now names the role without any creation, so it was read back from what the
    // first run stored.
    EXPECT_EQ(askRoleList(client, "10001"), made);
    enter(client, made);
    CGAskHeroListPacket ask;
    ask.m_containerType = 0;
    client.send(ask);
    const auto roster = client.take<GCNewHeroListPacket>();
    ASSERT_TRUE(roster);
    ASSERT_EQ(roster->m_heroes.size(), 1U);
    // Compares the hero as a whole, so a change in any field that its equality covers, not just
    // the GUID or level, fails the test.
    EXPECT_EQ(roster->m_heroes[0].m_hero, hero);
}

// Three connections take part: the first two own a role each, and the third is needed because the
// server closes the second.
TEST_F(LoginRoad, ANameIsTakenOnceAndEachUserSeesOnlyItsOwnRole)
{
    GameClient first(port());
    askRoleList(first, "10001");
    X_GUID firstRole;
    EXPECT_EQ(createRole(first, "10001", "Ayla", STARTER, &firstRole), std::nullopt);
    GameClient second(port());
    EXPECT_FALSE(askRoleList(second, "10002").IsValid());
    // The refused name leaves user 10002 without a role, so the same connection can still create
    // one under another name.
    EXPECT_EQ(createRole(second, "10002", "Ayla", STARTER), 52);
    X_GUID secondRole;
    EXPECT_EQ(createRole(second, "10002", "Brin", STARTER, &secondRole), std::nullopt);
    EXPECT_NE(firstRole, secondRole);
    // The second connection cannot reach the first user's role, by its identifier or by naming that user.
    CGAskUserDataPacket other;
    other.m_guid = firstRole;
    second.send(other);
    EXPECT_TRUE(second.closedByServer());
    GameClient third(port());
    askRoleList(third, "10002");
    // The connection asked for the roles of 10002 but creates for 10001. On that user's own
    // connection a second role is answered with 53; here the connection is closed instead.
    CGCreateRolePacket create;
    create.m_userId.set("10001");
    create.m_roleName.set("Cato");
    create.m_giftHeroId = STARTER;
    third.send(create);
    EXPECT_TRUE(third.closedByServer());
    // The first user can still enter with its role after the other two connections were closed.
    enter(first, firstRole);
}

TEST_F(LoginRoad, OutOfOrderOrMalformedInputClosesThatConnectionOnly)
{
    // Logged in before the cases run and used again after them, to show that the closed
    // connections did not disturb it.
    auto playing = loggedIn("10001");
    CGAskItemListPacket items;
    items.m_value = 0;
    CGAskEnterScenePacket scene;
    scene.m_value = 1;
    CGAskRolelistPacket list;
    list.m_userId.set("10002");
    // Brings a connection to the point where the role list is answered but no role has been
    // entered, which is where two of the cases step out of order.
    const auto roleList = [&](GameClient& client) { askRoleList(client, "10002"); };
    const struct {
        const char* what;
        std::function<void(GameClient&)> steps;
    } cases[] = {
        {"a request of the game before login", [&](GameClient& client) { client.send(items); }},
        {"entering before the user data",
         [&](GameClient& client) {
             roleList(client);
             client.send(scene);
         }},
        {"a second role list",
         [&](GameClient& client) {
             roleList(client);
             client.send(list);
         }},
        {"a frame longer than the server ever takes in",
         [](GameClient& client) {
             const uint8_t frame[] = {40, 0, 0, 0, 0, 0, 1};
             client.sendRaw(frame);
         }},
        {"a body that does not read as its packet",
         [](GameClient& client) {
             // A hero-list request of two bytes, for its one.
             const uint8_t frame[] = {80, 0, 0, 2, 0, 0, 0, 0, 0};
             client.sendRaw(frame);
         }},
    };
    // Every case ends with its connection closed, so each one starts on a new connection.
    for (const auto& [what, steps] : cases) {
        GameClient client(port());
        steps(client);
        EXPECT_TRUE(client.closedByServer()) << what;
    }
    playing->send(items);
    EXPECT_TRUE(playing->take<GCNewItemListPacket>()) << "the logged-in client is untouched";
}

TEST_F(LoginRoad, AnyRequestWithoutAnAnswerOfItsOwnGetsTheTime)
{
    auto client = loggedIn("10001");
    // Players do not write mail to each other on this server.
    CGMailWritePacket letter;
    client->send(letter);
    const auto time = client->take<GCTimePacket>();
    ASSERT_TRUE(time);
    EXPECT_GT(time->m_time, 1700000000);
    // The keep-alive is understood and answered with nothing.
    CGHeartBeatPacket beat;
    client->send(beat);
    // A second letter follows the beat at once. Were the beat answered with a packet of another
    // kind, the take below would meet that packet before the time.
    client->send(letter);
    EXPECT_TRUE(client->take<GCTimePacket>());
}

TEST_F(LoginRoad, TheVeteranIsPastTheTutorialWithWornEquipmentAndIdentifiersUniqueInTheirLowWord)
{
    GameClient client(port());
    const X_GUID role = askRoleList(client, "veteran");
    ASSERT_TRUE(role.IsValid());
    enter(client, role);
    askEverything(client, role);
    const auto human = client.take<GCRetHumanDetailAttrPacket>();
    ASSERT_TRUE(human);
    EXPECT_EQ(human->m_freshGuideGroup, LAST_TUTORIAL_GROUP);
    EXPECT_EQ(human->m_maxCopySceneGroupId, SECOND_CHAPTER);
    // Both lists are of one packet type, so only the order of the requests tells them apart:
    // container 0 holds the common items, container 1 the equipment.
    const auto common = client.take<GCNewItemListPacket>();
    const auto equipment = client.take<GCNewItemListPacket>();
    const auto roster = client.take<GCNewHeroListPacket>();
    ASSERT_TRUE(common && equipment && roster);
    EXPECT_EQ(common->m_items.size(), 2U);
    EXPECT_EQ(equipment->m_items.size(), 12U);
    ASSERT_EQ(roster->m_heroes.size(), 4U);

    // Starts with the role's own low word, so an item or hero that shares it fails too. With 2
    // common items, 12 pieces and 4 heroes the set ends at 19 entries.
    std::set<uint32_t> lowWords{role.low()};
    // insert reports false in second when the value was already there, which is how a repeated low
    // word is caught.
    const auto unique = [&](X_GUID guid) { EXPECT_TRUE(lowWords.insert(guid.low()).second); };
    for (const PlacedItem& item : common->m_items)
        unique(item.m_item.m_guid);
    int worn = 0;
    for (const PlacedItem& item : equipment->m_items) {
        unique(item.m_item.m_guid);
        // The flag on the piece and the slot on the hero must agree: a piece marked as in use has
        // to be named by a slot of the first hero. Six of the twelve pieces are worn, the others
        // lie in the bag.
        if (item.m_item.m_equip.m_inUse) {
            ++worn;
            const auto& slots = roster->m_heroes[0].m_hero.m_equipment;
            EXPECT_TRUE(std::ranges::any_of(
                slots, [&](const HeroEquipSlot& slot) { return slot.m_equip == item.m_item.m_guid; }));
        }
    }
    EXPECT_EQ(worn, 6);
    for (const PlacedHero& hero : roster->m_heroes)
        unique(hero.m_hero.m_guid);
}

} // namespace
} // namespace zelt::devserver
