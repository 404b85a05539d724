#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelt {

class Label;

/// What a control reports; handlers are added for a set of them, joined with `|`.
enum class ControlEvent : unsigned {
    TouchDown = 1u << 0,
    DragInside = 1u << 1,
    DragOutside = 1u << 2,
    DragEnter = 1u << 3,
    DragExit = 1u << 4,
    TouchUpInside = 1u << 5,
    TouchUpOutside = 1u << 6,
    TouchCancel = 1u << 7,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b)
{
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool includes(ControlEvent set, ControlEvent event)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(event)) != 0;
}

enum class ControlState { Normal, Highlighted, Disabled, Selected };

/// A button with a title and a stretched background for each state, reporting the phases of a touch as control
/// events: a tap on it is `TouchUpInside`. It grows a little while pressed.
class ControlButton : public Node, public TouchReceiver {
public:
    using Handler = std::function<void(ControlButton& sender, ControlEvent event)>;
    static constexpr int defaultPriority = 1;

    ControlButton();
    /// `background` is stretched around the title (a nine-slice sprite, as a rule).
    static std::shared_ptr<ControlButton> create(std::string title = {}, std::string font = "Lato", float size = 24,
                                                 NodePtr background = nullptr);

    void addTarget(ControlEvent events, Handler handler);
    void removeAllTargets() { m_handlers.clear(); }
    /// Calls the handlers of `event`; the button stays alive until they return.
    void sendActions(ControlEvent event);

    /// A state without its own title, colour or background uses the normal one.
    void setTitle(ControlState state, std::string title);
    const std::string& title(ControlState state) const;
    void setTitleColor(ControlState state, Color3B color);
    void setTitleFont(std::string font, float size);
    void setBackground(ControlState state, NodePtr background);
    /// The size the button keeps whatever its title; empty to fit the title.
    void setPreferredSize(Size size);
    void setMargins(float horizontal, float vertical);
    void setZoomOnTouchDown(bool zoom) { m_zoom = zoom; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHighlighted() const { return m_highlighted; }
    ControlState state() const;
    Label* titleLabel() const { return m_title.get(); }

    void setTouchPriority(int priority);
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    void onEnter() override;
    void onExit() override;

private:
    void setHighlighted(bool highlighted);
    void relayout();
    bool shownWithAncestors() const;
    static std::size_t slot(ControlState state) { return static_cast<std::size_t>(state); }

    std::vector<std::pair<ControlEvent, Handler>> m_handlers;
    std::shared_ptr<Label> m_title;
    std::array<std::string, 4> m_titles;
    std::array<bool, 4> m_hasTitle{};
    std::array<Color3B, 4> m_colors{};
    std::array<bool, 4> m_hasColor{};
    std::array<NodePtr, 4> m_backgrounds;
    Size m_preferred;
    float m_marginX = 12;
    float m_marginY = 6;
    float m_baseScale = 1;
    int m_priority = defaultPriority;
    int m_touchId = 0;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_tracking = false;
    bool m_inside = false;
    bool m_zoom = true;
};

} // namespace zelt
