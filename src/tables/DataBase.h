#pragma once

#include "tables/DBFile.h"
#include "tables/Row.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

/// The rows of one table, in file order, each seen through the table's row type.
template <class R>
class RowRange {
public:
    class iterator {
    public:
        using value_type = R;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(const DataBase* table, int line) : m_table(table), m_line(line) {}
        R operator*() const { return R(*m_table, m_line); }
        iterator& operator++()
        {
            ++m_line;
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++m_line;
            return before;
        }
        bool operator==(const iterator& other) const { return m_line == other.m_line; }

    private:
        const DataBase* m_table = nullptr;
        int m_line = 0;
    };

    RowRange(const DataBase* table, int count) : m_table(table), m_count(table ? count : 0) {}
    iterator begin() const { return {m_table, 0}; }
    iterator end() const { return {m_table, m_count}; }
    int size() const { return m_count; }
    bool empty() const { return m_count == 0; }

private:
    const DataBase* m_table;
    int m_count;
};

/// One loaded data table. Readers see its records through a row type of src/tables/rows, which names the columns;
/// every cell read is checked against the table's columns and their declared types.
class DataBase {
public:
    DataBase(int id, std::string fileName) : m_file(static_cast<unsigned>(id)), m_fileName(std::move(fileName)) {}

    /// Parses a table's text; false when there is none, or as the parser says.
    bool CreateDBFromMemory(std::string_view text);

    int GetDBFileID() const { return static_cast<int>(m_file.GetDBFileID()); }
    const std::string& fileName() const { return m_fileName; }
    int GetRecordsNum() const { return m_file.GetRecordsNum(); }
    int GetFieldsNum() const { return m_file.GetFieldsNum(); }
    const DBFile& file() const { return m_file; }
    /// Why the text read was damaged; empty when it read cleanly.
    const std::string& damage() const { return m_file.damage(); }

    /// The record with that key in column 0.
    template <class R>
    std::optional<R> find(int key) const
    {
        if (!holds<R>())
            return std::nullopt;
        const int line = m_file.lineOfKey(key);
        return line < 0 ? std::nullopt : std::optional<R>(R(*this, line));
    }

    /// The record at that position, counted from 0 in file order.
    template <class R>
    std::optional<R> at(int line) const
    {
        if (!holds<R>() || line < 0 || line >= GetRecordsNum())
            return std::nullopt;
        return R(*this, line);
    }

    /// The first record, in file order, that `matches`.
    template <class R, class Predicate>
    std::optional<R> findFirst(Predicate matches) const
    {
        for (R row : rows<R>())
            if (matches(row))
                return row;
        return std::nullopt;
    }

    template <class R>
    RowRange<R> rows() const
    {
        return RowRange<R>(holds<R>() ? this : nullptr, GetRecordsNum());
    }

    /// Checked reads of one cell: a cell outside the table, or of a column declared with another type, reads as 0
    /// or an empty text and is reported missing.
    int32_t integer(int line, int column) const;
    uint32_t unsignedInteger(int line, int column) const;
    float real(int line, int column) const;
    /// NUL-terminated, and valid as long as the table.
    std::string_view text(int line, int column) const;
    int key(int line) const { return m_file.keyAt(line); }

private:
    template <class R>
    bool holds() const
    {
        return static_cast<int>(R::TABLE) == GetDBFileID() || wrongTable(static_cast<int>(R::TABLE));
    }
    bool wrongTable(int wanted) const;
    const DBFile::FIELD* checked(int line, int column, DBFile::FIELD_TYPE wanted) const;

    DBFile m_file;
    std::string m_fileName;
};

} // namespace zelt
