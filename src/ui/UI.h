#pragma once

#include "services/GameEventId.h"

#include <memory>
#include <string>
#include <vector>

namespace zelt {

class BaseView;
struct tGameEventData;

/// Keeps an event that must wait for the popup that is up (see `UI::holdsOthers`); the popup's closing raises the
/// kept events again, in the order they came.
void holdUntilPopupCloses(GAME_EVENT_ID id, std::vector<std::string> arguments);
/// Raises the kept events again and forgets them (queued, so that they come after the popup is gone).
void releaseHeldEvents();

/// A screen object: made once at start, alive for the whole process, listening to game events, and owning while
/// it is shown one window (its view). The registry (`UISystem`) decides which screens may be shown together.
class UI {
public:
    /// Exclusion groups outside 0 to 9 take the screen out of the rules.
    static constexpr int NO_GROUP = -1;

    UI(std::string className, std::string name, int group, bool handler = true);
    virtual ~UI();
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;

    /// The screen class's own name, as scripts and logs know it ("MainPageUI").
    const std::string& GetClassName() const { return m_className; }
    /// The name that tutorial events address; empty for most screens.
    std::string GetName() const { return m_name; }
    bool IsShow() const { return m_show; }
    /// How many times the window has been put on screen, counting each rebuild of a shown screen.
    int timesShown() const { return m_timesShown; }
    void noteShown() { ++m_timesShown; }
    BaseView* GetWindow() const { return m_window.get(); }
    const std::shared_ptr<BaseView>& window() const { return m_window; }
    int GetMutexGroup() const { return m_mutexGroup; }
    /// Whether the screen takes input: its window becomes the touch root.
    bool IsHandler() const { return m_isHandler; }
    int getTipId() const { return m_tipId; }
    void setTipId(int id) { m_tipId = id; }
    const std::vector<GAME_EVENT_ID>& caredEvents() const { return m_careEvents; }

    /// Collects the cared events and registers them.
    void Init();
    void RegisterGameEvent();
    void RegisterGameEvent(GAME_EVENT_ID id, int add);
    void UnRegisterGameEvent();
    void UnRegisterGameEvent(GAME_EVENT_ID id);
    void Release();
    /// Forgets the window (the scene keeps the node) and clears the shown flag.
    void ReleaseUI();

    /// 1 shows (rebuilding the window of a shown screen, on top), 0 hides.
    void Show(int show);

    virtual void CareEvent() = 0;
    virtual void OnGameEvent(const tGameEventData* event) = 0;
    /// Builds the window, only while there is none.
    virtual void OnCreate() = 0;
    /// The window now stands in the scene.
    virtual void OnShow();
    /// Refreshes the view; nothing by default.
    virtual void UpData() {}
    /// A popup that nothing else comes over while it is up: a tutorial step for another screen, or another such
    /// popup, waits until it closes, so that neither buries it.
    virtual bool holdsOthers() const { return false; }
    /// Whether a popup that holds others is up over this screen.
    bool heldByPopup() const;

protected:
    void careAbout(GAME_EVENT_ID id) { m_careEvents.push_back(id); }
    void setWindow(std::shared_ptr<BaseView> window) { m_window = std::move(window); }
    void setShown(bool shown) { m_show = shown; }

private:
    std::string m_className;
    std::string m_name;
    bool m_show = false;
    int m_mutexGroup = 0;
    bool m_isHandler = true;
    std::vector<GAME_EVENT_ID> m_careEvents;
    /// Held until the window leaves the scene, which tells the screen.
    std::shared_ptr<BaseView> m_window;
    int m_tipId = -1;
    int m_timesShown = 0;
};

} // namespace zelt
