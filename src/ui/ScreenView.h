#pragma once

#include "engine/LayoutBinder.h"
#include "ui/BaseView.h"
#include "ui/GuidelinesLayer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelt {

/// What the status bar offers the screens that embed it.
class StatusBarSlot {
public:
    virtual void onDataUpdate(bool fromUpdate) = 0;

protected:
    ~StatusBarSlot() = default;
};

/// What the navigation bar offers the screens that embed it.
class NavigationBarSlot {
public:
    virtual void setTouch(bool enabled) = 0;

protected:
    ~NavigationBarSlot() = default;
};

/// The tutorial steps a view answers: what it does when its screen is told to show a step.
class TutorialSteps {
public:
    void add(int step, std::function<void()> action) { m_steps[step] = std::move(action); }
    /// Runs the action of `step`; false when the view has none for it.
    bool run(int step) const;

private:
    std::map<int, std::function<void()>> m_steps;
};

/// The base of screen windows read from layouts: the slot of the two bars, the entry slide of the two panels and
/// the tutorial steps, written once for every screen.
class ScreenView : public BaseView {
public:
    static constexpr const char* STATUS_BAR = "mMainStatus";
    static constexpr const char* NAVIGATION_BAR = "mMainNavg";

    /// For views whose layout includes both bars.
    void bindBars(LayoutBinder& layout);
    /// For views whose layout includes the navigation bar alone.
    void bindNavigationBar(LayoutBinder& layout);
    /// For views whose layout names the status bar otherwise, or that refresh it themselves: the player's new
    /// figures still reach it at once.
    void bindStatusBar(LayoutBinder& layout, std::string_view name);
    /// Refreshes the status bar and lets the navigation bar take touches, as every view with bars does when its
    /// data changes.
    void refreshBars() { refreshBars(true); }
    /// The same, with the navigation bar taking touches or ignoring them.
    void refreshBars(bool navigationTakesTouches);
    /// The status bar shows the player's new figures; the navigation bar stays as the view set it.
    void onPlayerChanged() override { refreshStatusBar(); }
    void refreshStatusBar();
    /// Lets the navigation bar take touches, or not (screens that stand over the bar's own places).
    void setNavigationTouch(bool enabled);
    /// The left panel flies in from the left, the right one from the right; either may be null.
    static void slideIn(Node* left, Node* right);

    TutorialSteps& tutorial() { return m_tutorial; }
    /// Runs the step that the screen was told to show, if this view answers it.
    bool runTutorialStep() const;

    /// The tutorial routine, run when the view refreshes: for the screen's step, takes down the overlay still up
    /// and runs the step's action, which builds the next one.
    void guidFUNC();
    /// Puts a step's overlay over the view in place of any earlier one; the view keeps it weakly.
    void showGuide(const std::shared_ptr<guidelinesLayer>& overlay);
    guidelinesLayer* guide() const { return m_guide.lock().get(); }
    /// The values this view's tutorial steps are about, which their guide and words leave in sight.
    virtual std::vector<NodePtr> guideValues() { return {}; }
    /// Places the guide and its words anew for the values as they stand now: for a refresh that shows its step
    /// before it builds what the step speaks of.
    void keepGuideValuesInSight();

    /// A step that stands for a control: the tap runs `method` with the node `sender()` gives (or none).
    template <class View>
    void addGuideStep(int step, void (View::*method)(Node*), std::function<NodePtr()> sender = {})
    {
        m_tutorial.add(step, [this, step, method, sender = std::move(sender)] {
            const auto self = std::static_pointer_cast<View>(shared_from_this());
            showGuide(guidelinesLayer::createLayer(step, self, method, sender ? sender() : nullptr, true));
        });
    }
    /// A step that only explains.
    void addGuideStep(int step);
    /// A step that stands for the control named `name` in the view (a button of its layout or of the navigation
    /// bar), which its mask and arrow follow wherever the window's shape puts it.
    template <class View>
    void addGuideStep(int step, void (View::*method)(Node*), std::string name)
    {
        addGuideStep(step, method, [this, name = std::move(name)] { return namedNode(name); });
    }
    /// A node named `name` anywhere in the view's tree; null when there is none.
    NodePtr namedNode(std::string_view name) const;

private:
    std::weak_ptr<Node> m_statusBar;
    std::weak_ptr<Node> m_navigationBar;
    TutorialSteps m_tutorial;
    std::weak_ptr<guidelinesLayer> m_guide;
};

} // namespace zelt
