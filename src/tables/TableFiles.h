#pragma once

#include "tables/TableId.h"

#include <span>
#include <string_view>

namespace zelt {

/// A data table and the file it is read from.
struct TableFile {
    TableId id;
    std::string_view name;
};

/// Every table the game loads, in loading order. HeroDower stands twice; the first load of an id is the one kept.
std::span<const TableFile> tableFiles();

} // namespace zelt
