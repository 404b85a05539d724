#pragma once

#include "devserver/GameWorld.h"
#include "devserver/Role.h"

#include "protocol/packets/Campaign.h"

#include <optional>
#include <string>
#include <vector>

namespace zelt::devserver {

/// A stored role that other players may plunder and rob, with the user id it is stored under.
struct Rival {
    std::string userId;
    Role role;
};

/// The roles a player may plunder or rob: every role of the rivals' user ids, made and stored on first need, so
/// that a player always has someone to fight even alone on the server.
std::vector<Rival> rivalsOf(GameWorld& world);
/// The rival whose role has that identifier.
std::optional<Rival> findRival(GameWorld& world, X_GUID guid);

/// The hero table ids of a role's line-up in its six places, -1 for an empty one.
std::array<int32_t, 6> lineUpIds(const Role& role);

/// A fight of one role's line-up against another's, as the client plays it back; nothing when either side has no
/// hero in its line-up.
std::optional<GCFightInfoPacket> fightRoles(GameWorld& world, const Role& attacker, const Role& defender);

} // namespace zelt::devserver
