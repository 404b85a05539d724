/*
 * Owns the screens and keeps the list of shown ones, oldest first and newest last. `UI::Show`
 * calls `onUIShowHide` to move a window into or out of the scene, then `CheckMutex` to apply the
 * exclusion table between groups. When a window has gone, `CleanShowList` brings back the screen
 * beneath. The last shown screen that takes input is the current handler, and the list and that
 * pointer must change together with care, since showing and hiding call back into this class.
 */
#include "ui/UISystem.h"

#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "tables/rows/UIMutex.h"
#include "ui/BaseView.h"
#include "ui/DamagedData.h"
#include "ui/SceneManger.h"
#include "ui/UI.h"

#include <algorithm>
#include <array>

namespace zelt {

void UISystem::Initial(const ScreenList& screens)
{
    m_all.clear();
    m_showList.clear();
    for (const ScreenFactory& make : screens) {
        std::unique_ptr<UI> screen = make();
        if (!screen)
            continue;
        screen->Init();
        m_all.push_back(std::move(screen));
    }
    m_currentHandler = nullptr;
    m_lastShown = nullptr;
    if (EventSystem* events = EventSystem::GetSingleton())
        events->RegisterEventFunctionHandle(GAME_EVENT_MAINPAGE_UPDATA, &UISystem::OnPlayerChanged,
                                            reinterpret_cast<std::uintptr_t>(this));
}

void UISystem::Release()
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->UnRegisterEventFunctionHandle(GAME_EVENT_MAINPAGE_UPDATA, &UISystem::OnPlayerChanged,
                                              reinterpret_cast<std::uintptr_t>(this));
    // The list and both pointers refer to screens owned by `m_all`, so they are dropped before
    // those screens are destroyed.
    m_showList.clear();
    m_currentHandler = nullptr;
    m_lastShown = nullptr;
    for (auto& screen : m_all)
        screen->Release();
    m_all.clear();
}

void UISystem::OnGameEvent(const tGameEventData* event, std::uintptr_t user)
{
    if (!event || !event->definition || user == 0)
        return;
    UISystem* system = GetSingleton();
    UI* screen = reinterpret_cast<UI*>(user);
    // The address may belong to a screen already destroyed, so it is only compared with the owned
    // ones before it is used.
    if (system && system->owns(screen))
        screen->OnGameEvent(event);
}

void UISystem::OnPlayerChanged(const tGameEventData* event, std::uintptr_t user)
{
    UISystem* system = GetSingleton();
    if (!event || !system || reinterpret_cast<UISystem*>(user) != system)
        return;
    // Works on a copy, since a window's refresh may show or hide screens and change the list. For
    // the same reason ownership and the shown flag are checked again at each step.
    for (UI* screen : std::vector(system->m_showList))
        if (system->owns(screen) && screen->IsShow())
            if (BaseView* window = screen->GetWindow())
                window->onPlayerChanged();
}

bool UISystem::owns(const UI* ui) const
{
    return ui && std::any_of(m_all.begin(), m_all.end(), [ui](const auto& screen) { return screen.get() == ui; });
}

void UISystem::removeFromShowList(const UI* ui)
{
    std::erase(m_showList, ui);
}

void UISystem::onUIShowHide(UI* ui, int show)
{
    if (!ui)
        return;
    // Removing before appending keeps a screen in the list once and moves it to the end when it is
    // shown again. On hiding, `m_currentHandler` is left as it was, which lets `CleanShowList`
    // notice that the top has changed.
    removeFromShowList(ui);
    if (show != 0) {
        m_showList.push_back(ui);
        m_currentHandler = getCurrentHanlerUi();
    }
    // A screen whose layout or sheets are damaged cannot come, or comes without its pictures: the player is held
    // on the notice that says so, over whatever screen shows.
    const auto holdIfDamaged = [show] {
        if (show != 0 && screensDamaged())
            holdForDamagedData();
    };
    if (!ui->GetWindow())
        return holdIfDamaged();
    SceneManger* scenes = SceneManger::GetSingleton();
    if (show != 0) {
        ui->noteShown();
        ui->OnShow();
        m_lastShown = ui;
        if (scenes)
            scenes->AddChildToScene(ui->window(), ui->IsHandler(), false);
        if (ui->GetName() != LOGIN && m_marquee.node && scenes) {
            NodePtr marquee = m_marquee.node();
            // The marquee is added only while it has no parent, so later screens neither add it
            // twice nor restart its run.
            if (marquee && !marquee->parent()) {
                scenes->AddChildToScene(marquee, false, true);
                if (m_marquee.startRun)
                    m_marquee.startRun();
            }
        }
        return holdIfDamaged();
    }
    // A screen whose window is the marquee keeps it in the scene when hidden.
    if (m_marquee.node && m_marquee.node().get() == ui->GetWindow())
        return;
    // The window's exit tells this registry; hold it until then.
    const std::shared_ptr<BaseView> window = ui->window();
    if (scenes)
        scenes->RemoveChildFormScene(window.get(), true);
    else
        window->removeFromParent(true);
    ui->ReleaseUI();
}

