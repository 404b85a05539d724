#pragma once

#include "devserver/GameWorld.h"
#include "devserver/Role.h"

#include "protocol/packets/Campaign.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelt::devserver {

/// A stored role that other players may plunder and rob, with the user id it is stored under.
struct Rival {
    std::string userId;
    Role role;
};

/// The roles the player `self` may plunder or rob, weakest first: those at the foot of the arena's ladder, which
/// holds the server's seeded rivals and every player who entered the arena, so that a player always has someone
/// to fight even alone on the server. With `offered`, only the roles it holds true for are taken.
std::vector<Rival> rivalsOf(GameWorld& world, X_GUID self, const std::function<bool(const Rival&)>& offered = {});
/// The role of the ladder that has that identifier.
std::optional<Rival> findRival(GameWorld& world, X_GUID guid);

/// The hero table ids of a role's line-up in its six places, -1 for an empty one.
std::array<int32_t, 6> lineUpIds(const Role& role);

/// A fight of one role's line-up against another's, as the client plays it back; nothing when either side has no
/// hero in its line-up.
std::optional<GCFightInfoPacket> fightRoles(GameWorld& world, const Role& attacker, const Role& defender);

} // namespace zelt::devserver
