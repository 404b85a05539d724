/*
 * Loads the game's data tables from a folder into memory once, at construction, and then lends
 * them out by id as pointers it keeps owning.
 */
#include "devserver/GameTables.h"

#include "base/Log.h"
#include "tables/TableFiles.h"

#include <fstream>
#include <sstream>

namespace zelt::devserver {

GameTables::GameTables(const std::string& folder)
{
    for (const TableFile& file : tableFiles()) {
        // Should an id be listed with several files, the first that opens and parses wins; a later
        // one is tried only after the earlier ones failed.
        if (m_tables.contains(file.id))
            continue;
        std::ifstream stream(folder + "/" + std::string(file.name), std::ios::binary);
        if (!stream)
            continue;
        std::ostringstream text;
        text << stream.rdbuf();
        auto table = std::make_unique<DataBase>(static_cast<int>(file.id), std::string(file.name));
        if (!table->CreateDBFromMemory(text.str())) {
            log::debug("table {} does not parse", file.name);
            continue;
        }
        m_tables.emplace(file.id, std::move(table));
    }
}

const DataBase* GameTables::table(TableId id) const
{
    const auto found = m_tables.find(id);
    return found == m_tables.end() ? nullptr : found->second.get();
}

} // namespace zelt::devserver
