#pragma once

#include <minizip/zip.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelt::test {

/// One entry of a zip archive; a name ending with "/" is a folder.
struct ZipEntry {
    std::string name;
    std::string content;
};

/// The bytes of a zip archive of `entries`, stored without compression so that tests can find and spoil them.
inline std::string makeZip(const std::vector<ZipEntry>& entries, const std::string& scratch)
{
    zipFile archive = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
    if (!archive)
        throw std::runtime_error("cannot create " + scratch);
    for (const ZipEntry& entry : entries) {
        const zip_fileinfo info{};
        zipOpenNewFileInZip(archive, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(archive, entry.content.data(), unsigned(entry.content.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
    std::ifstream file(scratch, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), {}};
    std::remove(scratch.c_str());
    return bytes;
}

} // namespace zelt::test
