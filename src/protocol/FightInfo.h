#pragma once

#include "protocol/BoundedList.h"
#include "protocol/Guid.h"

namespace zelt {

/// One fighter of a line-up.
struct cFObjectData {
    X_GUID m_id;           // the round records name fighters by it
    int32_t m_tableId = 0; // a hero's or a monster's
    int32_t m_quality = 0;
    int32_t m_color = 1;
    uint8_t m_profession = 0;
    int32_t m_level = 0;
    int32_t m_pos = 0;

    void fields(Wire& wire) { wire(m_id, m_tableId, m_quality, m_color, m_profession, m_level, m_pos); }
    bool operator==(const cFObjectData&) const = default;
};

/// An impact active on a fighter during a round.
struct ActiveImpact {
    int32_t m_id = 0;
    int32_t m_hurt = 0;
    int32_t m_magicDelta = 0;

    void fields(Wire& wire) { wire(m_id, m_hurt, m_magicDelta); }
    bool operator==(const ActiveImpact&) const = default;
};

/// One fighter's state at the start of a round.
struct cFObjectInfo {
    X_GUID m_id;
    int32_t m_hp = 0;
    int32_t m_maxHp = 0;
    int32_t m_mp = 0;
    int32_t m_maxMp = 0;
    int32_t m_fightDistance = 0; // progress on the turn bar
    int32_t m_attackSpeed = 0;
    int32_t m_spare = 0;
    BoundedList<ActiveImpact, 20> m_impacts;

    void fields(Wire& wire)
    {
        wire(m_id, m_hp, m_maxHp, m_mp, m_maxMp, m_fightDistance, m_attackSpeed, m_spare, m_impacts);
    }
    bool operator==(const cFObjectInfo&) const = default;
};

/// What one impact did to one of its targets.
struct TargetHits {
    std::array<int32_t, 4> m_damages{}; // one per hit; negative is a gain
    int32_t m_mpChange = 0;

    void fields(Wire& wire) { wire(m_damages, m_mpChange); }
    bool operator==(const TargetHits&) const = default;
};

/// One effect of a skill use. Its value travels twice; the later copy is the one kept.
struct cImpactInfo {
    int32_t m_value = 0;
    int32_t m_impactId = 0;
    BoundedList<X_GUID, 6> m_targets;
    int32_t m_extraHits = 0;            // hits per target minus one
    std::array<TargetHits, 6> m_hits{}; // all six travel, whatever the target count
    int32_t m_critical = 0;

    void fields(Wire& wire) { wire(m_value, m_impactId, m_targets, m_extraHits, m_value, m_hits, m_critical); }
    bool operator==(const cImpactInfo&) const = default;
};

/// One skill use inside a turn.
struct cSkillAttack {
    int32_t m_skillId = -1;
    X_GUID m_target;
    int32_t m_casterMpChange = 0;
    BoundedList<cImpactInfo, 4> m_impacts;

    void fields(Wire& wire) { wire(m_skillId, m_target, m_casterMpChange, m_impacts); }
    bool operator==(const cSkillAttack&) const = default;
};

/// One fighter's turn. The hit target travels before the skills.
struct cAttackInfo {
    X_GUID m_attacker;
    int32_t m_skillOnly = 0; // no normal hit after the skills
    BoundedList<cSkillAttack, 6> m_skills;
    X_GUID m_hitTarget;
    int32_t m_hitLands = 1; // 0: the target dodges
    int32_t m_hitCritical = 0;
    int32_t m_hitDamage = 0;
    int32_t m_counterattack = 0;
    int32_t m_counterDamage = 0;

    void fields(Wire& wire)
    {
        wire(m_attacker, m_hitTarget, m_skillOnly, m_skills, m_hitLands, m_hitCritical, m_hitDamage, m_counterattack,
             m_counterDamage);
    }
    bool operator==(const cAttackInfo&) const = default;
};

struct cFightRoundInfo {
    BoundedList<cFObjectInfo, 6> m_attackers;
    BoundedList<cFObjectInfo, 6> m_defenders;
    BoundedList<cAttackInfo, 12> m_attacks; // in play order

    void fields(Wire& wire) { wire(m_attackers, m_defenders, m_attacks); }
    bool operator==(const cFightRoundInfo&) const = default;
};

/// A whole battle, as the server fought it.
struct cFightInfo {
    BoundedList<cFObjectData, 6> m_attackers; // the player's line-up
    BoundedList<cFObjectData, 6> m_defenders;
    uint8_t m_defendersArePlayers = 0; // else monsters
    BoundedList<cFightRoundInfo, 120> m_rounds;
    int32_t m_maxFightDistance = 0; // the length of the turn bar
    int32_t m_result = 0;           // 1: the attackers won

    void fields(Wire& wire)
    {
        wire(m_attackers, m_defenders, m_defendersArePlayers, m_rounds, m_maxFightDistance, m_result);
    }
    bool operator==(const cFightInfo&) const = default;
};

} // namespace zelt
