#pragma once

#include <string>
#include <string_view>

namespace zelt {

/// Whether a package entry's name stays inside the folder it is unpacked into: relative, with no ".." component
/// and no zero byte.
bool staysInside(std::string_view entryName);

/// Unpacks the zip archive at `package` into `folder` (which ends with "/"), in archive order. Folders come only
/// from directory entries. False when the archive cannot be read, an entry's name is cut or climbs out of the
/// folder, a file cannot be written, or an entry's checksum is wrong; entries already written stay.
bool unpackPackage(const std::string& package, const std::string& folder);

} // namespace zelt
