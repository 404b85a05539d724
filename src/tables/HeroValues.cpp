/*
 * Computes a hero's values in three stages: base values from level and factor, the sum over the
 * equipped pieces, and the total with rank percent and trained values. The functions keep no state
 * and work only on the rows and numbers passed in. Results are held within the range of int
 * instead of overflowing. Several steps cut to whole numbers on the way, so their order is part of
 * the result.
 */
#include "tables/HeroValues.h"

#include "base/Saturate.h"

#include <algorithm>

namespace zelt::hero_values {
namespace {

constexpr int PERCENT = 100;
constexpr float HUNDREDTH = 0.01f;
/// What Equip.tab's addition part names.
constexpr int RAISES_ATTACK = 1;
constexpr int RAISES_DEFENCE = 2;
constexpr int RAISES_HP = 3;
// An attribute number of the extra pairs, not an addition part, so it may equal `RAISES_HP`.
constexpr int SPEED = 3;

} // namespace

// Growth and bonus are in hundredths, and level 1 adds no growth. Base 100, growth 250, bonus 50,
// level 11 and factor 20 give 100 + 25 + 10 = 135, then 135 + 2.5 * 20 = 185.
int baseAt(int base, int growth, int bonus, int level, int factor)
{
    // Levels, growths and factors come from the server and the tables, so each product is taken wide and held.
    const float grown = static_cast<float>((int64_t{level} - 1) * growth) * HUNDREDTH;
    const float graded = static_cast<float>(int64_t{bonus} * factor) * HUNDREDTH;
    // The sum becomes an integer before the last term is added, so joining the two steps could
    // change a result by one.
    const int t = clampedCast<int>(static_cast<float>(base) + grown + graded);
    const int r =
        clampedCast<int>(static_cast<float>(t) + static_cast<float>(growth) * HUNDREDTH * static_cast<float>(factor));
    // A negative result falls back to the plain base value.
    return r < 0 ? base : r;
}

Values baseValues(const HeroAttrTable& row, int level, int factor)
{
    // Speed is left out, since `heroValues` takes it from the equipment alone.
    return {.hp = baseAt(row.hp(), row.hpGrowth(), row.hpBonus(), level, factor),
            .mp = baseAt(row.mp(), row.mpGrowth(), row.mpBonus(), level, factor),
            .attack = baseAt(row.physicAttack(), row.attackGrowth(), row.attackBonus(), level, factor),
            .defence = baseAt(row.physicDefence(), row.defenceGrowth(), row.defenceBonus(), level, factor)};
}

int refinePercent(const EquipbuquanTable& row, int quality)
{
    switch (quality) {
    case 1: return row.qualityOnePercent();
    case 3: return row.qualityThreePercent();
    case 4: return row.qualityFourPercent();
    case 6: return row.qualitySixPercent();
    // Other qualities give 0 percent, which `refineFactor` turns into 1, so nothing changes.
    default: return 0;
    }
}

float refineFactor(int percent)
{
    return 1.0f + static_cast<float>(percent) / 100.0f;
}

int pieceBase(int value, float refine)
{
    // The inner limit counts a negative value as 0; the outer one catches a factor below 0, from a
    // percent under -100.
    return std::max(clampedCast<int>(refine * static_cast<float>(std::max(value, 0))), 0);
}

int pieceStrengthened(int strengthen, int stars, float refine)
{
    // The integer division comes before refining: 150 at 5 stars gives 750 / 100 = 7, and a factor
    // of 2 makes it 14, not 15.
    const int64_t starred = stars != 0 ? int64_t{std::max(strengthen, 0)} * stars / PERCENT : 0;
    return clampedCast<int>(refine * static_cast<float>(starred));
}

int extraAttribute(const EquipTable& row, int attribute)
{
    // A pair with the value -1 is passed over and the search goes on. The first match wins; pairs
    // with the same attribute are not added up.
    for (int pair = 0; pair < EquipTable::EXTRA_ATTRIBUTES; ++pair)
        if (row.extraAttribute(pair) == attribute && row.extraValue(pair) != -1)
            return row.extraValue(pair);
    return 0;
}

bool raisesHero(const EquipTable& row, int heroKey)
{
    const std::vector<int> keys = row.heroKeys();
    // A list that starts with -1 raises no hero, whatever follows it.
    return !keys.empty() && keys.front() != -1 && std::ranges::find(keys, heroKey) != keys.end();
}

Values equipmentOf(std::span<const Piece> pieces, int heroKey)
{
    Values total;
    const auto add = [](int& sum, int value) { sum = saturatingAdd(sum, value); };
    for (const Piece& piece : pieces) {
        const EquipTable& row = piece.row;
        const float refine = refineFactor(piece.refinePercent);
        const auto of = [&](int value, int strengthen) {
            return saturatingAdd(pieceStrengthened(strengthen, piece.stars, refine), pieceBase(value, refine));
        };
        const int percent = row.heroAdditionPercent();
        const float factor = percent >= 1 ? static_cast<float>(percent / 100.0 + 1) : 1.0f;
        // Part 0 equals none of the `RAISES_` numbers, so a piece that does not suit the hero is
        // left unscaled.
        const int part = raisesHero(row, heroKey) ? row.heroAdditionPart() : 0;
        const auto scaled = [&](int value, int raisedPart) {
            return part == raisedPart ? clampedCast<int>(static_cast<float>(value) * factor) : value;
        };
        // Each piece is scaled before it is summed, and only in its one named part. With 50
        // percent on attack, 200 attack counts as 300 while its defence and hp stay. Mana and
        // speed are never scaled, and speed is not refined either.
        add(total.attack, scaled(of(row.attack(), row.strengthenAttack()), RAISES_ATTACK));
        add(total.defence, scaled(of(row.defence(), row.strengthenDefence()), RAISES_DEFENCE));
        add(total.hp, scaled(of(row.hp(), row.strengthenHp()), RAISES_HP));
        add(total.mp, of(row.mp(), row.strengthenMp()));
        add(total.speed, extraAttribute(row, SPEED));
    }
    return total;
}

int raised(int base, int rankPercent, int equipment, int trained)
{
    // A negative base gives 0 outright, even with equipment or training.
    if (base < 0)
        return 0;
    // The rank percent raises the base alone: 185 at 10 percent is 185 * 110 / 100 = 203, and 300
    // from equipment and 7 trained make 510.
    const int64_t bonused = int64_t{base} * (int64_t{PERCENT} + rankPercent) / PERCENT;
    return clampedCast<int>(bonused + int64_t{equipment} + int64_t{trained});
}

Values heroValues(const Values& base, int rankPercent, const Values& equipment, const Values& trained)
{
    return {.hp = raised(base.hp, rankPercent, equipment.hp, trained.hp),
            .mp = raised(base.mp, rankPercent, equipment.mp, trained.mp),
            .attack = raised(base.attack, rankPercent, equipment.attack, trained.attack),
            .defence = raised(base.defence, rankPercent, equipment.defence, trained.defence),
            .speed = equipment.speed};
}

} // namespace zelt::hero_values
