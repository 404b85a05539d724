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
    std::vector<std::map<int, std::string>> rows;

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

/// The tables a test writes, loaded as the game loads them, and a data pool over them.
class ModelRig {
public:
    explicit ModelRig(const std::vector<TableText>& tables = {})
    {
        for (const TableText& table : tables)
            folder.write(table.file, table.text());
        files.addSearchPath(folder.path());
        database = std::make_unique<DataBaseSystem>(files);
        database->Initial();
        pool = std::make_unique<DataPool>();
        pool->Initial();
    }
    ~ModelRig()
    {
        if (pool)
            pool->Release();
    }

    TempFolder folder;
    Files files;
    std::unique_ptr<DataBaseSystem> database;
    std::unique_ptr<DataPool> pool;
};

} // namespace zelt::testing
