/*
 * Works out what the hero screens display and allow before a request is sent: fight value, bar
 * movement, merged item picks, and the gate, price and remaining room of a training. Each function
 * depends on its arguments alone. The gate and the price share the pill and gem constants below,
 * so changing one of those moves both. Fight value takes its attribute rule from hero_values,
 * which keeps the rank bonus calculation in one place.
 */
#include "model/HeroTraining.h"

#include "base/Saturate.h"
#include "tables/HeroValues.h"

#include <algorithm>

namespace zelt::heroes {
namespace {

constexpr float HP_WEIGHT = 0.08f;
constexpr float MP_WEIGHT = 0.48f;
constexpr int PERCENT = 100;
constexpr float FULL = 100;

constexpr int FEW_PILLS = 5;
constexpr int MANY_PILLS = 50;
constexpr int LEAST_GEMS = 1;
constexpr int GEMS = 10;
constexpr int GOLD_A_LEVEL = 500;
constexpr int MUCH_GOLD_A_LEVEL = 10000;

int raised(int base, int bonusPercent, int equip, int trained)
{
    return hero_values::raised(base, bonusPercent, equip, trained);
}

} // namespace

// With attack 100, defence 40, hp 1000, mp 100 and speed 50, pace is 1.5 and the sum is 150 + 40 +
// 80 + 72 = 342. The sums are in single precision, so regrouping them can shift the truncated
// result by one.
int fightValue(const FightStats& s)
{
    const int hp = raised(s.baseHp, s.rankBonusPercent, s.equipHp, s.trainedHp);
    const int mp = raised(s.baseMp, s.rankBonusPercent, s.equipMp, s.trainedMp);
    const int attack = raised(s.baseAttack, s.rankBonusPercent, s.equipAttack, s.trainedAttack);
    const int defence = raised(s.baseDefence, s.rankBonusPercent, s.equipDefence, s.trainedDefence);
    const int speed = s.equipSpeed >= 0 ? saturatingAdd(s.speed, s.equipSpeed) : 0;
    const float pace = static_cast<float>(speed) / PERCENT + 1.0f;
    const float attackPart = static_cast<float>(attack) * pace + static_cast<float>(defence);
    const float withHp = attackPart + static_cast<float>(hp) * HP_WEIGHT;
    const int value = clampedCast<int>(withHp + static_cast<float>(mp) * MP_WEIGHT * pace);
    return std::max(value, 0);
}

// From a shown level 3 to level 5 with 30 of 60, the bar makes 2 turns upward and stops at 50
// percent. Within one level there are no turns and `down` stays false, even if the experience
// fell.
BarRun barRun(int shownLevel, int level, int exp, int need)
{
    BarRun run;
    run.percent = need > 0 ? std::clamp(static_cast<float>(exp) * FULL / static_cast<float>(need), 0.0f, FULL) : FULL;
    run.down = level < shownLevel;
    run.wraps = run.down ? shownLevel - level : level - shownLevel;
    return run;
}

// Picks A, B, A become A with 2 and B with 1. The linear search keeps the order of first picks,
// which a sorted map would lose.
std::vector<UnitPick> mergePicks(std::span<const uint64_t> picks)
{
    std::vector<UnitPick> entries;
    for (const uint64_t guid : picks) {
        const auto same =
            std::find_if(entries.begin(), entries.end(), [&](const UnitPick& e) { return e.guid == guid; });
        if (same != entries.end())
            ++same->count;
        else
            entries.push_back({guid, 1});
    }
    return entries;
}

TrainingRefusal trainingRefusal(int mode, int pills, int gems)
{
    if ((mode == 0 && pills < FEW_PILLS) || (mode == 1 && pills < MANY_PILLS))
        return TrainingRefusal::Pills;
    if (gems < LEAST_GEMS || (mode == 2 && pills < FEW_PILLS))
        return TrainingRefusal::Gems;
    if (gems < GEMS || (mode == 3 && pills < MANY_PILLS))
        return TrainingRefusal::Gems;
    return TrainingRefusal::None;
}

// Mode 1 at hero level 30 costs 50 pills and 300000 gold. A mode outside 0 to 3, KEEP_TRAINING
// included, costs nothing.
TrainingCost trainingCost(int mode, int heroLevel)
{
    switch (mode) {
    case 0: return {FEW_PILLS, GOLD_A_LEVEL * heroLevel, 0};
    case 1: return {MANY_PILLS, MUCH_GOLD_A_LEVEL * heroLevel, 0};
    case 2: return {FEW_PILLS, 0, GEMS};
    case 3: return {MANY_PILLS, 0, GEMS};
    default: return {};
    }
}

// Level 10 with growth 5 and kept bonuses 10, 5, 0 and 5 leaves 45 - 20 = 25. The result is not
// clamped, so it turns negative when the kept bonuses exceed the allowance.
int trainingPotential(int level, int growth, std::span<const int, 4> kept)
{
    return (level - 1) * growth - (kept[0] + kept[1] + kept[2] + kept[3]);
}

int trainedChange(int kept, int fresh)
{
    return fresh < kept ? -1 : fresh > kept ? 1 : 0;
}

} // namespace zelt::heroes
