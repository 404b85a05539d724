/*
 * Turns an item's table id into a grade and turns a grade into a frame picture and a name colour.
 * gradeOf first asks the display items held by the object manager and falls back to the table
 * rows, where gems and quest items give a colour word instead of a number. The grade it returns is
 * what callers hand to frameOf and colourName, and 0 stands for an unknown item throughout.
 */
#include "screens/campaign/AwardItems.h"

#include "engine/Label.h"
#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/Item.h"
#include "model/ItemCommon.h"
#include "model/ItemEquip.h"
#include "model/ObjectManager.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"
#include "tables/rows/Gem.h"
#include "tables/rows/QuestItem.h"

#include <array>
#include <string_view>

namespace zelt::award {
namespace {

/// Gems and quest items name their grade by its colour.
int gradeOfColour(std::string_view colour)
{
    static constexpr std::array<std::string_view, 6> COLOURS = {"White", "Green", "Blue", "Purple", "Orange", "Red"};
    // The grade is the word's place in the list plus one, so "Blue" at index 2 gives 3. The match
    // is exact, case included, and a word not listed gives 0.
    for (size_t k = 0; k < COLOURS.size(); ++k)
        if (colour == COLOURS[k])
            return static_cast<int>(k) + 1;
    return 0;
}

int gradeOfRow(int tableId)
{
    // Integer division drops the item's own number and leaves its class, which picks the table to
    // search.
    switch (tableId / ITEM_CLASS_DIVISOR) {
    case ITEM_CLASS_EQUIP: {
        const auto row = findRow<EquipTable>(tableId);
        return row ? row->quality() : 0;
    }
    case ITEM_CLASS_COMMON: {
        const auto row = findRow<CommonItemTable>(tableId);
        return row ? row->quality() : 0;
    }
    case ITEM_CLASS_GEM: {
        const auto row = findRow<GemTable>(tableId);
        return row ? gradeOfColour(row->color()) : 0;
    }
    case ITEM_CLASS_TASK: {
        const auto row = findRow<QuestItemTable>(tableId);
        return row ? gradeOfColour(row->color()) : 0;
    }
    default: return 0;
    }
}

} // namespace

int gradeOf(int tableId)
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    const auto id = static_cast<unsigned>(tableId);
    if (objects) {
        // A failed lookup or an item of another type makes the cast null, so the search moves on
        // to equipment and then to the table rows.
        if (const auto* common = dynamic_cast<const ItemCommon*>(objects->FindFakeItem(id, ObjectManager::FAKE_COMMON)))
            if (const CommonItemTable* row = common->getTableData())
                return row->quality();
        if (const auto* equip = dynamic_cast<const ItemEquip*>(objects->FindFakeItem(id, ObjectManager::FAKE_EQUIP)))
            return equip->GetstrengPinNum();
    }
    return gradeOfRow(tableId);
}

std::string frameOf(int grade)
{
    std::string frame;
    GameHelper::getItemFrameColor(grade, frame);
    return frame;
}

void colourName(Label& label, int grade)
{
    static constexpr std::array<Color3B, 6> COLOURS = {
        Color3B{220, 220, 220}, Color3B{50, 220, 50}, Color3B{0, 140, 190},
        Color3B{225, 0, 225},   Color3B{255, 165, 0}, Color3B{225, 0, 0},
    };
    // The check keeps the index within the six colours: grade 5 reads index 4, the orange.
    if (grade >= 1 && grade <= 6)
        label.setColor(COLOURS[static_cast<size_t>(grade - 1)]);
}

} // namespace zelt::award
