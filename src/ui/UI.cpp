/*
 * Runs a screen's life: `Init` collects and registers its events, `Show` builds, rebuilds or hides
 * its window with the registry's help, and `Release` undoes both. Beside that stands one list,
 * shared by all screens, of events waiting for a popup to close.
 */
#include "ui/UI.h"

#include "services/EventSystem.h"
#include "ui/BaseView.h"
#include "ui/UISystem.h"

#include <cstdint>
#include <utility>

namespace zelt {
namespace {

struct HeldEvent {
    GAME_EVENT_ID id;
    std::vector<std::string> arguments;
};

std::vector<HeldEvent>& heldEvents()
{
    static std::vector<HeldEvent> held;
    return held;
}

} // namespace

void holdUntilPopupCloses(GAME_EVENT_ID id, std::vector<std::string> arguments)
{
    std::vector<HeldEvent>& held = heldEvents();
    // An event with the same id and arguments is kept once, so repeats during one popup are raised
    // once after it.
    for (const HeldEvent& event : held)
        if (event.id == id && event.arguments == arguments)
            return;
    held.push_back({id, std::move(arguments)});
}

void releaseHeldEvents()
{
    // The list is emptied before anything is raised, so an event held again from here on waits for
    // the next closing.
    std::vector<HeldEvent> held = std::exchange(heldEvents(), {});
    EventSystem* events = EventSystem::GetSingleton();
    if (!events)
        return;
    for (const HeldEvent& event : held)
        events->PushEvent(event.id, event.arguments);
}

bool UI::heldByPopup() const
{
    const UISystem* system = UISystem::GetSingleton();
    const UI* top = system ? system->getCurrentHanlerUi() : nullptr;
    return top && top != this && top->IsShow() && top->holdsOthers();
}

UI::UI(std::string className, std::string name, int group, bool handler)
    : m_className(std::move(className)), m_name(std::move(name)), m_mutexGroup(group), m_isHandler(handler)
{}

UI::~UI()
{
    Release();
}

void UI::Init()
{
    CareEvent();
    RegisterGameEvent();
}

void UI::RegisterGameEvent()
{
    for (const GAME_EVENT_ID id : std::vector(m_careEvents))
        RegisterGameEvent(id, 0);
}

void UI::RegisterGameEvent(GAME_EVENT_ID id, int add)
{
    if (add == 1)
        m_careEvents.push_back(id);
    // The screen's address travels with the registration, and `UISystem::OnGameEvent` turns it
    // back into the screen. Unregistering must name the same id, function and address.
    if (EventSystem* events = EventSystem::GetSingleton())
        events->RegisterEventFunctionHandle(id, &UISystem::OnGameEvent, reinterpret_cast<std::uintptr_t>(this));
}

void UI::UnRegisterGameEvent()
{
    for (const GAME_EVENT_ID id : m_careEvents)
        UnRegisterGameEvent(id);
}

void UI::UnRegisterGameEvent(GAME_EVENT_ID id)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->UnRegisterEventFunctionHandle(id, &UISystem::OnGameEvent, reinterpret_cast<std::uintptr_t>(this));
}

void UI::Release()
{
    // Must come before the clear: the list is the record of which ids to unregister.
    UnRegisterGameEvent();
    m_careEvents.clear();
    // A window still in the scene must not tell a screen that is gone.
    if (m_window)
        m_window->setUserData({});
    ReleaseUI();
    m_tipId = -1;
}

void UI::ReleaseUI()
{
    m_window.reset();
    m_show = false;
}

void UI::OnShow()
{
    if (m_window)
        m_window->setUserData(this);
    UpData();
}

void UI::Show(int show)
{
    UISystem* system = UISystem::GetSingleton();
    if (!system)
        return;
    // Read before the flag changes below; the events are released only at the end, once this
    // screen counts as hidden.
    const bool releasesHeld = m_show && show == 0 && holdsOthers();
    if (m_show && show != 0) {
        // Rebuilding takes the old window out first. The lock keeps `CleanShowList` from bringing
        // up the screen beneath in that moment; `ReleaseUI` then leaves no window, so a show of 1
        // goes on to `OnCreate`.
        system->setLock(true);
        system->onUIShowHide(this, 0);
        ReleaseUI();
    }
    system->setLock(false);
    if (!m_window) {
        if (show != 1)
            return;
        OnCreate();
    }
    m_show = show != 0;
    system->onUIShowHide(this, show);
    if (show != 0 && !system->CheckMutex(this))
        m_show = false;
    if (releasesHeld)
        releaseHeldEvents();
}

} // namespace zelt
