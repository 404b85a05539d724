#pragma once

#include "model/TableItem.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Gem.h"
#include "tables/rows/QuestItem.h"

namespace zelt {

/// A consumable or material item, skill books among them.
class ItemCommon : public TableItem<CommonItemTable> {
public:
    using TableItem::TableItem;

    /// Where the item drops; the source id is left alone without a row.
    void getDropInfo(DROP_TYPE& type, int& source) const;
    /// The drop sources of the few common items that have fixed ones.
    static void getDropInfo(int tableId, DROP_TYPE& type, int& source);
    int getSkillRate() const;
    int getSkillDoubleGroup() const;
};

using ItemGem = TableItem<GemTable>;
using ItemTask = TableItem<QuestItemTable>;

/// The type of a drop source id: 0 to 4 are basic sources, -1 none.
DROP_TYPE dropTypeOf(int source);

} // namespace zelt
