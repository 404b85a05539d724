/*
 * Lets a download stall on a server that sends only headers, and checks that the UpdateManager
 * gives up after its timeout and reports this once. The manager's reports are collected by a
 * delegate while the test calls pump.
 */
#include "services/UpdateDownloader.h"
#include "services/LoopbackServer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

namespace zelt {
namespace {

// Counts the reports, so that a second error or a stray success would show.
struct Recorder : UpdateManagerDelegate {
    void onError(int code) override { errors.push_back(code); }
    void onProgress(int) override {}
    void onSuccess() override { ++successes; }

    std::vector<int> errors;
    int successes = 0;
};

TEST(UpdateDownloader, AStalledTransferTimesOutAndASecondStartWaitsForTheFirst)
{
    test::LoopbackServer server;
    server.serve("/version.txt", "2.0");
    server.serve("/package.zip", std::string(10000, 'z'), 200, test::LoopbackServer::Mode::STALL);
    const std::string storage = testing::TempDir() + "zelt-stall-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(storage);
    std::map<std::string, std::string, std::less<>> settings;
    // The functions refer to the local settings map, so it has to outlive the manager.
    UpdateEnvironment environment{
        .setting = [&](std::string_view key) { return settings[std::string(key)]; },
        .setSetting = [&](std::string_view key, const std::string& value) { settings[std::string(key)] = value; },
    };
    Recorder recorder;
    {
        // The inner block destroys the manager before the counts are read and its storage folder
        // is removed.
        UpdateManager manager(server.base() + "package.zip", server.base() + "version.txt", storage, environment);
        manager.setDelegate(&recorder);
        manager.setStallTimeout(1);
        ASSERT_TRUE(manager.checkUpdate());

        manager.update();
        // Comes while the first transfer is under way and must not open another; the server
        // therefore sees a single package request.
        manager.update();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The errors are read here without a lock, which relies on the delegate being called from
        // pump on this thread. The 30 seconds keep a missing timeout from hanging the test.
        while (recorder.errors.empty() && std::chrono::steady_clock::now() < limit) {
            manager.pump();
            std::this_thread::yield();
        }
        // The manager is no longer running once the error has been delivered.
        EXPECT_FALSE(manager.isRunning());
    }
    EXPECT_EQ(recorder.errors, std::vector<int>{UpdateManagerDelegate::NETWORK});
    EXPECT_EQ(recorder.successes, 0);
    const auto requests = server.requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/package.zip"), 1);
    std::filesystem::remove_all(storage);
}

} // namespace
} // namespace zelt
