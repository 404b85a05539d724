#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zelt {

/// The three moments of a touch that a touchable item reports.
template <class Item>
struct TouchCallbacks {
    std::function<void(Item&)> began;
    std::function<void(Item&)> moved;
    std::function<void(Item&)> ended;
};

/// A picture that reports touch began, moved and ended, and can follow the finger (cards dragged into slots).
class LogicTouchItem : public Sprite, public TouchReceiver {
public:
    using Callbacks = TouchCallbacks<LogicTouchItem>;

    /// Null when no picture of that name can be had.
    static std::shared_ptr<LogicTouchItem> createWithFile(std::string_view file, Callbacks callbacks, bool movable,
                                                          int priority);

    void setTouchable(bool touchable) { m_touchable = touchable; }
    void setMovable(bool movable) { m_movable = movable; }
    bool isTouchable() const { return m_touchable; }
    /// The sprite's own box about its anchor point: the frame it shows, not its whole sheet.
    Rect getRect() const;
    bool containsTouchLocation(const Touch& touch) const;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    /// Shows the picture of that name; false when there is none.
    bool show(std::string_view file);
    void setUp(Callbacks callbacks, bool movable, int priority);

private:
    Callbacks m_callbacks;
    bool m_touchable = true;
    bool m_movable = false;
    int m_priority = 0;
};

/// The text twin of the touchable item: it reports every end of a claimed touch, wherever it ends.
class LogicTouchLabel : public Label, public TouchReceiver {
public:
    using Callbacks = TouchCallbacks<LogicTouchLabel>;

    static std::shared_ptr<LogicTouchLabel> createWithString(std::string text, std::string font, float size,
                                                             Callbacks callbacks, bool movable, int priority);

    void setTouchable(bool touchable) { m_touchable = touchable; }
    void setMovable(bool movable) { m_movable = movable; }
    Rect getRect() const;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Callbacks m_callbacks;
    bool m_touchable = true;
    bool m_movable = false;
    int m_priority = 0;
};

} // namespace zelt
