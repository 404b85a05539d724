#pragma once

#include "engine/Color.h"
#include "engine/Raster.h"
#include "engine/Transform.h"

#include <cstdint>

namespace zelt {

/// What a node and everything under it gave the renderer in the last frame that drew it: the run of commands, and
/// what they were made from (the parent's world, what the parent cascaded, the clip in force). The renderer gives
/// the same commands again at the next frame, without the node being visited, while nothing of the node changed
/// and it is drawn from the same place.
///
/// The run is placed within the parent's, so that it stays true while the parent's run is given again whole and
/// moves about the frame's commands: it holds while `parent` is the stamp of the parent's record.
struct DrawRecord {
    /// Tells apart the times the node was visited; 0 for none.
    uint64_t stamp = 0;
    uint64_t parent = 0;
    /// From the start of the parent's run.
    uint32_t begin = 0;
    uint32_t count = 0;
    Transform parentWorld;
    Color4B inherited;
    raster::Box clip;
};

} // namespace zelt
