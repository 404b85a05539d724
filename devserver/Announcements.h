#pragma once

#include "devserver/GameWorld.h"
#include "devserver/Role.h"

namespace zelt::devserver {

/// The kinds of announcement the server posts: a line of the announcement table, and the type that says what the
/// line's names come from.
namespace Announcement {
inline constexpr int32_t HERO_JOINED = 1; // "%s summoned a hero: %s!"
inline constexpr int32_t HERO_TYPE = 1;
} // namespace Announcement

/// Tells every client that `role` gained the hero of `heroId`.
void announceHeroJoined(GameWorld& world, const Role& role, int32_t heroId);

} // namespace zelt::devserver
