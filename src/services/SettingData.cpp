/*
 * Keeps settings as text in two attached stores: store and GetStr send the password to the
 * credential store and other keys to the key-value store. attach must come before Init, because
 * without a store writes are dropped and reads give an empty text. Writers call store for one or
 * more keys and then flush, which makes the batch lasting.
 */
#include "services/SettingData.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Split.h"
#include "engine/CredentialStore.h"
#include "engine/KeyValueStore.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "tables/rows/SelectServer.h"

#include <algorithm>
#include <vector>

namespace zelt {
namespace {

// Neither store is owned here; attach only swaps the pointers.
KeyValueStore* settings = nullptr;
CredentialStore* secrets = nullptr;

void store(std::string_view key, std::string_view value)
{
    // Without a credential store the password is dropped rather than written among the plain
    // settings.
    if (key == SettingData::PASSWORD) {
        if (secrets)
            secrets->set(key, value);
    } else if (settings) {
        settings->setString(key, value);
    }
}

void flush()
{
    if (settings)
        settings->flush();
}

// The ids 3 and 7 become "3|7"; no ids give an empty text.
std::string joined(const std::vector<int>& ids)
{
    std::string text;
    for (const int id : ids)
        text += (text.empty() ? "" : "|") + std::to_string(id);
    return text;
}

/// The newest server: the server table's last row.
void chooseNewestServer()
{
    const auto servers = rowsOf<SelectServerTable>();
    // Without this check size() - 1 would wrap around on an empty table.
    if (servers.empty())
        return;
    const auto newest = rowAt<SelectServerTable>(servers.size() - 1);
    // Uses store because SetStr would switch AUTO_SERVER off and so end the automatic choice.
    store(SettingData::SELECTSERVER, std::to_string(newest->id()));
    flush();
}

} // namespace

void SettingData::attach(KeyValueStore* store, CredentialStore* credentials)
{
    settings = store;
    secrets = credentials;
}

void SettingData::Init(std::string_view defaultIp, const std::function<void()>& resetUpdates)
{
    // Read before the loop below sets the same key to true.
    const bool configured = Get(FIRST_RUN_DONE);
    store(DOWNLOADED_VERSION, "");
    flush();
    if (!configured) {
        for (const std::string_view key : {FIRST_RUN_DONE, SOUND, AUDIO, SAVE_PASSWORD, AUTO_LOGIN, BACKGROUND})
            Set(key, true);
        store(ACCOUNT, "");
        store(PASSWORD, "");
        store(IP, defaultIp);
        store(Name, "");
        store(RESOURCE_VERSION, NO_RESOURCE_VERSION);
        // Makes the version comparison further down come out equal, so a first run does not call
        // resetUpdates.
        store(BIN_VERSION, PACKAGE_VERSION);
        Set(AUTO_SERVER, true);
        store(RECENT_SERVER, "");
        flush();
    }
    // While the choice is automatic, this replaces the stored server at every start; otherwise it
    // only fills in a missing one.
    if (Get(AUTO_SERVER) || GetStr(SELECTSERVER).empty())
        chooseNewestServer();

    const std::string installed = GetStr(BIN_VERSION);
    log::debug("settings of application version {}", installed);
    // Compared as text, so an older package counts as a change just like a newer one. With "1.1.2"
    // stored and "1.1.3" installed, the resource version returns to "0.0.0". Both values are
    // flushed before the callback, which can then read them.
    if (installed != PACKAGE_VERSION) {
        store(RESOURCE_VERSION, NO_RESOURCE_VERSION);
        store(BIN_VERSION, PACKAGE_VERSION);
        flush();
        if (resetUpdates)
            resetUpdates();
    }
}

void SettingData::Set(std::string_view key, bool value)
{
    store(key, value ? "true" : "false");
    flush();
    __onChangeSet(key, value);
}

void SettingData::__onChangeSet(std::string_view key, bool value)
{
    SoundSystem* sound = SoundSystem::GetSingleton();
    // The setting is already stored at this point, so a missing sound system loses only the
    // immediate effect.
    if (sound == nullptr)
        return;
    // The switch says "on" while the sound system takes "paused", hence the negation.
    if (key == SOUND)
        sound->pauseBackgroundMusic(!value);
    else if (key == AUDIO)
        sound->pauseAllEffects(!value);
}

void SettingData::SetStr(std::string_view key, std::string_view value)
{
    store(key, value);
    if (key == SELECTSERVER)
        Set(AUTO_SERVER, false);
    flush();
}

bool SettingData::Get(std::string_view key)
{
    return GetStr(key) == "true";
}

std::string SettingData::GetStr(std::string_view key)
{
    if (key == PASSWORD)
        return secrets ? secrets->get(key) : std::string();
    return settings ? settings->getString(key) : std::string();
}

void SettingData::onEnterServer(int serverId)
{
    const std::string recent = GetRecentServer();
    std::vector<int> ids;
    for (const std::string_view piece : splitText(recent, "|"))
        ids.push_back(parseInt(piece));
    // Erasing the id before appending it prevents duplicates: entering 8 with "5|8|2" stored gives
    // "5|2|8".
    std::erase(ids, serverId);
    ids.push_back(serverId);
    // Drops the oldest ids from the front: entering 9 with "5|8|2" stored makes four ids, and
    // "8|2|9" remains.
    if (ids.size() > RECENT_SERVERS)
        ids.erase(ids.begin(), ids.end() - RECENT_SERVERS);
    store(RECENT_SERVER, joined(ids));
    flush();
}

} // namespace zelt
