/*
 * Turns tab-separated text into a grid of 4-byte cells, a pool of texts and an index from key to
 * record. The type line comes before the records, because it fixes how many cells a record has and
 * how each is stored. Records are appended first and indexed at the end, so a repeated key costs
 * lookups but no rows. Each parse starts with a reset, which drops the former contents but keeps
 * the id. Faults in single lines are noted and skipped, and the first one stays as the damage
 * text.
 */
#include "tables/DBFile.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fmt/core.h>
#include <fstream>
#include <iterator>

namespace zelt {
namespace {

/// Reads the table's text line by line; blank lines disappear, and both CR LF and LF end a line.
class LineReader {
public:
    // The lines handed out are views into `text`, which must outlive them.
    explicit LineReader(std::string_view text) : m_text(text) {}

    bool next(std::string_view& line)
    {
        if (m_at >= m_text.size())
            return false;
        // Line numbers advance only at line breaks, so the rest of a line cut at the limit reports
        // the same number as its start.
        m_line = m_nextLine;
        const std::size_t start = m_at;
        const std::size_t limit = std::min(m_text.size(), start + DBFile::LINE_LIMIT);
        while (m_at < limit && m_text[m_at] != '\n' && m_text[m_at] != '\r')
            ++m_at;
        line = m_text.substr(start, m_at - start);
        // Takes the whole run of breaks at once, which drops blank lines but still counts them.
        // After "A\r\n\r\nB" is read to the end of A, the next line is 3, since the CR of a CR LF
        // pair is not counted.
        while (m_at < m_text.size() && (m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            // A lone CR ends a line too.
            if (m_text[m_at] == '\n' || m_at + 1 >= m_text.size() || m_text[m_at + 1] != '\n')
                ++m_nextLine;
            ++m_at;
        }
        return true;
    }

    /// The line of the file, from 1, that the last line read starts on.
    int fileLine() const { return m_line; }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    int m_nextLine = 1;
};

// The match is exact, so "int" or a word with a space around it makes a text column.
DBFile::FIELD_TYPE typeOf(std::string_view word)
{
    if (word == "INT")
        return DBFile::T_INT;
    if (word == "FLOAT")
        return DBFile::T_FLOAT;
    if (word == "UINT64")
        return DBFile::T_UINT64;
    if (word == "UINT")
        return DBFile::T_UINT;
    return DBFile::T_STRING;
}

/// Cuts the next tab-separated cell off the front of `line`.
std::string_view nextCell(std::string_view& line)
{
    const void* tab = std::memchr(line.data(), '\t', line.size());
    if (tab == nullptr) {
        const std::string_view cell = line;
        // A null `data()` marks that the last cell was taken. A tab at the end of the line instead
        // leaves an empty view that is not null, so "INT\t" gives two cells, the second one empty.
        line = {};
        return cell;
    }
    const auto length = static_cast<std::size_t>(static_cast<const char*>(tab) - line.data());
    const std::string_view cell = line.substr(0, length);
    line.remove_prefix(length + 1);
    return cell;
}

} // namespace

float DBFile::FIELD::real() const
{
    return std::bit_cast<float>(bits);
}

void DBFile::Reset(unsigned id)
{
    m_id = id;
    m_types.clear();
    m_records = 0;
    m_cells.clear();
    // Offset 0 holds the empty text, so a cell whose bits stay 0 reads as "".
    m_pool.assign(1, '\0');
    m_lineOfKey.clear();
    m_damage.clear();
}

bool DBFile::CreateDBFromMemory(std::string_view text, std::string_view fileName)
{
    Reset(m_id);
    text = text.substr(0, text.find('\0'));
    LineReader reader(text);
    std::string_view line;
    if (!reader.next(line)) {
        log::debug("{}: no type line", fileName);
        m_damage = "it has no type line";
        return false;
    }
    const auto names = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
    if (!reader.next(line)) {
        log::debug("{}: no type line", fileName);
        m_damage = "it has no type line";
        return false;
    }
    for (std::string_view types = line;;) {
        m_types.push_back(typeOf(nextCell(types)));
        // Testing `empty()` here would lose an empty last column after a trailing tab.
        if (types.data() == nullptr)
            break;
    }

    // Parsing goes on with the width of the type line; the names are only counted.
    if (names != m_types.size())
        m_damage = fmt::format("its type line has {} columns for {} names", m_types.size(), names);

    // The keys view the input text, not the pool, whose buffer moves as it grows.
    std::unordered_map<std::string_view, uint32_t> offsets;
    // Runs parallel to the records, so that `index` can name file lines although comments and
    // skipped lines have no record.
    std::vector<int> fileLines;
    const auto columns = static_cast<std::size_t>(GetFieldsNum());
    while (reader.next(line)) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto cells = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
        // A record must fill its row of the grid exactly, or every later cell would shift.
        // "7\tSword" under three columns has 2 cells and is skipped. This alone does not make the
        // parse return false; `damage()` tells of it.
        if (cells != columns || line.front() == '\t') {
            log::debug("{}:{}: skipped: {} cells for {} columns{}", fileName, reader.fileLine(), cells, columns,
                       line.front() == '\t' ? ", or no key" : "");
            if (m_damage.empty())
                m_damage = line.front() == '\t'
                               ? fmt::format("line {} has no key", reader.fileLine())
                               : fmt::format("line {} has {} cells for {} columns", reader.fileLine(), cells, columns);
            continue;
        }
        appendRecord(line, offsets);
        fileLines.push_back(reader.fileLine());
    }
    m_pool.shrink_to_fit();
    return index(fileName, fileLines);
}

bool DBFile::CreateDBFromMemory(std::wstring_view text, std::string_view fileName)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t c : text)
        encodeUtf8(static_cast<char32_t>(c), bytes);
    // `bytes` may go afterwards, because the pool holds its own copies of the texts.
    return CreateDBFromMemory(std::string_view(bytes), fileName);
}

