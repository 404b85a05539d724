#pragma once

#include "tables/TableId.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zelt {

class DataBase;

/// One record of a table. A column that the file lacks, or declares with another type, reads as 0 or as an empty
/// text and is reported as missing. A row and its texts are valid until the tables are reloaded.
class Row {
public:
    Row(const DataBase& table, int line) : m_table(&table), m_line(line) {}

    /// The key, in column 0.
    int id() const;
    /// The position in the file, counted from 0.
    int line() const { return m_line; }

protected:
    int integer(int column) const;
    uint32_t unsignedInteger(int column) const;
    float real(int column) const;
    /// NUL-terminated.
    std::string_view text(int column) const;
    /// The entries of a text cell that holds a list, such as "3|5|8"; empty entries are dropped.
    std::vector<int> integers(int column, std::string_view separator = "|") const;
    std::vector<std::string_view> texts(int column, std::string_view separator = "|") const;

private:
    const DataBase* m_table;
    int m_line;
};

/// The base of each table's row type, which names the columns; no column number appears anywhere else.
template <TableId Id>
struct RowOf : Row {
    static constexpr TableId TABLE = Id;
    using Row::Row;
};

} // namespace zelt
