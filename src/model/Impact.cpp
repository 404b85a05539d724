/*
 * Turns an impact id into one column of its ImpactTable row. Every getter looks the row up again,
 * so nothing is kept between calls. Three helpers do the lookup and settle the missing row: one
 * for texts, one for triples of floats, one for single values.
 */
#include "model/Impact.h"

#include "services/DataBaseSystem.h"
#include "tables/rows/Impact.h"

namespace zelt {

namespace {

/// Below this play mode the effect plays once.
constexpr int LOOPING_PLAY_MODE = 2;

// Callers must name Value, because a lambda does not deduce to the function pointer taken here.
// For the same reason the lambda may capture nothing.
template <class Value>
Value read(int id, Value (*value)(const ImpactTable&))
{
    const auto row = findRow<ImpactTable>(id);
    return row ? value(*row) : Value{};
}

std::string textOf(int id, std::string_view (ImpactTable::*column)() const)
{
    const auto row = findRow<ImpactTable>(id);
    // The column yields a view, so the text is copied to stay valid after the local row is gone.
    return row ? std::string(((*row).*column)()) : std::string();
}

// All three outputs are written even without a row, so a caller may pass uninitialised floats.
void paramsOf(int id, float (ImpactTable::*column)(int) const, float& a, float& b, float& c)
{
    const auto row = findRow<ImpactTable>(id);
    a = row ? ((*row).*column)(0) : 0.0f;
    b = row ? ((*row).*column)(1) : 0.0f;
    c = row ? ((*row).*column)(2) : 0.0f;
}

} // namespace

std::string Impact::GetIcon(int id)
{
    return textOf(id, &ImpactTable::icon);
}

std::string Impact::GetName(int id)
{
    return textOf(id, &ImpactTable::name);
}

std::string Impact::GetDesc(int id)
{
    return textOf(id, &ImpactTable::desc);
}

std::string Impact::GetEffect(int id)
{
    return textOf(id, &ImpactTable::effect);
}

std::string Impact::GetHitEffect(int id)
{
    return textOf(id, &ImpactTable::hitEffect);
}

void Impact::GetEffectParam(int id, float& a, float& b, float& c)
{
    paramsOf(id, &ImpactTable::effectParam, a, b, c);
}

std::string Impact::GetEffectSound(int id)
{
    return textOf(id, &ImpactTable::effectSound);
}

void Impact::GetHitEffectParam(int id, float& a, float& b, float& c)
{
    paramsOf(id, &ImpactTable::hitEffectParam, a, b, c);
}

std::string Impact::GetHitEffectSound(int id)
{
    return textOf(id, &ImpactTable::hitEffectSound);
}

float Impact::GetEffectPlaySpeed(int id)
{
    return read<float>(id, [](const ImpactTable& row) { return row.effectPlaySpeed(); });
}

float Impact::GetHitEffectPlaySpeed(int id)
{
    return read<float>(id, [](const ImpactTable& row) { return row.hitEffectPlaySpeed(); });
}

int Impact::GetType(int id)
{
    return read<int>(id, [](const ImpactTable& row) { return row.type(); });
}

bool Impact::isPlayOnce(int id)
{
    // Mode 1 plays once and mode 2 loops. A missing row answers false, unlike a row whose mode is
    // 0.
    return read<bool>(id, [](const ImpactTable& row) { return row.playMode() < LOOPING_PLAY_MODE; });
}

} // namespace zelt
