/*
 * Turns table rows written inside a test into tab-separated files and starts the model over them.
 * A TableText renders itself as text, and the table functions supply file names, column counts and
 * column types. ModelRig writes the texts to a temporary folder, makes that folder a search path,
 * and then starts the database and after it the data pool. Tests reach the model through the rig's
 * pool.
 */
#pragma once

#include "engine/Files.h"
#include "engine/TempFolder.h"
#include "model/DataPool.h"
#include "services/DataBaseSystem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelt::testing {

/// One table file for a test: every column an INT "0" unless a row or `types` says otherwise.
struct TableText {
    std::string file;
    int columns;
    std::map<int, std::string> types; // "STRING" or "FLOAT"
    // Keyed by column index from 0. A key at or beyond `columns` is dropped, since text() walks
    // the column range and not the map.
    std::vector<std::map<int, std::string>> rows;

    // Two header lines, names and then types, come before the rows. Two columns with column 1 a
    // STRING and the row {0: "7"} give "c0 c1", "INT STRING" and "7" with an empty second cell,
    // each parted by a tab. Cell text goes in unescaped, so a tab inside it would shift the
    // columns after it.
    std::string text() const
    {
        std::string out;
        for (int column = 0; column < columns; ++column)
            out += (column ? "\t" : "") + std::string("c") + std::to_string(column);
        out += "\n";
        for (int column = 0; column < columns; ++column)
            out += (column ? "\t" : "") + typeOf(column);
        out += "\n";
        for (const auto& row : rows) {
            for (int column = 0; column < columns; ++column) {
                const auto cell = row.find(column);
                const std::string fallback = typeOf(column) == "STRING" ? "" : "0";
                out += (column ? "\t" : "") + (cell == row.end() ? fallback : cell->second);
            }
            out += "\n";
        }
        return out;
    }
    std::string typeOf(int column) const
    {
        const auto type = types.find(column);
        return type == types.end() ? "INT" : type->second;
    }
};

using Cells = std::map<int, std::string>;

// The tables the object model reads, with the column types of the game's files; unnamed cells read as 0 or "".
inline TableText heroAttrTable(std::vector<Cells> rows)
{
    return {"HeroAttr.tab", 46, {{2, "STRING"}, {45, "STRING"}}, std::move(rows)};
}
inline TableText equipTable(std::vector<Cells> rows)
{
    return {
        "Equip.tab", 45, {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {44, "STRING"}}, std::move(rows)};
}
inline TableText commonItemTable(std::vector<Cells> rows)
{
    return {"CommonItem.tab",
            23,
            {{1, "STRING"}, {2, "STRING"}, {3, "STRING"}, {4, "STRING"}, {5, "STRING"}},
            std::move(rows)};
}
inline TableText skillTable(std::vector<Cells> rows)
{
    TableText table{"Skill.tab", 64, {}, std::move(rows)};
    for (const int text : {2, 4, 37, 38, 39, 42, 47, 52, 56})
        table.types[text] = "STRING";
    for (const int real : {44, 45, 46, 48, 49, 50, 51, 53, 54, 55, 57, 58, 59})
        table.types[real] = "FLOAT";
    return table;
}
inline TableText impactTable(std::vector<Cells> rows)
{
    TableText table{"Impact.tab", 29, {}, std::move(rows)};
    for (const int text : {7, 14, 15, 16, 17, 21, 25})
        table.types[text] = "STRING";
    for (const int real : {18, 19, 20, 22, 23, 24, 26, 27})
        table.types[real] = "FLOAT";
    return table;
}
inline TableText plainTable(std::string file, int columns, std::vector<Cells> rows)
{
    return {std::move(file), columns, {}, std::move(rows)};
}

/// The tables a test writes, loaded as the game loads them, and a data pool over them.
class ModelRig {
public:
    explicit ModelRig(const std::vector<TableText>& tables = {})
    {
        // The files must be on disk and the search path set before Initial, or the database has
        // nothing to load.
        for (const TableText& table : tables)
            folder.write(table.file, table.text());
        files.addSearchPath(folder.path());
        database = std::make_unique<DataBaseSystem>(files);
        database->Initial();
        pool = std::make_unique<DataPool>();
        pool->Initial();
    }
    // Declaring a destructor leaves the class without a move constructor, and the unique_ptr
    // members rule out copying, so a function can return a rig only as a temporary built in place.
    // The body runs while the tables and files still exist.
    ~ModelRig()
    {
        if (pool)
            pool->Release();
    }

    // Members are destroyed in reverse order: the pool first, then the database, and the folder
    // last.
    TempFolder folder;
    Files files;
    std::unique_ptr<DataBaseSystem> database;
    std::unique_ptr<DataPool> pool;
};

} // namespace zelt::testing
