#pragma once

#include <initializer_list>

namespace zelt::devserver {

class GameSession;

/// The bits of the player-attribute message that the game server keeps values for.
namespace AttributeBit {
inline constexpr int NAME = 0;
inline constexpr int LEVEL = 1;
inline constexpr int VIP_LEVEL = 2;
inline constexpr int EXP = 3;
inline constexpr int VIP_EXP = 4;
inline constexpr int STONE = 5;
inline constexpr int GOLD = 6;
inline constexpr int WOOD = 7;
inline constexpr int ACTION_POINT = 8;
inline constexpr int LINE_UP = 12;
inline constexpr int FREE_RECRUIT_SECONDS = 15;
inline constexpr int MAX_CHAPTER = 18;
inline constexpr int FRESH_GUIDE_GROUP = 23;
inline constexpr int BUY_ACTION_POINT_COUNT = 24;
inline constexpr int ESCORT_COUNT = 29;
inline constexpr int PLUNDER_COUNT = 30;
inline constexpr int FREE_SWEEPS = 40;
/// The jewels recharged and spent during the event, which the award pages show.
inline constexpr int PAY_STONE = 44;
inline constexpr int COST_STONE = 45;
} // namespace AttributeBit

/// Tells the client the role's values under `bits`. The level goes only when it differs from what the client was
/// last told, since the client counts every level it is sent as a level-up. The jewels go with the event's totals,
/// which change with them.
void tellAttributes(GameSession& session, std::initializer_list<int> bits);
/// Everything the server keeps, as the first message after login.
void tellAllAttributes(GameSession& session);

} // namespace zelt::devserver
