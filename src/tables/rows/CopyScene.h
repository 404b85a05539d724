/*
 * Gives typed access to the columns of a campaign stage's record; each call reads the table again,
 * and the texts are views that end with a reload.
 */
#pragma once

#include "tables/Row.h"

namespace zelt {

/// A campaign stage.
struct CopySceneTable : RowOf<TableId::CopyScene> {
    using RowOf::RowOf;

    std::string_view name() const { return text(1); }
    std::string_view info() const { return text(2); }
    // Columns 4 to 6 have no accessor, so the numbers jump from 3 to 7.
    int chapter() const { return integer(3); }
    int actionCost() const { return integer(7); }
    int maxChallenges() const { return integer(8); }
    int recommendLevel() const { return integer(9); }
    int exp() const { return integer(10); }
    int heroExp() const { return integer(11); }
    int money() const { return integer(12); }
    /// The Monster key of the stage's enemies.
    int monster() const { return integer(13); }
    std::string_view icon() const { return text(14); }
    int dropInfo() const { return integer(15); }
    std::string_view picture() const { return text(16); }
    int refreshCost() const { return integer(17); }
    // Column 18 is skipped here: the music is in 19, not next to the refresh cost in 17.
    std::string_view music() const { return text(19); }
    std::string_view itemBackground() const { return text(20); }
};

} // namespace zelt
