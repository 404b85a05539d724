/*
 * Gives screen windows their bars, panel slide and tutorial overlay. Bars and overlay are held
 * weakly, so each use locks the pointer first and does nothing once the node is gone. Tutorial
 * steps are actions in a map: a refresh takes the step number from the owning screen, and the
 * matching action puts up its overlay through `showGuide`.
 */
#include "ui/ScreenView.h"

#include "ui/LoadPvrCczImage.h"
#include "ui/UI.h"

#include <vector>

namespace zelt {

bool TutorialSteps::run(int step) const
{
    const auto found = m_steps.find(step);
    // A step registered with an empty function counts as unanswered; calling it would throw.
    if (found == m_steps.end() || !found->second)
        return false;
    found->second();
    return true;
}

void ScreenView::bindBars(LayoutBinder& layout)
{
    layout.member(STATUS_BAR, m_statusBar);
    layout.member(NAVIGATION_BAR, m_navigationBar);
}

void ScreenView::bindNavigationBar(LayoutBinder& layout)
{
    layout.member(NAVIGATION_BAR, m_navigationBar);
}

void ScreenView::bindStatusBar(LayoutBinder& layout, std::string_view name)
{
    layout.member(name, m_statusBar);
}

void ScreenView::refreshStatusBar()
{
    if (const NodePtr status = m_statusBar.lock())
        if (auto* bar = dynamic_cast<StatusBarSlot*>(status.get()))
            bar->onDataUpdate(true);
}

void ScreenView::refreshBars(bool navigationTakesTouches)
{
    refreshStatusBar();
    if (const NodePtr navigation = m_navigationBar.lock())
        if (auto* bar = dynamic_cast<NavigationBarSlot*>(navigation.get()))
            bar->setTouch(navigationTakesTouches);
}

void ScreenView::setNavigationTouch(bool enabled)
{
    if (const NodePtr navigation = m_navigationBar.lock())
        if (auto* bar = dynamic_cast<NavigationBarSlot*>(navigation.get()))
            bar->setTouch(enabled);
}

void ScreenView::slideIn(Node* left, Node* right)
{
    LoadPvrCczImage::GetSingleton()->enTerSceneAction(left, right);
}

bool ScreenView::runTutorialStep() const
{
    const UI* owner = screen();
    return owner && owner->getTipId() != -1 && m_tutorial.run(owner->getTipId());
}

void ScreenView::guidFUNC()
{
    const UI* owner = screen();
    // Without a step this returns before the takedown, so an overlay already up stays.
    if (!owner || owner->getTipId() == -1)
        return;
    if (const auto old = m_guide.lock(); old && !old->isRelease()) {
        old->setRelease();
        old->removeFromParent(true);
    }
    m_guide.reset();
    m_tutorial.run(owner->getTipId());
}

void ScreenView::showGuide(const std::shared_ptr<guidelinesLayer>& overlay)
{
    if (const auto old = m_guide.lock(); old && old != overlay && !old->isRelease()) {
        old->setRelease();
        old->removeFromParent(true);
    }
    // A null overlay takes the earlier one down and leaves none.
    m_guide = overlay;
    if (overlay) {
        overlay->keepInSight(guideValues());
        addChild(overlay, guidelinesLayer::Z_ORDER);
    }
}

void ScreenView::keepGuideValuesInSight()
{
    if (const auto overlay = m_guide.lock(); overlay && !overlay->isRelease())
        overlay->keepInSight(guideValues());
}

NodePtr ScreenView::namedNode(std::string_view name) const
{
    // Depth-first with an explicit stack. A node's direct children are compared before deeper
    // ones, and the view itself is not matched. The last child is popped first, so among equal
    // names deeper down, the one in the later branch wins.
    std::vector<const Node*> pending{this};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        for (const NodePtr& child : node->children()) {
            if (child->name() == name)
                return child;
            pending.push_back(child.get());
        }
    }
    return nullptr;
}

void ScreenView::addGuideStep(int step)
{
    // `shared_from_this` runs with the step, not at registration, when a shared pointer may not
    // own the view yet.
    m_tutorial.add(step, [this, step] { showGuide(guidelinesLayer::createLayer(step, shared_from_this(), true)); });
}

} // namespace zelt
