/*
 * Guards each cell read of a table by position and declared type, and hands the parsing to the
 * table file it owns. The typed readers share one check, which reports a bad read and gives null;
 * the reader then returns 0 or an empty text. Since 0 can also be a real value, only the report
 * tells the two apart.
 */
#include "tables/DataBase.h"

#include "base/Missing.h"

#include <fmt/format.h>

namespace zelt {
namespace {

std::string_view typeName(DBFile::FIELD_TYPE type)
{
    switch (type) {
    case DBFile::T_INT: return "INT";
    case DBFile::T_FLOAT: return "FLOAT";
    case DBFile::T_UINT: return "UINT";
    case DBFile::T_UINT64: return "UINT64";
    case DBFile::T_STRING: break;
    }
    return "STRING";
}

// Both kinds are stored as pool offsets, so either can be read as a text.
bool isText(DBFile::FIELD_TYPE type)
{
    return type == DBFile::T_STRING || type == DBFile::T_UINT64;
}

} // namespace

bool DataBase::CreateDBFromMemory(std::string_view text)
{
    if (text.empty()) {
        // Without text the old records go too, while the id stays for the row type check.
        m_file.Reset(m_file.GetDBFileID());
        return false;
    }
    return m_file.CreateDBFromMemory(text, m_fileName);
}

bool DataBase::wrongTable(int wanted) const
{
    reportMissing("table", fmt::format("{} read as table {}", m_fileName, wanted));
    // The constant false lets `holds` use this call as the right side of its `||`.
    return false;
}

const DBFile::FIELD* DataBase::checked(int line, int column, DBFile::FIELD_TYPE wanted) const
{
    // The position comes first, because `columnType` does not check its index.
    const DBFile::FIELD* cell = m_file.cell(line, column);
    if (cell == nullptr) {
        reportMissing("table cell", fmt::format("{} row {} column {} of {}", m_fileName, line, column, GetFieldsNum()));
        return nullptr;
    }
    const DBFile::FIELD_TYPE declared = m_file.columnType(column);
    // INT and UINT do not stand in for each other: an INT read of a UINT column is reported.
    if (declared != wanted && !(isText(declared) && isText(wanted))) {
        reportMissing("table cell", fmt::format("{} row {} column {}: {} read as {}", m_fileName, line, column,
                                                typeName(declared), typeName(wanted)));
        return nullptr;
    }
    return cell;
}

int32_t DataBase::integer(int line, int column) const
{
    const DBFile::FIELD* cell = checked(line, column, DBFile::T_INT);
    return cell ? cell->integer() : 0;
}

uint32_t DataBase::unsignedInteger(int line, int column) const
{
    const DBFile::FIELD* cell = checked(line, column, DBFile::T_UINT);
    return cell ? cell->unsignedInteger() : 0;
}

float DataBase::real(int line, int column) const
{
    const DBFile::FIELD* cell = checked(line, column, DBFile::T_FLOAT);
    return cell ? cell->real() : 0.0F;
}

std::string_view DataBase::text(int line, int column) const
{
    const DBFile::FIELD* cell = checked(line, column, DBFile::T_STRING);
    // The fallback is "" and not an empty view, so `data()` is never null and ends in a NUL.
    return cell ? std::string_view(m_file.text(*cell)) : std::string_view("");
}

} // namespace zelt
