#pragma once

#include "tables/DataBase.h"
#include "tables/TableId.h"

#include <map>
#include <memory>
#include <string>

namespace zelt::devserver {

/// The data tables the game server's rules read, from the published game folder: the same files as the client's.
class GameTables {
public:
    /// Reads every table of the game that `folder` holds; a missing or unreadable one is left out.
    explicit GameTables(const std::string& folder);

    /// Null when the folder lacks the table.
    const DataBase* table(TableId id) const;

    template <class R>
    std::optional<R> find(int key) const
    {
        const DataBase* loaded = table(R::TABLE);
        return loaded ? loaded->find<R>(key) : std::nullopt;
    }

    template <class R>
    RowRange<R> rows() const
    {
        const DataBase* loaded = table(R::TABLE);
        return loaded ? loaded->rows<R>() : RowRange<R>(nullptr, 0);
    }

private:
    std::map<TableId, std::unique_ptr<DataBase>> m_tables;
};

} // namespace zelt::devserver
