#pragma once

#include <cstdint>

namespace zelt {

// The kinds of the values by which one screen tells the next what to show. The screens name their values; -1
// means none was chosen.

enum INHERIT : int32_t { INHERIT_NONE = -1 };
enum mShopShowUIType : int32_t { SHOP_SHOW_NONE = -1 };
enum mMainNavgType : int32_t { MAIN_NAVG_NONE = -1 };
enum mHeroInfoUIType : int32_t { HERO_INFO_NONE = -1 };
enum mHeroShowUIType : int32_t { HERO_SHOW_NONE = -1 };
enum mEquipShowUIType : int32_t { EQUIP_SHOW_NONE = -1 };
enum mTreeShowUIType : int32_t { TREE_SHOW_NONE = -1 };
enum mActivityShowUIType : int32_t { ACTIVITY_SHOW_NONE = -1 };
enum mItemInfoUIType : int32_t { ITEM_INFO_NONE = -1 };
enum mEquipInfo : int32_t { EQUIP_INFO_NONE = -1 };
enum ConvoyPlunderType : int32_t { CONVOY_PLUNDER_NONE = -1 };
/// The mail tab to open on: the reports tab after a revenge fight.
enum mMailShowUIType : int32_t { MAIL_SHOW_NONE = -1, MAIL_SHOW_REPORTS = 2 };

/// Where the running battle was started, read when it ends to pick the screen to return to.
enum BattleFrom : int32_t {
    BATTLE_FROM_CAMPAIGN = 0,
    BATTLE_FROM_ARENA = 1,
    BATTLE_FROM_CONVOY_PLUNDER = 2,
    BATTLE_FROM_QUJING_ROB = 7,
    BATTLE_FROM_BANDIT = 8,
    BATTLE_FROM_EVOLVE = 9,
    BATTLE_FROM_WOOD_ROB = 10,
    /// The revenge of an attack report: a war-tree robbery that returns to the mail's reports.
    BATTLE_FROM_MAIL_REVENGE = 11,
};

} // namespace zelt
