#pragma once

#include "engine/Menu.h"

#include <memory>

namespace zelt {

/// A menu for the pages of a paged view: a tap whose finger travelled is dropped, and touches outside its clip
/// rectangle (world points; none when empty) are left to others.
class MenuPEx : public Menu {
public:
    static constexpr int PRIORITY = 10;
    /// A release nearer than this fraction of the window's short side to the start still counts as a tap.
    static constexpr float TAP_FRACTION = 1.0f / 50;

    static std::shared_ptr<MenuPEx> create(Rect clip = {});

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    bool m_moved = false;
    Rect m_clip;
    Vec2 m_start;
};

} // namespace zelt
