/*
 * Answers questions about a skill by looking up its Skill row anew on each call; nothing is cached
 * and no state is held. Single values go through `read`, which applies a small accessor to the
 * row, and groups of three floats go through `paramsOf`. Both supply the defaults for a missing
 * row, so the public methods need no check of their own.
 */
#include "model/Skill.h"

#include "services/DataBaseSystem.h"
#include "tables/rows/Skill.h"

namespace zelt {

namespace {

// `value` is a plain function pointer, so the lambdas passed in cannot capture anything. Callers
// name `Value` explicitly because it cannot be deduced from a lambda. `Value{}` gives an empty
// string or a zero.
template <class Value>
Value read(int id, Value (*value)(const SkillTable&))
{
    const auto row = findRow<SkillTable>(id);
    return row ? value(*row) : Value{};
}

// `column` is a pointer to the row method to call, with 0, 1 and 2 as its argument. All three
// outputs are written in either case, so a caller's earlier values do not survive a missing row.
void paramsOf(int id, float (SkillTable::*column)(int) const, float& a, float& b, float& c)
{
    const auto row = findRow<SkillTable>(id);
    a = row ? ((*row).*column)(0) : 0.0f;
    b = row ? ((*row).*column)(1) : 0.0f;
    c = row ? ((*row).*column)(2) : 0.0f;
}

} // namespace

std::string Skill::GetName(int id)
{
    // The text is copied into a string of its own, because the row is local to `read` and gone
    // when it returns.
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.name()); });
}

int Skill::GetLevel(int id)
{
    // A missing row and a stored level of 0 give the same answer.
    return read<int>(id, [](const SkillTable& row) { return row.level(); });
}

std::string Skill::GetDesc(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.desc()); });
}

int Skill::GetEffectLogicType(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.effectLogicType(); });
}

int Skill::GetCastAction(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.castAction(); });
}

std::string Skill::GetEffect(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.effect()); });
}

std::string Skill::GetBeHurtEffect(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.beHurtEffect()); });
}

std::string Skill::GetIcon(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.icon()); });
}

int Skill::GetCastPostion(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.castPosition(); });
}

int Skill::GetBeHurtAction(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.beHurtAction(); });
}

std::string Skill::GetCastEffect(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.castEffect()); });
}

int Skill::GetEffectType(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.effectType(); });
}

void Skill::GetShotEffectParam(int id, float& a, float& b, float& c)
{
    // The three parameter methods differ only in the column they pass, so a change to the defaults
    // belongs in `paramsOf`.
    paramsOf(id, &SkillTable::shotEffectParam, a, b, c);
}

std::string Skill::GetShotEffectSound(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.shotEffectSound()); });
}

void Skill::GetEffectParam(int id, float& a, float& b, float& c)
{
    paramsOf(id, &SkillTable::effectParam, a, b, c);
}

float Skill::GetEffectSpeed(int id)
{
    // The result is 0 for an unknown skill, so a caller must not divide by it unchecked.
    return read<float>(id, [](const SkillTable& row) { return row.effectSpeed(); });
}

std::string Skill::GetEffectSound(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.effectSound()); });
}

void Skill::GetHitEffectParam(int id, float& a, float& b, float& c)
{
    paramsOf(id, &SkillTable::hitEffectParam, a, b, c);
}

std::string Skill::GetHitEffectSound(int id)
{
    return read<std::string>(id, [](const SkillTable& row) { return std::string(row.hitEffectSound()); });
}

float Skill::GetShotEffectPlaySpeed(int id)
{
    return read<float>(id, [](const SkillTable& row) { return row.shotEffectPlaySpeed(); });
}

float Skill::GetEffectPlaySpeed(int id)
{
    return read<float>(id, [](const SkillTable& row) { return row.effectPlaySpeed(); });
}

float Skill::GetHitEffectPlaySpeed(int id)
{
    return read<float>(id, [](const SkillTable& row) { return row.hitEffectPlaySpeed(); });
}

int Skill::GetShotoffsetX(int id)
{
    // The offsets are read as whole numbers, unlike the float parameters above.
    return read<int>(id, [](const SkillTable& row) { return row.shotOffsetX(); });
}

int Skill::GetShotoffsetY(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.shotOffsetY(); });
}

int Skill::GetHitoffsetX(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.hitOffsetX(); });
}

int Skill::GetHitoffsetY(int id)
{
    return read<int>(id, [](const SkillTable& row) { return row.hitOffsetY(); });
}

} // namespace zelt
