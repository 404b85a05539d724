#pragma once

#include "engine/Menu.h"

#include <memory>

namespace zelt {

/// A menu whose held item fires again and again while the finger stays on it, and once more on release.
class MenuHoldEx : public Menu {
public:
    static constexpr int PRIORITY = 10;
    /// Seconds between repeats, read when a touch begins; shared by every hold menu.
    static inline float mTime = 0.1f;

    static std::shared_ptr<MenuHoldEx> create();

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void updateTime(float);
};

} // namespace zelt
