#pragma once

#include "tables/Row.h"

namespace zelt {

/// An activity that opens a stage of the activity chapter.
struct CopySceneHuoDongTable : RowOf<TableId::CopySceneHuoDong> {
    using RowOf::RowOf;

    int levelNeeded() const { return integer(2); }
    int stageId() const { return integer(3); }
};

} // namespace zelt
