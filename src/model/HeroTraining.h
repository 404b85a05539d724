#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The rules the hero detail, level-up and training screens show before the server answers, as pure functions of
/// plain numbers. The game server decides every outcome; these say what the player sees beforehand.
namespace zelt::heroes {

/// What a hero's fight value is made of.
struct FightStats {
    int baseHp = 0, baseMp = 0, baseAttack = 0, baseDefence = 0;
    int equipHp = 0, equipMp = 0, equipAttack = 0, equipDefence = 0, equipSpeed = 0;
    int trainedHp = 0, trainedMp = 0, trainedAttack = 0, trainedDefence = 0;
    /// The hero's own speed, from its table row.
    int speed = 0;
    /// What the hero's rank-up level adds to its base attributes, in percent.
    int rankBonusPercent = 0;
};

/// attack × (1 + speed / 100) + defence + hp × 0.08 + mp × 0.48 × (1 + speed / 100), where each attribute is the
/// base raised by the rank bonus plus equipment and training (a negative base counts nothing), and speed is the
/// hero's own plus the equipment's (a negative equipment speed makes it 0); truncated, never below 0.
int fightValue(const FightStats& stats);

/// How an experience bar moves from the level it shows to a target: the full turns it runs first and the
/// direction.
struct BarRun {
    /// Where it stops, in percent.
    float percent = 0;
    int wraps = 0;
    bool down = false;
    bool operator==(const BarRun&) const = default;
};
/// The run from `shownLevel` to `exp` of `need` at `level`: one full turn per level crossed, up or down. A need of
/// 0 or less is a full bar.
BarRun barRun(int shownLevel, int level, int exp, int need);

/// One entry of an item-use request: a stack and how many of its units.
struct UnitPick {
    uint64_t guid = 0;
    int count = 0;
    bool operator==(const UnitPick&) const = default;
};
/// The picked units, each named by its stack, as entries of one request: one entry a stack, in the order each
/// stack was first picked, so that two stacks of one item stay two entries.
std::vector<UnitPick> mergePicks(std::span<const uint64_t> picks);

/// The training pill and what each mode takes of pills and gems.
inline constexpr int TRAINING_PILL = 12045001;
inline constexpr int TRAINING_MODES = 4;
/// The mode that keeps the last result.
inline constexpr int KEEP_TRAINING = 4;
/// Why a training cannot start: nothing, too few pills, or too few gems.
enum class TrainingRefusal { None, Pills, Gems };
/// The client's gate of a training mode 0 to 3: modes 0 and 2 take 5 pills, 1 and 3 take 50, every mode needs
/// at least 10 gems in hand. The pill rule of modes 0 and 1 comes before the gem rule.
TrainingRefusal trainingRefusal(int mode, int pills, int gems);

/// What one training costs: modes 0 and 1 are paid in gold by the hero's level, modes 2 and 3 in gems.
struct TrainingCost {
    int pills = 0;
    int gold = 0;
    int gems = 0;
};
TrainingCost trainingCost(int mode, int heroLevel);

/// What training may still add: (level − 1) × growth coefficient less the bonuses kept so far.
int trainingPotential(int level, int growth, std::span<const int, 4> kept);

/// How a new trained value compares with the kept one: -1 lower, 0 the same, 1 higher.
int trainedChange(int kept, int fresh);

} // namespace zelt::heroes
