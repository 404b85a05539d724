#pragma once

#include "devserver/Role.h"

namespace zelt::devserver {

class GameSession;

/// The hero-detail message that carries what differs between two states of one hero, and nothing else: the client
/// treats some bits as events (the equipment bit closes the equipment screens), so a value that did not change is
/// not sent.
GCHeroDetailAttrPacket heroChanges(const Role& role, const PlacedHero& before, const PlacedHero& after);
/// Sends the changes of a hero, when there are any; false when there were none.
bool tellHeroChanges(GameSession& session, const Role& role, const PlacedHero& before, const PlacedHero& after);

} // namespace zelt::devserver
