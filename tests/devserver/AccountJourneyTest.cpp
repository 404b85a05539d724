/*
 * Plays a whole account journey against a real development server on this machine: register, fail
 * with a wrong password, then log in from what was remembered. The server runs in its own thread,
 * and the client reaches it over HTTP through the rig, whose hooks are pointed at stores on disk.
 * Log lines are gathered throughout, and at the end both they and the files of both sides are
 * searched for the password.
 */
#include "devserver/DevServer.h"

#include "base/Log.h"
#include "engine/CredentialStore.h"
#include "engine/KeyValueStore.h"
#include "services/AccountRig.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace zelt {
namespace {

constexpr const char* PASSWORD = "correct horse 42";

/// Whether any file under `folder` holds `secret`.
bool anyFileHolds(const std::filesystem::path& folder, const std::string& secret)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        if (bytes.find(secret) != std::string::npos)
            return true;
    }
    return false;
}

TEST(AccountJourney, RegistrationThenLoginKeepsThePasswordOutOfEveryFileAndLog)
{
    // The process number keeps runs side by side apart, and the folder is cleared in case an
    // earlier run left one.
    const std::string root = testing::TempDir() + "zelt-account-journey-" + std::to_string(getpid());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/server");
    std::filesystem::create_directories(root + "/client");
    // The server gets the same key that the client is configured with below.
    std::ofstream(root + "/server/account.key") << test::AccountRig::KEY;

    // The server's thread logs as well as the test's, so the list of lines needs a lock.
    std::mutex mutex;
    std::vector<std::string> lines;
    log::setVerbose(true);
    log::observe([&](log::Level, std::string_view line) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
    {
        devserver::DevServer server({root + "/server", 0, 0});
        std::string error;
        ASSERT_TRUE(server.bind(error)) << error;
        // From here to the join the test uses EXPECT alone: an ASSERT would return early and
        // destroy a running thread, which ends the process.
        std::thread serving([&] { server.run(); });
        {
            KeyValueStore settings(root + "/client/settings");
            CredentialStore credentials(root + "/client/credentials");
            test::AccountRig rig("http://127.0.0.1:" + std::to_string(server.httpPort()));
            AccountHooks hooks = rig.hooks();
            hooks.account = [&] { return settings.getString("ACCOUNT"); };
            // The flush puts the name on disk at once, so the file search at the end covers it.
            hooks.setAccount = [&](const std::string& name) { settings.setString("ACCOUNT", name), settings.flush(); };
            hooks.rememberedPassword = [&] { return credentials.get("PASSWORD"); };
            hooks.rememberPassword = [&](const std::string& password) { credentials.set("PASSWORD", password); };
            quib::configure(
                {"http://127.0.0.1:" + std::to_string(server.httpPort()), "127.0.0.1", test::AccountRig::KEY}, hooks);

            quib::regeditDown("hero", PASSWORD);
            rig.settle();
            EXPECT_EQ(rig.ids(), std::vector{GAME_EVNET_USER_REG_SUCCESS});
            EXPECT_EQ(quib::getUserId(), "10001");

            // Cleared before each step, so that the ids checked next belong to that step alone.
            rig.seen.clear();
            quib::checkAndEnter = true;
            quib::checkUserAccount("hero", "not the password");
            rig.settle();
            EXPECT_EQ(rig.ids(), std::vector{GAME_EVNET_USER_CHECK_FAILED});

            // Logging in from what was remembered, as at the next start.
            rig.seen.clear();
            rig.autoLogin = true;
            quib::init();
            // No name or password is passed here; both come from the stores through the hooks, as
            // the registration left them.
            quib::loginPressDown();
            rig.settle();
            EXPECT_EQ(rig.ids(), std::vector{GAME_EVNET_USER_CHECK_SUCCESS});
            // One connect in the whole journey, so neither the registration nor the wrong password
            // led to one.
            EXPECT_EQ(rig.connects, 1);
            EXPECT_EQ(settings.getString("ACCOUNT"), "hero");
            EXPECT_EQ(credentials.get("PASSWORD"), PASSWORD);
        } // the client's connections close before the server stops
        server.stop();
        serving.join();
    }
    log::observe({});
    log::setVerbose(false);

    EXPECT_FALSE(anyFileHolds(root, PASSWORD));
    // The password as it looks inside a web address, where a blank is written %20.
    EXPECT_FALSE(anyFileHolds(root, "correct%20horse"));
    // Without any line the loop below would pass having checked nothing.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("correct horse"), std::string::npos) << line;
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace zelt
