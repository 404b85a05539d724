#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace zelt {

/// The tables of the last load that are there but damaged; the game cannot be trusted to go on with them.
std::vector<std::string> damagedTables();

/// A panel at the middle of the window that tells the player that the game's data is damaged, naming `files`, and
/// what to do. Its words are the game's own rather than the language table's, which may be the damaged file.
NodePtr damagedDataNotice(const std::vector<std::string>& files);

} // namespace zelt
