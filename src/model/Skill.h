/*
 * Declares a purely static set of lookups that take a skill id and return one property each, or
 * three floats through references.
 */
#pragma once

#include <string>

namespace zelt {

/// How a skill is cast, flies and hits, read from its Skill row. A missing row answers empty texts and zeros.
class Skill {
public:
    // There is no object to create: each call carries the id it needs.
    Skill() = delete;

    // Texts come back by value, so the caller owns its copy.
    static std::string GetName(int id);
    static int GetLevel(int id);
    static std::string GetDesc(int id);
    static int GetEffectLogicType(int id);
    static int GetCastAction(int id);
    static std::string GetEffect(int id);
    static std::string GetBeHurtEffect(int id);
    static std::string GetIcon(int id);
    static int GetCastPostion(int id);
    static int GetBeHurtAction(int id);
    static std::string GetCastEffect(int id);
    static int GetEffectType(int id);
    // `a`, `b` and `c` are outputs only; they are overwritten even when the id is unknown.
    static void GetShotEffectParam(int id, float& a, float& b, float& c);
    static std::string GetShotEffectSound(int id);
    static void GetEffectParam(int id, float& a, float& b, float& c);
    static float GetEffectSpeed(int id);
    static std::string GetEffectSound(int id);
    static void GetHitEffectParam(int id, float& a, float& b, float& c);
    static std::string GetHitEffectSound(int id);
    // Zero also stands for an unknown id here, so it does not prove that the row exists.
    static float GetShotEffectPlaySpeed(int id);
    static float GetEffectPlaySpeed(int id);
    static float GetHitEffectPlaySpeed(int id);
    static int GetShotoffsetX(int id);
    static int GetShotoffsetY(int id);
    static int GetHitoffsetX(int id);
    static int GetHitoffsetY(int id);
};

} // namespace zelt
