#pragma once

#include "engine/Menu.h"

#include <memory>

namespace zelt {

/// A menu that takes its touches at a priority of its choosing: list cells use 9, so their scroll view (0) sees
/// a touch first.
class MenuEx : public Menu {
public:
    static constexpr int CELL_PRIORITY = 9;

    static std::shared_ptr<MenuEx> create(int priority);
};

} // namespace zelt
