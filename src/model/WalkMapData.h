#pragma once

namespace zelt {

/// The walk map's state: it holds nothing yet, but lives and goes with the other models.
class WalkMapData {
public:
    void Initial() {}
    void Release() {}
};

} // namespace zelt
