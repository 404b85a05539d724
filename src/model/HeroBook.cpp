#include "model/HeroBook.h"

#include "model/ObjectSelf.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/HeroAttr.h"

#include <algorithm>

namespace zelt {
namespace {

/// A soul key of 1 marks a card that is no hero (an experience card), which no recruit gives.
constexpr int NOT_A_HERO = 1;
/// Heroes above this id stand only in the war tree.
constexpr int HIGHEST_BOOK_HERO = 999;

} // namespace

std::vector<HeroBookEntry> heroBook(const ObjectSelf* self)
{
    std::vector<HeroBookEntry> entries;
    for (const HeroAttrTable row : rowsOf<HeroAttrTable>()) {
        if (row.heroKey() == NOT_A_HERO || row.id() > HIGHEST_BOOK_HERO)
            continue;
        entries.push_back({.tableId = row.id(),
                           .quality = row.quality(),
                           .held = self && self->getHeroWithTableid(row.id()) != nullptr});
    }
    std::ranges::stable_sort(entries, {}, &HeroBookEntry::quality);
    return entries;
}

int heldCount(const std::vector<HeroBookEntry>& entries)
{
    return static_cast<int>(std::ranges::count_if(entries, &HeroBookEntry::held));
}

} // namespace zelt
