/*
 * Turns the phases of one touch into control events and keeps the button's look in step with its
 * state. Setters store a value in the slot of a state and call relayout, which shows the title,
 * colour and background for whatever state() gives at that moment. The touch methods follow a
 * single touch id from touchBegan until it ends, is cancelled, or the button is disabled or leaves
 * the scene; they update the flags and highlight first and call the handlers last.
 */
#include "engine/ControlButton.h"

#include "engine/Label.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr float pressedZoom = 1.1f;

} // namespace

ControlButton::ControlButton() : m_title(Label::create())
{
    setAnchorPoint({0.5f, 0.5f});
    m_title->setAnchorPoint({0.5f, 0.5f});
    addChild(m_title, 1);
}

std::shared_ptr<ControlButton> ControlButton::create(std::string title, std::string font, float size,
                                                     NodePtr background)
{
    auto button = std::make_shared<ControlButton>();
    button->m_title->setFontName(std::move(font));
    button->m_title->setFontSize(size);
    button->setTitle(ControlState::Normal, std::move(title));
    button->setBackground(ControlState::Normal, std::move(background));
    return button;
}

void ControlButton::addTarget(ControlEvent events, Handler handler)
{
    if (handler)
        m_handlers.emplace_back(events, std::move(handler));
}

void ControlButton::sendActions(ControlEvent event)
{
    // The extra reference lets a handler drop the last outside one without destroying the button
    // in the middle of the loop.
    const auto keep = shared_from_this();
    const auto handlers = m_handlers; // a handler may add or remove others
    for (const auto& [events, handler] : handlers)
        if (includes(events, event))
            handler(*this, event);
}

ControlState ControlButton::state() const
{
    // The order of the tests is the precedence: a selected button that is pressed shows
    // Highlighted, and a disabled one shows Disabled whatever else is set.
    if (!m_enabled)
        return ControlState::Disabled;
    if (m_highlighted)
        return ControlState::Highlighted;
    if (m_selected)
        return ControlState::Selected;
    return ControlState::Normal;
}

void ControlButton::setTitle(ControlState state, std::string title)
{
    m_titles[slot(state)] = std::move(title);
    m_hasTitle[slot(state)] = true;
    relayout();
}

const std::string& ControlButton::title(ControlState state) const
{
    return m_hasTitle[slot(state)] ? m_titles[slot(state)] : m_titles[slot(ControlState::Normal)];
}

void ControlButton::setTitleColor(ControlState state, Color3B color)
{
    m_colors[slot(state)] = color;
    m_hasColor[slot(state)] = true;
    relayout();
}

void ControlButton::setTitleFont(std::string font, float size)
{
    m_title->setFontName(std::move(font));
    m_title->setFontSize(size);
    relayout();
}

void ControlButton::setBackground(ControlState state, NodePtr background)
{
    NodePtr& held = m_backgrounds[slot(state)];
    // The previous background must leave the children before its slot is overwritten, or it would
    // stay attached with nothing here to hide it.
    if (held)
        removeChild(held.get());
    held = std::move(background);
    if (held) {
        // relayout places backgrounds by their centre, which needs the anchor in the middle and in
        // force.
        held->setIgnoreAnchorPointForPosition(false);
        held->setAnchorPoint({0.5f, 0.5f});
        addChild(held, -1);
    }
    relayout();
}

void ControlButton::setPreferredSize(Size size)
{
    m_preferred = size;
    relayout();
}

void ControlButton::setMargins(float horizontal, float vertical)
{
    m_marginX = horizontal;
    m_marginY = vertical;
    relayout();
}

// Recomputes the look from the stored values. The title is set before it is measured: with no
// preferred size, a text of 80 by 20 and the default margins of 12 and 6 give a button of 104 by
// 32.
void ControlButton::relayout()
{
    const ControlState now = state();
    m_title->setString(title(now));
    m_title->setColor(m_hasColor[slot(now)] ? m_colors[slot(now)] : m_colors[slot(ControlState::Normal)]);
    const Size text = m_title->contentSize();
    Size size = m_preferred;
    if (size.empty())
        size = {text.width + 2 * m_marginX, text.height + 2 * m_marginY};
    setContentSize(size);
    m_title->setPosition(size.width / 2, size.height / 2);
    Node* shown = m_backgrounds[slot(now)] ? m_backgrounds[slot(now)].get() : m_backgrounds[0].get();
    for (const NodePtr& background : m_backgrounds) {
        if (!background)
            continue;
        background->setVisible(background.get() == shown);
        background->setContentSize(size);
        background->setPosition(size.width / 2, size.height / 2);
    }
}

void ControlButton::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_tracking = false;
        setHighlighted(false);
    }
    relayout();
}

void ControlButton::setSelected(bool selected)
{
    m_selected = selected;
    relayout();
}

void ControlButton::setHighlighted(bool highlighted)
{
    // An unchanged value must stop here: a second press would otherwise take the enlarged 1.1 as
    // the base scale and grow the button to 1.21.
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    if (m_zoom) {
        if (highlighted)
            m_baseScale = scaleX();
        setScale(highlighted ? m_baseScale * pressedZoom : m_baseScale);
    }
    relayout();
}

bool ControlButton::shownWithAncestors() const
{
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible())
            return false;
    return true;
}

bool ControlButton::touchBegan(const Touch& touch)
{
    // One touch at a time: while one is tracked, a second finger is refused.
    if (m_tracking || !m_enabled || !shownWithAncestors() || !hitTest(touch.location))
        return false;
    m_tracking = true;
    m_inside = true;
    m_touchId = touch.id;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
    return true;
}

void ControlButton::touchMoved(const Touch& touch)
{
    if (!m_tracking || touch.id != m_touchId)
        return;
    const bool inside = hitTest(touch.location);
    const bool was = m_inside;
    m_inside = inside;
    setHighlighted(inside);
    // Crossing the edge reports two events: leaving gives DragExit and then DragOutside, while
    // further moves outside give DragOutside alone.
    if (inside != was)
        sendActions(inside ? ControlEvent::DragEnter : ControlEvent::DragExit);
    sendActions(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
}

void ControlButton::touchEnded(const Touch& touch)
{
    if (!m_tracking || touch.id != m_touchId)
        return;
    m_tracking = false;
    // The hit test is taken before the highlight goes, and with it the pressed scale.
    const bool inside = hitTest(touch.location);
    setHighlighted(false);
    sendActions(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(const Touch& touch)
{
    if (!m_tracking || touch.id != m_touchId)
        return;
    m_tracking = false;
    setHighlighted(false);
    sendActions(ControlEvent::TouchCancel);
}

void ControlButton::setTouchPriority(int priority)
{
    m_priority = priority;
    // Outside a running scene the number is just kept; onEnter registers with it.
    if (isRunning())
        TouchDispatcher::shared().add(std::static_pointer_cast<ControlButton>(shared_from_this()), m_priority, true);
}

void ControlButton::onEnter()
{
    Node::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<ControlButton>(shared_from_this()), m_priority, true);
}

void ControlButton::onExit()
{
    TouchDispatcher::shared().remove(this);
    m_tracking = false;
    setHighlighted(false);
    Node::onExit();
}

} // namespace zelt
