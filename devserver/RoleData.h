#pragma once

#include "devserver/Role.h"

namespace zelt::devserver {

class GameSession;

/// Sends one item container whole, with its full size. The client's list of a container only adds and replaces:
/// a stack it held that the list leaves out stays in its bag, so whatever spends items tells them with
/// `tellCommonItemsSince`.
void tellItems(GameSession& session, const Role& role, Role::Container container);
/// Sends the stacks of common items that `before` held and the role holds no more as deletions, then the
/// container whole.
void tellCommonItemsSince(GameSession& session, const Role& role, const Role::Items& before);
/// Sends the roster whole. The items go first, since the client dresses each hero from its bag.
void tellHeroes(GameSession& session, const Role& role);

} // namespace zelt::devserver
