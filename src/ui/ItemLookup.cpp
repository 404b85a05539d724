#include "ui/ItemLookup.h"

#include "ui/Grades.h"

namespace zelt {
namespace {

constexpr Color3B WHITE_NAME{220, 220, 220};

} // namespace

std::optional<ItemLook> lookUpItem(int tableId)
{
    const GameData& data = GameData::shared();
    if (auto common = data.findCommonItem(tableId))
        return common;
    return data.findEquipment(tableId);
}

Color3B qualityColour(int quality)
{
    return gradeColour(quality, WHITE_NAME);
}

std::string qualityFrame(int quality)
{
    return gradeFrame(quality);
}

} // namespace zelt
