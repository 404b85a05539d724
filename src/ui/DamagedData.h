#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace zelt {

/// The tables of the last load that are there but damaged; the game cannot be trusted to go on with them.
std::vector<std::string> damagedTables();

/// Everything found damaged so far that the game cannot go on without: the damaged tables, and the pictures,
/// sheets and layouts that did not read. A damaged sound is not among them: the game plays on without it.
std::vector<std::string> damagedData();

/// Whether a sheet (with its texture) or a screen's layout has been found damaged: every screen that draws from
/// the sheet, or the screen itself, is gone, so the game cannot go on. A single damaged picture elsewhere leaves
/// only its own place empty.
bool screensDamaged();

/// A panel at the middle of the window that tells the player that the game's data is damaged, naming `files`, and
/// what to do. Its words are the game's own rather than the language table's, which may be the damaged file.
NodePtr damagedDataNotice(const std::vector<std::string>& files);

/// Puts the notice, naming `damagedData()`, over the whole running scene as the window that takes the input, so
/// that the player is held there rather than left waiting on a screen that cannot come. A notice already shown is
/// put back on top, naming what has been found since.
void holdForDamagedData();

} // namespace zelt
