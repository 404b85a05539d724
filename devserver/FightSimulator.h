#pragma once

#include "protocol/FightInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace zelt::devserver {

/// Whom a skill strikes.
enum class Reach {
    /// One enemy.
    One,
    /// The enemies in the row of the first one still standing, front row (positions 0 to 2) first.
    Row,
    /// Every enemy still standing.
    All,
    /// The weakest ally still standing; its damages are gains.
    Ally,
};

/// An effect a skill leaves on what it strikes, or the blow itself.
struct ImpactRule {
    int id = -1;
    /// The client's way of showing it: 1 over the whole side, 2 shrinks the target, any other on the target.
    int type = 0;
    /// Rounds it stays on a target after the blow; 0 for a blow only.
    int rounds = 0;
    /// Of the caster's attack, lost by the target at the start of each of those rounds; negative heals.
    int percentPerRound = 0;
    /// Mana the target gains at the start of each of those rounds.
    int manaPerRound = 0;
};

/// What one skill does when it is used.
struct SkillRule {
    int id = -1;
    int manaCost = 0;
    Reach reach = Reach::One;
    /// Of the caster's attack, for each hit.
    int percent = 100;
    /// Hits beyond the first on each target, 0 to 3.
    int extraHits = 0;
    /// The impact that carries the blow.
    int impactId = -1;
};

/// The rules the simulator reads: skills and impacts by id.
struct FightTables {
    std::map<int, SkillRule> skills;
    std::map<int, ImpactRule> impacts;
};

/// One fighter as it enters the battle.
struct Fighter {
    X_GUID id;
    int tableId = 0;
    int quality = 1;
    int color = 1;
    /// The skill id of its normal hit, 1 to 3.
    uint8_t profession = 1;
    int level = 1;
    /// 0 to 5; 0 to 2 the front row.
    int position = 0;
    int hp = 100;
    int maxMp = 100;
    int mp = 0;
    int attack = 10;
    int defence = 0;
    /// Progress on the turn bar each round.
    int speed = 40;
    /// Chances in percent.
    int dodge = 0;
    int critical = 0;
    int counter = 0;
    /// Skill ids, tried in order once the mana allows.
    std::vector<int> skills;
};

struct FightSetup {
    /// The player's side.
    std::vector<Fighter> attackers;
    std::vector<Fighter> defenders;
    bool defendersArePlayers = false;
    uint64_t seed = 1;
    /// A battle still undecided after this many rounds is lost by the attackers.
    int maxRounds = 30;
};

/// Fights a battle between two line-ups, the same way for the same seed, and writes it as the record the client
/// plays back.
class FightSimulator {
public:
    /// The length of the turn bar.
    static constexpr int MAX_FIGHT_DISTANCE = 100;
    /// The client's input buffer holds at most 0x80000 bytes, the 7-byte frame header included; a record never
    /// grows past this, ending the battle as a loss before a round that would not fit.
    static constexpr size_t MAX_RECORD_BYTES = 0x80000 - 7;
    static constexpr int MAX_ROUNDS = 120;
    static constexpr int MAX_EXTRA_HITS = 3;
    /// Mana a fighter gains by a normal hit, and by being struck by a skill.
    static constexpr int HIT_MANA = 25;
    static constexpr int STRUCK_MANA = 10;

    /// `recordLimit`: the bytes a record may take on the wire, at most `MAX_RECORD_BYTES`.
    explicit FightSimulator(const FightTables& tables, size_t recordLimit = MAX_RECORD_BYTES)
        : m_tables(tables), m_recordLimit(std::min(recordLimit, MAX_RECORD_BYTES))
    {}

    cFightInfo fight(const FightSetup& setup) const;
    /// Also tells how many of the attackers fell.
    cFightInfo fight(const FightSetup& setup, int& attackersFallen) const;

private:
    const FightTables& m_tables;
    size_t m_recordLimit;
};

/// The bytes a record takes on the wire.
size_t recordBytes(cFightInfo& record);

} // namespace zelt::devserver