// Decides whether `ui` may stay beside the shown screens, and hides those that must give way. If
// its group's row marks group 5 as refused and a group 5 screen is shown, the answer is false; if
// the row marks it as hidden, that screen is closed and the answer is true. Groups outside the
// table are always allowed.
bool UISystem::CheckMutex(const UI* ui)
{
    if (!ui)
        return false;
    const int group = ui->GetMutexGroup();
    if (group < 0 || group >= UIMutexTable::GROUPS)
        return true;
    // Collected up front because `Show(0)` changes `m_showList`, which must not happen while it is
    // being walked.
    std::array<std::vector<UI*>, UIMutexTable::GROUPS> shown;
    for (UI* other : m_showList) {
        const int g = other->GetMutexGroup();
        if (other != ui && other->IsShow() && g >= 0 && g < UIMutexTable::GROUPS)
            shown[static_cast<size_t>(g)].push_back(other);
    }
    const auto row = findRow<UIMutexTable>(group);
    if (!row) {
        // A damaged table names no rule: the screen shows in place of the others of its group, so that the game
        // can still say what is wrong.
        for (UI* other : shown[static_cast<size_t>(group)])
            other->Show(0);
        return true;
    }
    // Refusals are checked before anything is hidden, so a refused screen closes no others.
    for (int k = 0; k < UIMutexTable::GROUPS; ++k)
        if (k != group && row->relation(k) == UIMutexTable::REFUSED && !shown[static_cast<size_t>(k)].empty())
            return false;
    const auto hideAll = [](const std::vector<UI*>& screens) {
        for (UI* screen : screens)
            screen->Show(0);
    };
    if (row->relation(group) != UIMutexTable::TOGETHER)
        hideAll(shown[static_cast<size_t>(group)]);
    for (int k = 0; k < UIMutexTable::GROUPS; ++k)
        if (k != group && row->relation(k) == UIMutexTable::HIDES)
            hideAll(shown[static_cast<size_t>(k)]);
    return true;
}

// Takes `ui` off the list and, unless locked, shows the new top handler again. With handlers A and
// B listed and B current, closing B leaves A on top, and A's window is rebuilt. If a screen
// without input closes, the top is still the current handler and nothing is rebuilt.
void UISystem::CleanShowList(const UI* ui)
{
    removeFromShowList(ui);
    if (m_lock)
        return;
    UI* top = getCurrentHanlerUi();
    if (!top || top == m_currentHandler)
        return;
    // Set before `Show`, so that a nested call finds this screen already current and does not show
    // it again.
    m_currentHandler = top;
    top->Show(1);
}

UI* UISystem::getCurrentHanlerUi() const
{
    for (auto it = m_showList.rbegin(); it != m_showList.rend(); ++it)
        if ((*it)->IsHandler())
            return *it;
    // With no input-taking screen shown, the oldest entry is returned, so callers may get a screen
    // that is not a handler.
    return m_showList.empty() ? nullptr : m_showList.front();
}

bool UISystem::isCanUpdate(const UI* ui) const
{
    const UI* current = getCurrentHanlerUi();
    return !current || current == ui;
}

bool UISystem::isMain() const
{
    if (m_showList.empty())
        return false;
    const UI* top = m_showList.back();
    return top->IsHandler() && top->GetName() == MAIN_PAGE;
}

UI* UISystem::getWndControl(std::string_view name) const
{
    // Searches shown screens only, so an owned but hidden screen gives null.
    for (UI* screen : m_showList)
        if (screen->GetName() == name)
            return screen;
    return nullptr;
}

void UISystem::onFrontUI(UI* ui)
{
    if (!ui)
        return;
    // Raises the screen in the list and in the scene alike, without rebuilding its window or
    // running the exclusion check.
    removeFromShowList(ui);
    m_showList.push_back(ui);
    m_currentHandler = getCurrentHanlerUi();
    if (SceneManger* scenes = SceneManger::GetSingleton())
        scenes->FrontChild(ui->GetWindow(), ui->IsHandler());
}

} // namespace zelt
