// The login road against the development game server, run as its own program over the game folder beside it.
#include "LogicRig.h"

#include "logic/SendLogicPacket.h"
#include "model/Item.h"
#include "model/ItemEquip.h"
#include "model/LoginData.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "protocol/PacketHandlers.h"
#include "services/Activity.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

// Handed to posix_spawn so that the server inherits this process's environment.
extern char** environ;

namespace zelt::testing {
namespace {

std::filesystem::path binFolder()
{
    // Resolved from the running program, so the server and the content folder are found whatever
    // the working directory is. The /proc link ties this to Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// The development server on free loopback ports, keeping its roles in a folder of its own across restarts.
class DevServer {
public:
    explicit DevServer(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) { start(); }
    ~DevServer() { stop(); }

    // Spawns the server with its output going to a log file, then polls that file for the line
    // that names the ports. The assertions return from this method alone, so after a failure the
    // caller goes on with port 0.
    void start()
    {
        const std::string program = binFolder() / "zelt-server";
        const std::string log = m_dataDir / "server.log";
        std::filesystem::create_directories(m_dataDir);
        // A line left by the run before a restart would otherwise be read as the new server's
        // answer and give a port nobody listens on.
        std::filesystem::remove(log);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // posix_spawn takes pointers to mutable characters, so the strings live in an array that
        // outlasts the call. Port 0 leaves the choice to the system, which lets several runs share
        // a machine.
        std::string arguments[] = {program, "--data-dir", m_dataDir.string(), "--port", "0", "--http-port", "0"};
        char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(),
                        arguments[4].data(), arguments[5].data(), arguments[6].data(), nullptr};
        const bool spawned = posix_spawn(&m_child, program.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_TRUE(spawned) << program;
        // At most 200 looks 50 ms apart, about ten seconds in all.
        for (int attempt = 0; attempt < 200 && m_port == 0; ++attempt) {
            std::ifstream lines(log);
            int http = 0;
            std::string line;
            if (std::getline(lines, line) &&
                std::sscanf(line.c_str(), "listening game=%d http=%d", &m_port, &http) == 2)
                break;
            // A half-written line can fill the game port and still not match both numbers. Taking
            // that value back keeps the loop going until the line is whole.
            m_port = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_NE(m_port, 0) << "the server did not say where it listens";
    }

    // Ends the child and waits for its exit, so a following start() does not share the data folder
    // with the old process. The folder stays, which is what lets a role survive the restart. A
    // second call finds no child and returns.
    void stop()
    {
        if (m_child <= 0)
            return;
        kill(m_child, SIGTERM);
        int status = 0;
        waitpid(m_child, &status, 0);
        m_child = 0;
        // start() polls only while the port is 0, so the old value has to go.
        m_port = 0;
    }

    int port() const { return m_port; }

private:
    std::filesystem::path m_dataDir;
    pid_t m_child = 0;
    int m_port = 0;
};

/// The platform's answer to who the player is.
class SignedIn : public Activity {
public:
    explicit SignedIn(std::string userId) : m_userId(std::move(userId)) {}
    std::optional<std::string> getSDPath() override { return std::nullopt; }
    std::optional<std::string> isFirstRun() override { return std::nullopt; }
    bool copyFileToSDCard() override { return false; }
    bool setupAPK(const std::string&) override { return false; }
    std::optional<std::string> getToken() override { return std::nullopt; }
    std::optional<std::string> getUserName() override { return std::nullopt; }
    // The one answer with content: the user name given to the constructor.
    std::optional<std::string> getUID() override { return m_userId; }
    bool buyGold(int, const std::string&, const std::string&, int, int, int) override { return false; }

private:
    std::string m_userId;
};

/// What the model holds of the player's role, in an order of its own.
struct Snapshot {
    std::string name;
    int level = 0;
    uint32_t gold = 0;
    uint32_t gem = 0;
    std::vector<std::tuple<uint64_t, int, int, unsigned>> heroes;          // identifier, table id, level, position
    std::vector<std::tuple<uint64_t, int, uint32_t, int, unsigned>> items; // and count, container, position
    // The fighting heroes' identifiers in line-up order, with 0 for an empty place, so a hero that
    // changes place makes two snapshots differ.
    std::vector<uint64_t> lineUp;

    // Compares every field, the vectors element by element, so the order in which snapshot()
    // collects them has to stay fixed.
    bool operator==(const Snapshot&) const = default;
};

// Found by the test library when a comparison fails. Gems and the line-up are left out, so two
// snapshots that print alike can still differ.
void PrintTo(const Snapshot& s, std::ostream* out)
{
    *out << "{" << s.name << ", level " << s.level << ", gold " << s.gold << ", " << s.heroes.size() << " heroes, "
         << s.items.size() << " items}";
}

class DevServerRoadTest : public ::testing::Test {
protected:
    DevServerRoadTest()
    {
        // Puts a counting step in front of the normal handler and passes the packet on, so the
        // model is filled as usual while settle() can tell that an answer came in.
        rig.network.GetPacketHandlers().set<GCRetHumanDetailAttrPacket>([this](GCRetHumanDetailAttrPacket& packet) {
            ++details;
            return PacketHandler<GCRetHumanDetailAttrPacket>::Execute(&packet, nullptr);
        });
    }
    ~DevServerRoadTest() override
    {
        setActivity(nullptr);
        // With an error code the removal reports trouble instead of throwing, which a destructor
        // must not do.
        std::error_code error;
        std::filesystem::remove_all(dataDir, error);
    }

    void connectAs(const std::string& user)
    {
        setActivity(std::make_unique<SignedIn>(user));
        // settle() takes any recorded state as the arrival on the main page, so those of an
        // earlier login are dropped first.
        rig.flow.states.clear();
        // The port is read at each call because a restarted server may listen on another one.
        rig.connect(server.port(), user);
    }

    /// On the main page with every answer of the login road in: the player's attributes asked once more come back
    /// after all of them.
    void settle()
    {
        ASSERT_TRUE(rig.tickUntil([&] { return !rig.flow.states.empty(); })) << "not on the main page";
        // The login brings attribute packets of its own, so the wait is for one more than were
        // counted up to here, not for the first.
        const int before = details;
        SendLogicPacket::askHumanDetail();
        ASSERT_TRUE(rig.tickUntil([&] { return details > before; }));
    }

    ObjectSelf* self() { return rig.pool.getObjectManager()->getSelf(); }

    // Walks the roster and both bag containers by position, so equal roles give equal vectors.
    // Without a self object it returns an empty snapshot, which allows polling it in the middle of
    // a login.
    Snapshot snapshot()
    {
        Snapshot s;
        ObjectSelf* player = self();
        if (!player)
            return s;
        const PlayerData& data = *player->playerData();
        s.name = data.getName();
        s.level = data.GetLevel();
        s.gold = data.GetGold();
        s.gem = data.GetGem();
        for (unsigned pos = 0; pos < 128; ++pos)
            if (const ObjectHero* hero = player->getHero(pos, EM_HERO_CONTAINER_ROSTER))
                s.heroes.emplace_back(hero->GetGuid(), hero->GetTableID(), hero->GetLevel(), pos);
        const SelfBagData& bag = *rig.pool.getBagData();
        for (EM_ITEM_CONTAINER_TYPE container : {EM_ITEM_CONTAINER_COMMON, EM_ITEM_CONTAINER_EQUIP})
            for (unsigned pos = 0; pos < bag.GetBagSize(container); ++pos)
                if (const Item* item = bag.getItem(pos, container))
                    s.items.emplace_back(item->GetGuid(), item->GetTableID(), item->GetCount(), container, pos);
        for (const ObjectHero* hero : *data.GetFightHero())
            s.lineUp.push_back(hero ? hero->GetGuid() : 0);
        return s;
    }

    /// Loses the connection to a server that stops, and logs in again once it is back.
    Snapshot afterRestart(const std::string& user, const Snapshot& expected)
    {
        server.stop();
        // The count runs over the life of the rig, so this holds for one restart per test.
        EXPECT_TRUE(rig.tickUntil([&] { return rig.logOffs == 1; }));
        EXPECT_EQ(self(), nullptr);
        ObjectManager& objects = *rig.pool.getObjectManager();
        EXPECT_EQ(objects.heroCount(), 0u);
        for (const auto& item : expected.items)
            EXPECT_EQ(objects.FindItem(std::get<0>(item)), nullptr) << "an item of the role outlived the log-off";
        server.start();
        connectAs(user);
        // The outcome of the wait is dropped on purpose of the return below: on a timeout the
        // caller's comparison prints how the role differs from `expected`.
        rig.tickUntil([&] { return snapshot() == expected; });
        return snapshot();
    }

    // The process id keeps test programs that run side by side out of each other's roles.
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("zelt-logic-server-" + std::to_string(getpid()));
    // Needs `dataDir` built before it. Declared ahead of `rig`, it is also destroyed after it, so
    // the client goes first and the server then stops.
    DevServer server{dataDir};
    LogicRig rig{{}, (binFolder().parent_path() / "content").string()};
    int details = 0;
};

TEST_F(DevServerRoadTest, ANewRoleIsEnteredAndComesBackTheSameAfterARestart)
{
    connectAs("newcomer");
    ASSERT_TRUE(rig.tickUntil([&] { return rig.flow.introMusic == 1; })) << "an account without a role";
    EXPECT_EQ(self(), nullptr);
    // CreateRole is given just the hero, so the name has to be in the login data beforehand.
    rig.pool.getLoginData()->setLoginName("Ayla Brightwater");
    // 44 is the table id of the chosen hero, looked for in the roster below.
    ASSERT_TRUE(SendLogicPacket::CreateRole(44));
    settle();

    const Snapshot first = snapshot();
    EXPECT_EQ(first.name, "Ayla Brightwater");
    EXPECT_GE(first.level, 1);
    ASSERT_FALSE(first.heroes.empty());
    bool giftHero = false;
    for (unsigned pos = 0; pos < 128; ++pos)
        if (const ObjectHero* hero = self()->getHero(pos, EM_HERO_CONTAINER_ROSTER)) {
            EXPECT_NE(hero->getTableData(), nullptr) << hero->GetTableID();
            giftHero = giftHero || hero->GetTableID() == 44;
        }
    EXPECT_TRUE(giftHero) << "the hero chosen at creation";

    EXPECT_EQ(afterRestart("newcomer", first), first);
    // Still the one intro from before the role existed: had the restarted server lost the role,
    // the count would be 2.
    EXPECT_EQ(rig.flow.introMusic, 1) << "a second login goes straight in";
}

// Unlike the newcomer, this account already has a role, so the login reaches the main page without
// a CreateRole.
TEST_F(DevServerRoadTest, TheVeteransWholeRoleArrivesAndAgainAfterARestart)
{
    connectAs("veteran");
    settle();
    const Snapshot first = snapshot();
    EXPECT_GT(first.level, 1);
    EXPECT_GE(first.heroes.size(), 5u);
    EXPECT_FALSE(first.items.empty());

    ObjectManager& objects = *rig.pool.getObjectManager();
    int worn = 0;
    for (unsigned pos = 0; pos < 128; ++pos) {
        const ObjectHero* hero = self()->getHero(pos, EM_HERO_CONTAINER_ROSTER);
        if (!hero)
            continue;
        EXPECT_NE(hero->getTableData(), nullptr) << hero->GetTableID();
        for (int slot = 0; slot < 6; ++slot)
            if (const ItemEquip* equip = hero->GetEquip(slot, false)) {
                ++worn;
                // Compares addresses, not values: a hero wearing a copy of the item would miss
                // later changes made to the one in the bag.
                EXPECT_EQ(objects.FindItem(equip->GetGuid()), equip) << "worn equipment is the bag's own";
            }
    }
    // Without this count the loop above would pass on a roster that wears nothing.
    EXPECT_GT(worn, 0);
    int fighting = 0;
    for (const ObjectHero* hero : *self()->playerData()->GetFightHero())
        if (hero) {
            ++fighting;
            EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_HERO, hero->GetGuid()), hero);
        }
    EXPECT_GT(fighting, 0) << "the line-up is resolved to the roster's heroes";

    EXPECT_EQ(afterRestart("veteran", first), first);
}

} // namespace
} // namespace zelt::testing
