#pragma once

#include <cstdint>

namespace zelt::devserver {

/// The texts the game server refuses or confirms with: each is the id of its line in the language table. The
/// client clears its role-creation wait on 51 to 55, shows 2, 587 and 588 itself before it asks to buy, shows the
/// pack of 204's parameter, and answers 206 with its own word that the code is not valid.
namespace ResultText {
inline constexpr int32_t NOT_ENOUGH_STONE = 2;
inline constexpr int32_t NOT_ENOUGH_WOOD = 13;
inline constexpr int32_t NO_REVENGE = 123;
inline constexpr int32_t TREE_CANNOT_GROW = 129;
inline constexpr int32_t ROB_RESTING = 134;
inline constexpr int32_t TREE_TOO_LOW_TO_ROB = 527;
inline constexpr int32_t ROLE_NAME_INVALID = 51;
inline constexpr int32_t ROLE_NAME_TAKEN = 52;
inline constexpr int32_t ROLE_EXISTS = 53;
inline constexpr int32_t ROLE_HERO_INVALID = 54;
inline constexpr int32_t STORE_FAILED = 55;
inline constexpr int32_t NO_HERO = 82;
inline constexpr int32_t AT_LEVEL_CAP = 95;
inline constexpr int32_t NOT_ENOUGH_MATERIALS = 300;
inline constexpr int32_t CANNOT_EVOLVE = 760;
inline constexpr int32_t SAME_HERO = 815;
inline constexpr int32_t NOT_ENOUGH_PILLS = 866;
inline constexpr int32_t NOT_ENOUGH_GEMS = 867;
inline constexpr int32_t AT_RANK_CAP = 1016;
inline constexpr int32_t NO_PERFECT_PILL = 1106;
inline constexpr int32_t NO_PILL = 1107;
inline constexpr int32_t GIFT_RECEIVED = 204; // with the gift pack's key
inline constexpr int32_t GIFT_CODE_REFUSED = 206;
inline constexpr int32_t ARENA_NO_CHALLENGES = 560;
inline constexpr int32_t CHAT_EMPTY = 577;
inline constexpr int32_t CHAT_LEVEL = 583;
inline constexpr int32_t CHAT_TOO_FAST = 585;
inline constexpr int32_t NO_MORE_PURCHASES = 587;
inline constexpr int32_t LEVEL_TOO_LOW = 588;
inline constexpr int32_t NO_PLUNDERS_LEFT = 958;
inline constexpr int32_t DIFFICULTY_LOCKED = 1532;
inline constexpr int32_t STRENGTHEN_AT_LIMIT = 759;
inline constexpr int32_t CHAPTER_CLOSED = 2005;
inline constexpr int32_t LINE_UP_INVALID = 2006;
inline constexpr int32_t BAG_FULL = 2007;
inline constexpr int32_t STAGE_LOCKED = 2101;
inline constexpr int32_t NOT_ENOUGH_ACTION_POINTS = 2102;
inline constexpr int32_t NO_CHALLENGES_LEFT = 2103;
inline constexpr int32_t NOT_ENOUGH_GOLD = 2104;
inline constexpr int32_t SWEEP_NOT_ALLOWED = 2105;
inline constexpr int32_t NOT_A_MATERIAL = 2201;
inline constexpr int32_t ROSTER_FULL = 2202;
inline constexpr int32_t NOT_DECOMPOSABLE = 2203;
inline constexpr int32_t ARENA_NO_RIVAL = 2160;
inline constexpr int32_t QUEST_NOT_DONE = 2161;
inline constexpr int32_t TOO_LOW_TO_TRAIN = 2301;
inline constexpr int32_t NOT_EXPERIENCE = 2303;
inline constexpr int32_t ESCORT_RUNNING = 2401;
inline constexpr int32_t NO_ESCORTS_LEFT = 2402;
inline constexpr int32_t ESCORT_NOT_DONE = 2403;
inline constexpr int32_t NO_SUCH_RIVAL = 2404;
inline constexpr int32_t EQUIPMENT_NOT_WEARABLE = 2231;
inline constexpr int32_t NOT_SELLABLE = 2232;
inline constexpr int32_t NOTHING_TO_FEED = 2233;
inline constexpr int32_t REFINED_TO_THE_TOP = 2234;
inline constexpr int32_t ITEM_NOT_USABLE = 2235;
inline constexpr int32_t HERO_TOO_LOW_TO_WEAR = 2700;
inline constexpr int32_t NOTHING_TICKED_TO_FEED = 2701;
inline constexpr int32_t EVERY_HERO_OWNED = 2702;
} // namespace ResultText

} // namespace zelt::devserver
