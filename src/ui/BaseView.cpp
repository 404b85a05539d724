/*
 * Ties a view's entry and exit to the shared sheets and to its screen: entering may start the
 * one-time load, and leaving reports the exit, then releases the screen.
 */
#include "ui/BaseView.h"

#include "ui/LoadPvrCczImage.h"
#include "ui/UI.h"
#include "ui/UISystem.h"

#include <any>

namespace zelt {

void BaseView::setSceneStatus(SceneManger::SCENE_STATUS status, bool entered)
{
    (entered ? m_entered : m_target) = status;
}

// The stored pointer may outlive its screen, so it is returned only while the UI system still owns
// it.
UI* BaseView::screen() const
{
    UI* const* screen = std::any_cast<UI*>(&userData());
    UISystem* system = UISystem::GetSingleton();
    return screen && system && system->owns(*screen) ? *screen : nullptr;
}

int BaseView::exitCount()
{
    return LoadPvrCczImage::GetSingleton()->exitsSincePurge();
}

void BaseView::onEntered()
{
    Layer::onEntered();
    LoadPvrCczImage& sheets = *LoadPvrCczImage::GetSingleton();
    if (!sheets.isLoadNewFrame())
        return;
    sheets.setLoadNewFrame(false);
    if (m_entered == SceneManger::SCENE_HOME && sheets.isFristLoad()) {
        sheets.setFristLoad(false);
        sheets.Initial();
    }
}

void BaseView::onExit()
{
    Layer::onExit();
    UI* owner = screen();
    LoadPvrCczImage::GetSingleton()->viewExited(m_target != SceneManger::SCENE_NONE && m_target != m_entered);
    // A view can name a screen without being its window; only the window's own exit releases the
    // screen.
    if (!owner || owner->GetWindow() != this)
        return;
    owner->ReleaseUI();
    if (UISystem* system = UISystem::GetSingleton())
        system->CleanShowList(owner);
}

} // namespace zelt
