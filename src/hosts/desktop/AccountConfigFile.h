#pragma once

#include "services/AccountService.h"

#include <filesystem>

namespace zelt {

/// Reads the account service's configuration from a file of "name = value" lines: `endpoint`, `client-address`
/// and `signing-key`. Lines starting with "#" are notes. A missing file or value leaves that value empty, and the
/// account screens then report that the service cannot be reached.
AccountConfig readAccountConfig(const std::filesystem::path& file);

} // namespace zelt
