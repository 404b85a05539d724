/*
 * Builds a folder of small content tables, runs a server over it on a thread of its own and walks
 * clients through login. The tables are written before the server starts, since it reads them
 * then; the data folder outlives a stop, so a restarted server finds the roles made earlier. The
 * login helpers follow the protocol's order: role list, a new role if needed, user data, then the
 * scene. Each takes the answers it causes, so a test begins with nothing left to read.
 */
#include "GameWorldFixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zelt::devserver {

GameWorldFixture::GameWorldFixture()
    : root(testing::TempDir() + "zelt-game-" + std::to_string(getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name())
{
    // The process id and test name keep parallel tests apart, but a folder left by an earlier
    // process with the same id may still be there and would bring old roles along.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/content");
    std::filesystem::create_directories(root + "/data");
    // Heroes: three starters and one more; each with a skill.
    std::vector<FixtureRow> heroes;
    // The skill id is derived from the hero's: hero 5 gets 501, hero 44 gets 4401.
    for (const int id : {5, 44, 16, 7})
        heroes.push_back({{0, std::to_string(id)},
                          {2, "Hero " + std::to_string(id)},
                          {4, "2"},
                          {23, "300"},
                          {38, std::to_string(id * 100 + 1)}});
    writeTable("HeroAttr.tab", 46, {2, 45}, heroes);
    // Chapter 1001 stands before 1000 and is FIRST_CHAPTER, so row order and id order disagree on
    // purpose for anything that sorts them.
    writeTable(
        "CopySceneGroup.tab", 5, {1, 2, 4},
        {{{0, "1001"}, {1, "Greenwood"}, {4, "100101|100102"}}, {{0, "1000"}, {1, "Last"}, {4, "100001|100002"}}});
    std::vector<FixtureRow> equipment;
    // Two pieces for each of the slots 1 to 6, numbered by slot and copy: slot 1 gives 10000010
    // and 10000011, slot 6 gives 10000060 and 10000061. The gift pack below refers to the first of
    // them.
    for (int slot = 1; slot <= 6; ++slot)
        for (int copy = 0; copy < 2; ++copy)
            equipment.push_back({{0, std::to_string(10000000 + slot * 10 + copy)}, {7, std::to_string(slot)}});
    writeTable("Equip.tab", 45, {1, 2, 3, 4, 44}, equipment);
    writeTable("CommonItem.tab", 23, {1, 2, 3, 4, 5}, {{{0, "12000001"}, {14, "99"}}, {{0, "12000002"}, {14, "99"}}});
    std::vector<FixtureRow> tips;
    for (int group = 1; group <= LAST_TUTORIAL_GROUP; ++group)
        tips.push_back({{0, std::to_string(group)}, {1, std::to_string(group)}});
    writeTable("Guide.tab", 10, {3, 4, 6}, tips);
    writeTable("BuyActionPoint.tab", 4, {},
               {{{0, "1"}, {1, std::to_string(FIRST_PURCHASE_PRICE)}, {2, "1"}, {3, std::to_string(PURCHASE_POINTS)}},
                {{0, "2"}, {1, "20"}, {2, "40"}, {3, "60"}}});
    // The same amount goes into the gem and the gold column. Of the pack's three items, 12000001
    // is a common item and 10000010 a piece of equipment, while 999 has no row in either table;
    // the counts 3, 2 and 1 pair with them by place.
    const std::string value = std::to_string(GIFT_VALUE);
    // Gems, then the items with their counts, then gold; column 4 is not what a gift code gives.
    writeTable("GiftPack.tab", 9, {1, 6, 7},
               {{{0, "1"}, {3, value}, {4, "7"}, {6, "12000001|10000010|999"}, {7, "3|2|1"}, {8, value}}});
    writeTable("Achieve.tab", 1, {}, {{{0, "1"}}, {{0, "2"}}});
    // Quests: win the first stage once, or the second twice; the first pays gold and a common item.
    writeTable("Mission.tab", 11, {3, 4},
               {{{0, "1"},
                 {1, std::to_string(FIRST_STAGE)},
                 {2, "1"},
                 {5, std::to_string(QUEST_GOLD)},
                 {7, "12000001"},
                 {8, "2"},
                 {10, "-1"}},
                {{0, "2"}, {1, std::to_string(FIRST_STAGE + 1)}, {2, "2"}, {5, "10"}, {7, "-1"}, {10, "-1"}}});
    writeTable("Filter.tab", 2, {1}, {{{0, "1"}, {1, "admin"}}});
    startServer();
}

GameWorldFixture::~GameWorldFixture()
{
    // The server must be down before its folder is deleted from under it.
    stopServer();
    std::filesystem::remove_all(root);
}

// Writes three kinds of tab-separated lines: column names, column types, then the rows. For
// Filter.tab that is "c0 c1", "INT STRING" and "1 admin", with tabs for the spaces. Text columns
// missing from textColumns would be declared INT and filled with 0.
void GameWorldFixture::writeTable(const std::string& name, int columns, const std::vector<int>& textColumns,
                                  const std::vector<FixtureRow>& rows)
{
    std::ofstream file(root + "/content/" + name);
    const auto isText = [&](int column) { return std::ranges::find(textColumns, column) != textColumns.end(); };
    for (int column = 0; column < columns; ++column)
        file << (column ? "\t" : "") << "c" << column;
    file << '\n';
    for (int column = 0; column < columns; ++column)
        file << (column ? "\t" : "") << (isText(column) ? "STRING" : "INT");
    file << '\n';
    for (const FixtureRow& row : rows) {
        for (int column = 0; column < columns; ++column) {
            const auto cell = row.find(column);
            file << (column ? "\t" : "") << (cell != row.end() ? cell->second : isText(column) ? "" : "0");
        }
        file << '\n';
    }
}

void GameWorldFixture::startServer(int64_t clockAheadSeconds)
{
    // Port 0 lets the system pick a free one, so tests can run side by side; port() gives the
    // number chosen. Binding happens here and not on the thread, so a client can connect as soon
    // as this returns.
    m_server = std::make_unique<DevServer>(DevServerOptions{.dataDir = root + "/data",
                                                            .gamePort = 0,
                                                            .httpPort = 0,
                                                            .contentDir = root + "/content",
                                                            .clockAheadSeconds = clockAheadSeconds});
    std::string error;
    ASSERT_TRUE(m_server->bind(error)) << error;
    m_http = std::thread([this] { m_server->run(); });
}

// Does nothing when no server runs. The thread works on the object m_server holds, so it has to be
// joined before the reset destroys it.
void GameWorldFixture::stopServer()
{
    if (!m_server)
        return;
    m_server->stop();
    m_http.join();
    m_server.reset();
}

X_GUID GameWorldFixture::askRoleList(GameClient& client, const std::string& userId)
{
    CGAskRolelistPacket ask;
    ask.m_userId.set(userId);
    ask.m_gameVersion.set("1.0.0");
    client.send(ask);
    const auto list = client.take<GCRetRolelistPacket>();
    return list ? list->m_guid : X_GUID();
}

std::optional<int32_t> GameWorldFixture::createRole(GameClient& client, const std::string& userId,
                                                    std::string_view name, int32_t heroId, X_GUID* made)
{
    CGCreateRolePacket create;
    create.m_userId.set(userId);
    create.m_playerId = 0;
    create.m_roleName.setWhole(name);
    create.m_giftHeroId = heroId;
    client.send(create);
    // Peeking at the id decides between the two possible answers without consuming either. A
    // refusal returns its result id; an empty return means that the role was made.
    if (client.nextId() == GCGameResultPacket::ID)
        return client.take<GCGameResultPacket>()->m_resultId;
    const auto list = client.take<GCRetRolelistPacket>();
    EXPECT_TRUE(list && list->m_guid.IsValid());
    if (list && made)
        *made = list->m_guid;
    return std::nullopt;
}

// Asks for the scene only once the user data is ready. The time packet is taken too, or it would
// be the first thing the test's next take finds.
void GameWorldFixture::enter(GameClient& client, X_GUID role)
{
    CGAskUserDataPacket ask;
    ask.m_guid = role;
    ask.m_playerId = 0;
    client.send(ask);
    ASSERT_TRUE(client.take<GCRetUserDataReadyPacket>());
    CGAskEnterScenePacket scene;
    scene.m_value = 1;
    client.send(scene);
    const auto entered = client.take<GCRetEnterScenePacket>();
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->m_result, 0);
    EXPECT_EQ(entered->m_guid, role);
    ASSERT_TRUE(client.take<GCTimePacket>());
}

std::unique_ptr<GameClient> GameWorldFixture::loggedIn(const std::string& userId)
{
    auto client = std::make_unique<GameClient>(port());
    X_GUID role = askRoleList(*client, userId);
    // An existing role is reused, so the same user can log in again after a restart.
    if (!role.IsValid())
        EXPECT_EQ(createRole(*client, userId, "Role of " + userId, STARTER, &role), std::nullopt);
    enter(*client, role);
    return client;
}

} // namespace zelt::devserver
