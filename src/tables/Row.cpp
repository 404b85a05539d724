/*
 * Forwards a row's reads to its table together with the stored line, so a row holds no cell data
 * of its own; list cells are split on top of the plain text read.
 */
#include "tables/Row.h"

#include "base/Numbers.h"
#include "base/Split.h"
#include "tables/DataBase.h"

namespace zelt {

int Row::id() const
{
    return m_table->key(m_line);
}

int Row::integer(int column) const
{
    return m_table->integer(m_line, column);
}

uint32_t Row::unsignedInteger(int column) const
{
    return m_table->unsignedInteger(m_line, column);
}

float Row::real(int column) const
{
    return m_table->real(m_line, column);
}

std::string_view Row::text(int column) const
{
    return m_table->text(m_line, column);
}

std::vector<int> Row::integers(int column, std::string_view separator) const
{
    std::vector<int> values;
    // The pieces are views into the cell, but the parsed numbers are copies.
    for (const std::string_view piece : texts(column, separator))
        values.push_back(parseInt(piece));
    return values;
}

std::vector<std::string_view> Row::texts(int column, std::string_view separator) const
{
    return splitText(text(column), separator);
}

} // namespace zelt
