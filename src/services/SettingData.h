#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelt {

class CredentialStore;
class KeyValueStore;

/// The player's settings, kept across runs in the key-value store and written through at once. Booleans are stored
/// as "true" and "false"; a key never written reads as "", which is false. The remembered password lives in the
/// credential store only. Engine thread only.
class SettingData {
public:
    SettingData() = delete;

    static constexpr std::string_view SOUND = "Sound"; ///< background music on
    static constexpr std::string_view AUDIO = "Audio"; ///< sound effects on
    static constexpr std::string_view IP = "Ip";
    static constexpr std::string_view Name = "Name"; ///< the role name
    /// Keep the connection while the game is in the background.
    static constexpr std::string_view BACKGROUND = "BackGround";
    static constexpr std::string_view SELECTSERVER = "ServerId";
    static constexpr std::string_view SAVE_PASSWORD = "SAVE_PASSWORD";
    static constexpr std::string_view PASSWORD = "PASSWORD";
    static constexpr std::string_view AUTO_LOGIN = "AUTO_LOGIN";
    static constexpr std::string_view ACCOUNT = "ACCOUNT";
    /// Up to three server ids, oldest first, joined by "|".
    static constexpr std::string_view RECENT_SERVER = "recent_server";
    /// True once the first run's values are written.
    static constexpr std::string_view FIRST_RUN_DONE = "EXIT_CONFIG";
    /// Choose the newest server at every start, until the player chooses one.
    static constexpr std::string_view AUTO_SERVER = "auto_server";
    /// The application version the stored data belongs to.
    static constexpr std::string_view BIN_VERSION = "BinVersion";
    static constexpr std::string_view RESOURCE_VERSION = "current-version-code";
    static constexpr std::string_view DOWNLOADED_VERSION = "downloaded-version-code";

    /// The version of this application package.
    static constexpr std::string_view PACKAGE_VERSION = "1.1.3";
    static constexpr std::string_view NO_RESOURCE_VERSION = "0.0.0";
    static constexpr int RECENT_SERVERS = 3;

    /// The stores the settings live in; their owner keeps them until it attaches others or none.
    static void attach(KeyValueStore* store, CredentialStore* secrets);

    /// Writes the first run's values, picks the newest server unless the player chose one, and, when another
    /// application package was installed, resets the version bookkeeping and calls `resetUpdates`.
    static void Init(std::string_view defaultIp, const std::function<void()>& resetUpdates);

    /// Stores the switch, writes it through, and applies "Sound" and "Audio" to the sound at once.
    static void Set(std::string_view key, bool value);
    static void __onChangeSet(std::string_view key, bool value);
    /// Stores the text; choosing a server this way ends the automatic choice.
    static void SetStr(std::string_view key, std::string_view value);
    /// True only for the stored text "true".
    static bool Get(std::string_view key);
    static std::string GetStr(std::string_view key);

    static std::string GetIp() { return GetStr(IP); }
    static std::string GetLoaclUserName() { return GetStr(Name); }
    static std::string GetSelectServer() { return GetStr(SELECTSERVER); }
    static std::string GetRecentServer() { return GetStr(RECENT_SERVER); }
    static std::string GetLoaclUserAccount() { return GetStr(ACCOUNT); }
    static std::string GetLoaclUserPassword() { return GetStr(PASSWORD); }

    /// Moves the server to the end of the recent servers, keeping the last three.
    static void onEnterServer(int serverId);
};

} // namespace zelt
