#pragma once

#include "devserver/GameTables.h"
#include "devserver/Role.h"

namespace zelt::devserver {

/// Sets a hero's HP, MP, attack and defence, physical and magic alike, to what its level, grade, rank, kept
/// training and the role's pieces it wears give, reckoned as the client's hero model reckons them. A hero without
/// its table row keeps its own values.
void reckonHero(const GameTables& tables, const Role& role, HeroAttrData& hero);
/// Reckons every hero of the role.
void reckonHeroes(const GameTables& tables, Role& role);

} // namespace zelt::devserver
