#pragma once

#include "services/LoopbackServer.h"
#include "services/ResourceCheck.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace zelt::test {

/// A client's external storage in a folder of its own, with the update service over it and the game's hooks
/// recorded. The game folder is "phone/" in it.
struct UpdateRig {
    explicit UpdateRig(LoopbackServer& server, const std::string& name) : server(server)
    {
        static int count = 0;
        root = testing::TempDir() + "zelt-update-" + std::to_string(getpid()) + "-" + name + "-" +
               std::to_string(++count) + "/";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(storage() + "phone");
        settings[std::string(VersionKey::CURRENT)] = "1.0.0";
        check.Initial(storage(), environment(), hooks());
    }

    ~UpdateRig()
    {
        check.Release();
        std::filesystem::remove_all(root);
    }

    std::string storage() const { return root + "sd/"; }
    std::string gameFolder() const { return storage() + "phone/"; }
    std::string setting(std::string_view key) { return settings[std::string(key)]; }

    UpdateEnvironment environment()
    {
        return {
            .setting = [this](std::string_view key) { return settings[std::string(key)]; },
            .setSetting = [this](std::string_view key,
                                 const std::string& value) { settings[std::string(key)] = value; },
            .searchFirst = [this](const std::string& folder) { searchPaths.push_back(folder); },
            .installApplication = [this](const std::string& path) { installed = path; },
        };
    }

    ResourceCheck::Hooks hooks()
    {
        return {
            .reloadTables = [this] { ++reloads; },
            .checkVersion = [this] { return check.checkVersion(server.base()); },
            .checkUpData = [this] { check.updateRes(server.base()); },
            .enterLogin = [this] { ++logins; },
            .forgetCachedPaths = [] {},
            .copyFirstRunFiles = [] {},
        };
    }

    /// Delivers the downloader's messages until `done` holds; false when it does not within a generous limit.
    template <class Condition>
    bool pumpUntil(Condition done)
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            check.Tick();
            std::this_thread::yield();
        }
        return true;
    }

    /// Every file and folder under the rig's root but outside the game folder.
    std::set<std::string> outsideGameFolder() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string path = entry.path().string();
            if (!(path + "/").starts_with(gameFolder()))
                found.insert(path);
        }
        return found;
    }

    static std::string read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    LoopbackServer& server;
    std::string root;
    std::map<std::string, std::string> settings;
    std::vector<std::string> searchPaths;
    std::string installed;
    int reloads = 0;
    int logins = 0;
    ResourceCheck check;
};

} // namespace zelt::test
