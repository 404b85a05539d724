#pragma once

#include "engine/Node.h"

#include <array>
#include <functional>
#include <memory>

namespace zelt {

/// The panel that narrows a hero list to a grade: one button for each filter value and a close button. A button
/// hands its tag to the owner, which applies it (the close button's tag means "no change") and closes the panel.
/// The panel claims only its own buttons: the rest of the screen keeps its touches, and the owner decides what
/// stays usable while the panel is open.
class QualityFilter : public Node {
public:
    /// The tag of the close button.
    static constexpr int CLOSE_TAG = 1;
    /// The values the panel offers, in the order of its buttons: every hero, grades 1 and 2, then one grade each.
    static constexpr std::array<int, 6> VALUES = {0, 2, 3, 4, 5, 6};
    /// Above the cards of a list, so that its buttons win the touch.
    static constexpr int TOUCH_PRIORITY = 5;
    static constexpr int Z_ORDER = 250;

    using Choice = std::function<void(int tag)>;

    /// Hidden until opened; null when its pictures are missing.
    static std::shared_ptr<QualityFilter> create(Choice onChoice);

    /// Shows the panel at the window's centre.
    void open();
    void close();
    bool isOpen() const { return isVisible(); }

private:
    bool build();

    Choice m_onChoice;
};

} // namespace zelt
