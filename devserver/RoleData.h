#pragma once

#include "devserver/Role.h"

namespace zelt::devserver {

class GameSession;

/// Sends one item container whole, with its full size: a client shows the list it is given and nothing else.
void tellItems(GameSession& session, const Role& role, Role::Container container);
/// Sends the roster whole. The items go first, since the client dresses each hero from its bag.
void tellHeroes(GameSession& session, const Role& role);

} // namespace zelt::devserver