bool DBFile::CreateDBFromFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        // Drops the records of an earlier parse, so a failed read does not leave the old table in
        // place.
        Reset(m_id);
        log::debug("cannot open table {}", path.string());
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return CreateDBFromMemory(std::string_view(text), path.filename().string());
}

void DBFile::appendRecord(std::string_view line, std::unordered_map<std::string_view, uint32_t>& offsets)
{
    for (int column = 0; column < GetFieldsNum(); ++column) {
        const std::string_view cell = nextCell(line);
        FIELD field;
        switch (m_types[column]) {
        case T_INT: field.bits = static_cast<uint32_t>(parseInt(cell)); break;
        case T_FLOAT: field.bits = std::bit_cast<uint32_t>(parseFloat(cell)); break;
        case T_UINT: field.bits = parseUInt(cell); break;
        case T_STRING:
        case T_UINT64:
            if (!cell.empty()) {
                // A new text starts where the pool now ends. If "Sword" comes first it gets offset
                // 1, the next new text gets 1 + 5 + 1 = 7, and a second "Sword" reuses 1. UINT64
                // cells go this way too, as eight bytes do not fit a cell.
                const auto [found, added] = offsets.try_emplace(cell, static_cast<uint32_t>(m_pool.size()));
                if (added) {
                    m_pool += cell;
                    m_pool += '\0';
                }
                field.bits = found->second;
            }
            break;
        }
        m_cells.push_back(field);
    }
    ++m_records;
}

bool DBFile::index(std::string_view fileName, const std::vector<int>& fileLines)
{
    m_lineOfKey.reserve(static_cast<std::size_t>(m_records));
    for (int line = 0; line < m_records; ++line) {
        const auto [found, added] = m_lineOfKey.try_emplace(keyAt(line), line);
        // The first row with a key keeps it, and indexing stops at the first repeat. With keys 5,
        // 6, 5, 7 only rows 0 and 1 are indexed, so `lineOfKey(7)` gives -1.
        if (!added) {
            log::debug("{}:{}: key {} repeats line {}; it and the rows after it are found only by position", fileName,
                       fileLines[line], found->first, fileLines[found->second]);
            if (m_damage.empty())
                m_damage = fmt::format("line {} repeats the key {} of line {}", fileLines[line], found->first,
                                       fileLines[found->second]);
            return false;
        }
    }
    return true;
}

int DBFile::lineOfKey(int key) const
{
    const auto found = m_lineOfKey.find(key);
    return found == m_lineOfKey.end() ? -1 : found->second;
}

int DBFile::keyAt(int line) const
{
    // There is no range check here, so `line` must be an existing record.
    const FIELD& key = m_cells[static_cast<std::size_t>(line) * m_types.size()];
    return isText(0) ? parseInt(text(key)) : key.integer();
}

const DBFile::FIELD* DBFile::cell(int line, int column) const
{
    if (line < 0 || line >= m_records || column < 0 || column >= GetFieldsNum())
        return nullptr;
    return &m_cells[static_cast<std::size_t>(line) * m_types.size() + static_cast<std::size_t>(column)];
}

} // namespace zelt
