#pragma once

#include "tables/rows/Sacrifice.h"

#include <string>
#include <vector>

namespace zelt {

/// One sacrifice altar, as its table describes it.
class HeroAltar {
public:
    explicit HeroAltar(SacrificeTable row) : m_row(row) {}

    int getID() const { return m_row.id(); }
    int getOpenLevel() const { return m_row.openLevel(); }
    int getLimit() const { return m_row.limit(); }
    int getCostItem() const { return m_row.costItem(); }
    int getCostItemNum() const { return m_row.costItemCount(); }
    /// "" when the cost item has no row.
    std::string getCostItemName() const;
    /// The names of the items the altar may award, from its award line or its alternative one.
    std::vector<std::string> getAwardItems(bool alternative) const;

private:
    SacrificeTable m_row;
};

/// Every sacrifice altar of the game. The player's own altar state is the player's.
class HeroAltarData {
public:
    void Initial();
    void Release() { m_altars.clear(); }

    const std::vector<HeroAltar>& getAltars() const { return m_altars; }

private:
    std::vector<HeroAltar> m_altars;
};

} // namespace zelt
