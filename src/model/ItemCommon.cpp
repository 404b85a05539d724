/*
 * Tells where a common item drops, from its table row or from a short fixed list, and reads its
 * skill values.
 */
#include "model/ItemCommon.h"

#include <array>

namespace zelt {

namespace {

constexpr int LAST_BASIC_SOURCE = 4;

struct FixedDrop {
    int tableId;
    int source;
};

constexpr std::array FIXED_DROPS{
    FixedDrop{12030000, 100107},
    FixedDrop{12031000, 100610},
    FixedDrop{12031001, 101007},
    FixedDrop{12031002, 101807},
};

} // namespace

DROP_TYPE dropTypeOf(int source)
{
    if (source == -1)
        return DROP_NONE;
    // A source of 3 is basic, while 5 and -2 both count as stages.
    return source >= 0 && source <= LAST_BASIC_SOURCE ? DROP_BASIC : DROP_STAGE;
}

void ItemCommon::getDropInfo(DROP_TYPE& type, int& source) const
{
    type = DROP_NONE;
    if (const CommonItemTable* row = getTableData()) {
        source = row->dropSource();
        type = dropTypeOf(source);
    }
}

void ItemCommon::getDropInfo(int tableId, DROP_TYPE& type, int& source)
{
    // Unlike the member overload, this one also resets the source, so an unlisted id answers
    // DROP_NONE and -1.
    type = DROP_NONE;
    source = -1;
    for (const FixedDrop& drop : FIXED_DROPS)
        if (drop.tableId == tableId) {
            type = DROP_STAGE;
            source = drop.source;
        }
}

int ItemCommon::getSkillRate() const
{
    const CommonItemTable* row = getTableData();
    // A negative rate is reported as 0.
    return row && row->skillRate() > 0 ? row->skillRate() : 0;
}

int ItemCommon::getSkillDoubleGroup() const
{
    const CommonItemTable* row = getTableData();
    return row ? row->skillDoubleGroup() : 0;
}

} // namespace zelt
