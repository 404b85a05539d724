#pragma once

#include "engine/CredentialStore.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "services/DataBaseSystem.h"
#include "services/SettingData.h"

#include <memory>
#include <string>

namespace zelt::testing {

/// Settings in stores of a fresh folder, with a server table of the given rows in the search path.
class SettingsRig {
public:
    static constexpr std::string_view SERVER_HEADER = "id\tname\taddress\tport\tspare\thost\n"
                                                      "INT\tSTRING\tSTRING\tINT\tINT\tSTRING\n";

    explicit SettingsRig(std::string_view serverRows = "1\tOne\t127.0.0.1\t8000\t0\th\n")
    {
        writeServers(serverRows);
        files.addSearchPath(folder.path());
        open();
    }
    ~SettingsRig() { SettingData::attach(nullptr, nullptr); }

    void writeServers(std::string_view rows)
    {
        folder.write("SelectServer.tab", std::string(SERVER_HEADER) + std::string(rows));
    }

    /// Starts as a new process would: the stores and tables read afresh.
    void open()
    {
        SettingData::attach(nullptr, nullptr);
        tables.reset();
        secrets.reset();
        store.reset();
        store = std::make_unique<KeyValueStore>(folder / "settings.txt");
        secrets = std::make_unique<CredentialStore>(folder / "secrets");
        SettingData::attach(store.get(), secrets.get());
        tables = std::make_unique<DataBaseSystem>(files);
        tables->Initial();
    }

    TempFolder folder;
    Files files;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<CredentialStore> secrets;
    std::unique_ptr<DataBaseSystem> tables;
};

} // namespace zelt::testing
