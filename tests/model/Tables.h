#pragma once

#include "engine/Files.h"
#include "engine/TempFolder.h"
#include "services/DataBaseSystem.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zelt::testing {

/// The text of a data table whose columns are named c0, c1 and so on. `types` has a letter a column: i an integer,
/// s a text, f a number with a point. Each row is a tab-separated line.
inline std::string tableText(std::string_view types, std::initializer_list<std::string_view> rows)
{
    std::string names;
    std::string kinds;
    for (size_t column = 0; column < types.size(); ++column) {
        const char* separator = column ? "\t" : "";
        names += separator + ("c" + std::to_string(column));
        kinds += separator;
        kinds += types[column] == 'i' ? "INT" : types[column] == 'f' ? "FLOAT" : "STRING";
    }
    std::string text = names + "\n" + kinds + "\n";
    for (const std::string_view row : rows)
        text += std::string(row) + "\n";
    return text;
}

/// Data tables written for one test and loaded as the game loads them. Columns are named c0, c1 and so on.
class Tables {
public:
    /// One table, as `tableText` writes it.
    void write(std::string_view file, std::string_view types, std::initializer_list<std::string_view> rows)
    {
        m_folder.write(file, tableText(types, rows));
    }

    /// Loads every table written so far; those not written are there, empty.
    void load()
    {
        if (!m_searching) {
            m_files.addSearchPath(m_folder.path());
            m_searching = true;
        }
        m_tables.Release();
        m_tables.Initial();
    }

private:
    TempFolder m_folder;
    Files m_files;
    DataBaseSystem m_tables{m_files};
    bool m_searching = false;
};

} // namespace zelt::testing
