/*
 * Darkens the window and blocks touches while an answer is awaited, and gives up after a time-out.
 * The show event makes an overlay and hands it to the scene; the close event, sent from elsewhere
 * or by the overlay's own time-out, takes it off. The overlay's count is 1 while it is in use and
 * 0 once it is closed or has left the scene, and the removal paths check it so that the work is
 * done once.
 */
#include "ui/DynamicLoading.h"

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "services/EventSystem.h"
#include "ui/Kit.h"
#include "ui/ModalDialogView.h"
#include "ui/SceneManger.h"
#include "ui/TipUi.h"
#include "ui/UISystem.h"

#include <utility>

namespace zelt {
namespace {

constexpr const char* TIME_OUT_KEY = "linkServer";

} // namespace

std::shared_ptr<DynamicLoading> DynamicLoading::createDynamicLoading(const NodePtr& node)
{
    auto overlay = std::make_shared<DynamicLoading>();
    overlay->m_count = 1;
    overlay->m_node = node;
    overlay->initDynamicLoading();
    // The timer belongs to the overlay, so its callback holds it weakly; a strong pointer would
    // keep an overlay alive that the scene has already let go.
    std::weak_ptr<Node> self = overlay;
    overlay->scheduleOnce(
        TIME_OUT_KEY,
        [self](float dt) {
            if (const NodePtr strong = self.lock())
                static_cast<DynamicLoading*>(strong.get())->linkServer(dt);
        },
        TIME_OUT);
    return overlay;
}

void DynamicLoading::initDynamicLoading()
{
    const Size window = kit::windowSize();
    setContentSize(window);
    // The old shade, and below it the old spinner, are taken off first, so that a repeated call
    // replaces them instead of darkening the window twice.
    if (m_shade)
        m_shade->removeFromParent(true);
    m_shade = ColorLayer::create({0, 0, 0, SHADE_OPACITY}, window);
    m_shade->setCascadeColorEnabled(true);
    m_shade->setPosition(0, 0);
    addChild(m_shade, 0);

    if (m_spinner) {
        m_spinner->stopAllActions();
        m_spinner->removeFromParent(true);
    }
    m_spinner = kit::picture(SPINNER);
    // Without the picture the overlay still works: the shade is up and touches are still taken.
    if (!m_spinner)
        return;
    m_spinner->setPosition(window.width * 0.5f, window.height * 0.5f);
    m_spinner->runAction(repeatForever(rotateBy(TURN_TIME, TURN_DEGREES)));
    addChild(m_spinner, m_shade->localZOrder() + 1);
}

void DynamicLoading::linkServer(float)
{
    // A count of 0 means that the overlay was closed before the time ran out, so neither the
    // message nor the close event is due.
    if (m_count <= 0)
        return;
    // The player learns why the overlay went, and that what was asked may not have happened. Not by the tip
    // event: a screen waiting on the answer takes that for a refusal, and the answer may still come.
    if (const UISystem* screens = UISystem::GetSingleton())
        for (const auto& screen : screens->screens())
            if (auto* tips = dynamic_cast<TipUi*>(screen.get()))
                tips->showText(kit::text(static_cast<int>(Text::RequestUnanswered)));
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
}

void DynamicLoading::closeDynamicLoading()
{
    if (m_count <= 0)
        return;
    m_count = 0;
    // Leaving the parent may drop the last other owner, so this pointer keeps the object alive
    // until the method returns.
    const NodePtr hold = shared_from_this();
    if (m_spinner)
        m_spinner->stopAllActions();
    removeFromParent(true);
}

void DynamicLoading::onEnter()
{
    BaseView::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<DynamicLoading>(shared_from_this()),
                                  ModalDialogView::MODAL_PRIORITY, true);
}

void DynamicLoading::onExit()
{
    BaseView::onExit();
    // An overlay carried off with its scene stops counting here, so a later Show(0) does not try
    // to remove it again.
    m_count = 0;
    TouchDispatcher::shared().remove(this);
}

bool DynamicLoading::touchBegan(const Touch&)
{
    // Claiming each touch is what keeps it from the screens beneath; the empty handlers after it
    // drop the rest of the touch.
    return true;
}

void DynamicLoading::touchMoved(const Touch&) {}

void DynamicLoading::touchEnded(const Touch&) {}

void DynamicLoading::touchCancelled(const Touch&) {}

DynamicLoadingUI::DynamicLoadingUI() : UI("DynamicLoadingUI", "DynamicLoading", 6, true) {}

void DynamicLoadingUI::CareEvent()
{
    careAbout(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    careAbout(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
}

void DynamicLoadingUI::OnGameEvent(const tGameEventData* event)
{
    if (!event || !event->definition)
        return;
    if (event->id() == GAME_EVENT_DYNAMIC_LOAD_SHOW)
        Show(1);
    else if (event->id() == GAME_EVENT_DYNAMIC_LOAD_CLOSE && IsShow())
        Show(0);
}

void DynamicLoadingUI::OnCreate()
{
    // Nothing is made while an overlay is alive on the scene or one is waiting in m_made, so a
    // repeated call does not make a second.
    if (m_overlay.lock() || m_made)
        return;
    m_made = DynamicLoading::createDynamicLoading(nullptr);
    if (m_made)
        m_made->setTag(SceneManger::BUSY_OVERLAY_TAG);
}

void DynamicLoadingUI::Show(int show)
{
    SceneManger* scenes = SceneManger::GetSingleton();
    if (show != 0) {
        if (IsShow())
            return;
        OnCreate();
        // Emptying m_made leaves the scene as the lasting owner; kept here, the overlay would
        // outlive its scene and OnCreate() would refuse to make the next one.
        const std::shared_ptr<DynamicLoading> made = std::exchange(m_made, nullptr);
        if (!made)
            return;
        m_overlay = made;
        if (scenes)
            scenes->AddChildToScene(made, IsHandler(), true);
        setShown(true);
        return;
    }
    // An overlay that left with a replaced scene is gone or no longer counted: it is only forgotten.
    if (const auto overlay = m_overlay.lock(); IsShow() && overlay && overlay->getCount() >= 1) {
        overlay->setCount();
        if (scenes)
            scenes->RemoveChildFormScene(overlay.get(), true);
        else
            overlay->removeFromParent(true);
    }
    m_overlay.reset();
    ReleaseUI();
}

} // namespace zelt
