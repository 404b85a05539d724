#pragma once

#include "base/Singleton.h"
#include "tables/DataBase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelt {

class Files;

/// The game's data tables, each loaded once at start and again after a resource update. A listed table whose file
/// is missing or unreadable is there with no rows. Engine thread only.
class DataBaseSystem : public Singleton<DataBaseSystem> {
public:
    /// Reads the tables by bare name through the search paths of `files`.
    explicit DataBaseSystem(const Files& files);
    DataBaseSystem();
    ~DataBaseSystem() override;

    static DataBaseSystem* GetSingleton() { return Singleton::GetSingleton(); }

    /// Loads every listed table.
    void Initial();
    void Release();

    /// The files of the tables that are there but could not be read cleanly at the last load; the game cannot be
    /// trusted to go on with them.
    const std::vector<std::string>& damagedTables() const { return m_damaged; }

    /// The table of that id, or null when none is listed under it.
    const DataBase* GetDataBase(int id) const;
    const DataBase* GetDataBase(TableId id) const { return GetDataBase(static_cast<int>(id)); }

private:
    const Files& m_files;
    std::map<int, std::unique_ptr<DataBase>> m_tables;
    std::vector<std::string> m_damaged;
};

/// The loaded table of a row type, or null before the tables are loaded.
template <class R>
const DataBase* tableOf()
{
    const DataBaseSystem* tables = DataBaseSystem::GetSingleton();
    return tables ? tables->GetDataBase(R::TABLE) : nullptr;
}

/// The row with that key.
template <class R>
std::optional<R> findRow(int key)
{
    const DataBase* table = tableOf<R>();
    return table ? table->find<R>(key) : std::nullopt;
}

/// The row at that position, counted from 0 in file order.
template <class R>
std::optional<R> rowAt(int line)
{
    const DataBase* table = tableOf<R>();
    return table ? table->at<R>(line) : std::nullopt;
}

/// The first row, in file order, that `matches`.
template <class R, class Predicate>
std::optional<R> findFirstRow(Predicate matches)
{
    const DataBase* table = tableOf<R>();
    return table ? table->findFirst<R>(matches) : std::nullopt;
}

/// Every row of the table, in file order; none before the tables are loaded.
template <class R>
RowRange<R> rowsOf()
{
    const DataBase* table = tableOf<R>();
    return table ? table->rows<R>() : RowRange<R>(nullptr, 0);
}

} // namespace zelt
