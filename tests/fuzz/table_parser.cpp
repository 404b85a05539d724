// Feeds any bytes to the table parser, then reads every cell the way rows do, with each type, checking what the
// parser promises: cells in bounds, texts inside the pool and terminated, keys that lead back to their records.
#include "base/Missing.h"
#include "tables/DataBase.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (zelt::observeMissing([] {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zelt::DataBase table(1, "fuzz.tab");
    table.CreateDBFromMemory(text);
    const zelt::DBFile& file = table.file();
    const std::string_view pool = file.pool();
    require(!pool.empty() && pool.front() == '\0' && pool.back() == '\0');

    for (int line = -1; line <= file.GetRecordsNum(); ++line) {
        for (int column = -1; column <= file.GetFieldsNum(); ++column) {
            const bool inside = line >= 0 && line < file.GetRecordsNum() && column >= 0 && column < file.GetFieldsNum();
            require((file.cell(line, column) != nullptr) == inside);
            table.integer(line, column);
            table.unsignedInteger(line, column);
            table.real(line, column);
            const std::string_view cell = table.text(line, column);
            require(cell.data() != nullptr && cell.data()[cell.size()] == '\0');
            if (inside && (file.columnType(column) == zelt::DBFile::T_STRING ||
                           file.columnType(column) == zelt::DBFile::T_UINT64))
                require(cell.data() >= pool.data() && cell.data() + cell.size() < pool.data() + pool.size());
        }
        if (line >= 0 && line < file.GetRecordsNum()) {
            const int indexed = file.lineOfKey(file.keyAt(line));
            require(indexed <= line);
        }
    }
    return 0;
}
