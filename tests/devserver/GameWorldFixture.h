#pragma once

#include "GameClient.h"

#include "devserver/DevServer.h"

#include "protocol/packets/Login.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zelt::devserver {

/// One row of a fixture table: its cells by column; the others are 0, or empty for a text column.
using FixtureRow = std::map<int, std::string>;

/// A small world of tables in a folder of its own, and a game server over it that can be stopped and started again
/// on the same data folder.
class GameWorldFixture : public testing::Test {
protected:
    static constexpr int32_t STARTER = 5;
    static constexpr int32_t SECOND_STARTER = 44;
    static constexpr int32_t FIRST_CHAPTER = 1001;
    static constexpr int32_t SECOND_CHAPTER = 1000;
    static constexpr int32_t FIRST_STAGE = 100101;
    static constexpr int32_t LAST_TUTORIAL_GROUP = 3;
    /// The first purchase of action points costs more than a new role's stone; the second needs level 40.
    static constexpr int32_t FIRST_PURCHASE_PRICE = 150;
    static constexpr int32_t PURCHASE_POINTS = 60;
    static constexpr const char* GIFT_CODE = "WELCOME";
    /// What the gift pack of the fixture gives, in gold and in stone.
    static constexpr int32_t GIFT_VALUE = 200;
    /// What the first quest pays in gold.
    static constexpr int32_t QUEST_GOLD = 300;

    GameWorldFixture();
    ~GameWorldFixture() override;

    /// Starts the server on the data folder, its clock ahead of the system's by `clockAheadSeconds`.
    void startServer(int64_t clockAheadSeconds = 0);
    void stopServer();
    int port() const { return m_server->gamePort(); }

    /// A client that has asked the role list for `userId` and been answered: the role's identifier, or empty.
    X_GUID askRoleList(GameClient& client, const std::string& userId);
    /// Creates a role and expects the role list that follows; the result id when the server refuses instead.
    std::optional<int32_t> createRole(GameClient& client, const std::string& userId, std::string_view name,
                                      int32_t heroId, X_GUID* made = nullptr);
    /// Goes from the role list to the entered scene and takes the entry's answers.
    void enter(GameClient& client, X_GUID role);
    /// A client that has logged in as `userId`, creating its role on the way when it has none.
    std::unique_ptr<GameClient> loggedIn(const std::string& userId);

    const std::string root;

    /// Writes a table of the world's content; the server reads it when it next starts.
    void writeTable(const std::string& name, int columns, const std::vector<int>& textColumns,
                    const std::vector<FixtureRow>& rows);

private:
    std::unique_ptr<DevServer> m_server;
    std::thread m_http;
};

} // namespace zelt::devserver
