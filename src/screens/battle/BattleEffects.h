#pragma once

#include "ui/EffectAnimation.h"

#include <string_view>

namespace zelt {

/// The pictures of the battle scene.
namespace battle_art {
inline constexpr const char* DEFAULT_BACKDROP = "bg_dididongxue.png";
inline constexpr const char* STEP_BAR = "fightProcessBar.png";
inline constexpr const char* SHADOW = "QV_BATTLE_HREO_SHADOW.png";
inline constexpr const char* BOSS_SHADOW = "QV_BATTLE_BOSS_SHADOW.png";
inline constexpr const char* STAR_BACKGROUND = "QV_BATTLE_STARBG.png";
inline constexpr const char* STAR_ON = "QV_BATTLE_STAR_NEW1.png";
inline constexpr const char* STAR_OFF = "QV_BATTLE_STAR_NEW2.png";
inline constexpr const char* BAR_FRAME = "fight_null.png";
inline constexpr const char* HP_BAR = "QV_HP.png";
inline constexpr const char* MP_BAR = "QV_MP.png";
inline constexpr const char* ATTACKER_LOGO = "teamLogo_s.png";
inline constexpr const char* DEFENDER_LOGO = "enemyLogo_s.png";
inline constexpr const char* CORPSE = "zhp_shiti.png";
inline constexpr const char* FROG = "zhp_qingwa.png";
/// The body of a fighter whose table row is unknown.
inline constexpr const char* UNKNOWN_BODY = "zhp_unknown.png";
inline constexpr const char* UNKNOWN_ICON = "zht_unknown.png";
inline constexpr const char* LEVEL_BADGE = "QV_LV_BG.png";
inline constexpr const char* LEVEL_FONT = "n_heroLv.fnt";
inline constexpr const char* SKIP_MASK = "m_guide_mask.png";
inline constexpr const char* WIN_SOUND = "win_music";
inline constexpr const char* LOSE_SOUND = "lose_music";
} // namespace battle_art

/// Whether a table's effect, sound or picture name names something: "-1" and empty mean none.
inline bool namesSomething(std::string_view name)
{
    return !name.empty() && name != "-1";
}

/// The frames "NAME_00000.png" to "NAME_00031.png" of the effect sheet NAME, up to the first one missing; empty
/// for a sheet that is not there. The sheet stays loaded for the battle scene only.
FrameList loadEffectFrames(std::string_view name);

/// Lets go of the frame lists, so that their sheets can be released with the scene.
void forgetEffectFrames();

/// The end of a battle: the music pauses for the win or the loss sound.
void loseOrWin();

/// Plays a sound effect the tables name, once.
void playBattleSound(std::string_view name);

} // namespace zelt
