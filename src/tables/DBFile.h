#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelt {

/// One data table in memory, parsed from tab-separated text: a line of column names, a line of column types, then
/// one record a line. Cells are 4 bytes; texts are kept once each in a pool that the table owns.
class DBFile {
public:
    /// A column's type, from the type line: "INT", "FLOAT", "UINT", "UINT64"; any other word is a text.
    enum FIELD_TYPE : uint8_t { T_INT = 0, T_FLOAT = 1, T_STRING = 2, T_UINT64 = 3, T_UINT = 4 };

    /// One cell: an integer, a float, an unsigned integer, or where its text starts in the pool.
    struct FIELD {
        uint32_t bits = 0;

        int32_t integer() const { return static_cast<int32_t>(bits); }
        uint32_t unsignedInteger() const { return bits; }
        float real() const;
    };

    /// Lines are read up to this many bytes; the rest of a longer line is read as the next line.
    static constexpr std::size_t LINE_LIMIT = 10239;

    explicit DBFile(unsigned id = 0) { Reset(id); }

    void Reset(unsigned id);

    /// Parses the text up to its end or its first NUL byte. False when there is no type line, or when a key
    /// repeats; in that case every record is still there, but those from the repeat on only by position.
    /// `fileName` names the file in the diagnostics of skipped lines and repeated keys.
    bool CreateDBFromMemory(std::string_view text, std::string_view fileName = "table");
    /// The same over wide text, which is kept as UTF-8.
    bool CreateDBFromMemory(std::wstring_view text, std::string_view fileName = "table");
    /// Parses the file at `path`; false, with no records, when it cannot be read.
    bool CreateDBFromFile(const std::filesystem::path& path);

    /// Why the last parse found the text damaged (its first fault: no type line, a line of the wrong width, a
    /// repeated key); empty when it read cleanly.
    const std::string& damage() const { return m_damage; }

    unsigned GetDBFileID() const { return m_id; }
    int GetFieldsNum() const { return static_cast<int>(m_types.size()); }
    int GetRecordsNum() const { return m_records; }
    FIELD_TYPE columnType(int column) const { return m_types[static_cast<std::size_t>(column)]; }

    /// The record whose key (column 0) it is, counted from 0 in file order; -1 when none is indexed.
    int lineOfKey(int key) const;
    /// The key of a record: column 0 as an integer, or the number its text starts with.
    int keyAt(int line) const;
    /// The cell, or null when line and column lie outside the table.
    const FIELD* cell(int line, int column) const;
    /// The text of a cell of a text column; never null, empty for an empty cell.
    const char* text(const FIELD& cell) const { return m_pool.data() + cell.bits; }

    /// The pool: a NUL, then each distinct text once, in order of first appearance, each followed by a NUL.
    std::string_view pool() const { return m_pool; }

private:
    bool isText(int column) const { return m_types[column] == T_STRING || m_types[column] == T_UINT64; }
    void appendRecord(std::string_view line, std::unordered_map<std::string_view, uint32_t>& offsets);
    bool index(std::string_view fileName, const std::vector<int>& fileLines);

    unsigned m_id = 0;
    std::vector<FIELD_TYPE> m_types;
    int m_records = 0;
    std::vector<FIELD> m_cells;
    std::string m_pool;
    std::unordered_map<int, int> m_lineOfKey;
    std::string m_damage;
};

} // namespace zelt
