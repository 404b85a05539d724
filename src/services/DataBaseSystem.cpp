/*
 * Loads the listed data tables into a map by id and hands out pointers to them. Initial gives each
 * listed id a table object, even when its file could not be read, and notes damaged files by name.
 * It skips ids already in the map, so a reload needs Release first, which ends the life of the
 * pointers GetDataBase gave out.
 */
#include "services/DataBaseSystem.h"

#include "base/Log.h"
#include "base/Missing.h"
#include "engine/Files.h"
#include "tables/TableFiles.h"

namespace zelt {

// Keeps a reference, so the Files object must outlive this one.
DataBaseSystem::DataBaseSystem(const Files& files) : m_files(files) {}

DataBaseSystem::DataBaseSystem() : DataBaseSystem(Files::shared()) {}

DataBaseSystem::~DataBaseSystem() = default;

void DataBaseSystem::Initial()
{
    m_damaged.clear();
    const auto damaged = [this](std::string_view name, std::string_view why) {
        m_damaged.emplace_back(name);
        reportDamaged("table", m_files.fullPath(name), why);
    };
    for (const TableFile& entry : tableFiles()) {
        const int id = static_cast<int>(entry.id);
        if (m_tables.contains(id))
            continue; // listed twice: the first load stands
        auto table = std::make_unique<DataBase>(id, std::string(entry.name));
        if (const std::optional<std::string> text = m_files.read(entry.name)) {
            table->CreateDBFromMemory(*text);
            if (text->empty())
                damaged(entry.name, "it is empty");
            else if (!table->damage().empty())
                damaged(entry.name, table->damage());
        } else if (m_files.exists(entry.name)) {
            // Reading failed though the file exists, which counts as damage; an absent file is
            // merely logged below.
            damaged(entry.name, "the file cannot be opened");
        } else {
            log::debug("table {} not found", entry.name);
        }
        m_tables.emplace(id, std::move(table));
    }
}

void DataBaseSystem::Release()
{
    m_tables.clear();
    m_damaged.clear();
}

const DataBase* DataBaseSystem::GetDataBase(int id) const
{
    const auto found = m_tables.find(id);
    return found == m_tables.end() ? nullptr : found->second.get();
}

} // namespace zelt
