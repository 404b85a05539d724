#pragma once

#include "base/Singleton.h"
#include "engine/Node.h"
#include "ui/UI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace zelt {

struct tGameEventData;

/// Makes one screen object; the registry creates them in the order of its list.
using ScreenFactory = std::function<std::unique_ptr<UI>()>;
using ScreenList = std::vector<ScreenFactory>;

/// The screen that scrolls server notices over every screen but the login, which the screens layer supplies.
struct MarqueeHooks {
    std::function<NodePtr()> node;
    std::function<void()> startRun;
    /// Starts the oldest queued announcement unless one is scrolling.
    std::function<void()> play;
};

/// The registry of the screen objects: it creates them, routes the game events they care about, keeps the show
/// list (bottom to top), decides which screen takes input and applies the exclusion table when one shows.
class UISystem : public Singleton<UISystem> {
public:
    static UISystem* GetSingleton() { return Singleton::GetSingleton(); }

    /// The name the main page goes by; the notice banner rolls only while it is on top.
    static constexpr std::string_view MAIN_PAGE = "MainPage";
    /// The screen over which no marquee runs.
    static constexpr std::string_view LOGIN = "loginUI";

    /// Creates the screens of `screens` in order; each registers its events.
    void Initial(const ScreenList& screens);
    void Tick(unsigned) {}
    void Release();

    static void OnGameEvent(const tGameEventData* event, std::uintptr_t user);
    /// The player's attributes arrived (the main page's refresh event follows every such packet): every shown
    /// window refreshes what it shows of the player, such as the status bar's gold and gems.
    static void OnPlayerChanged(const tGameEventData* event, std::uintptr_t user);

    void onUIShowHide(UI* ui, int show);
    /// Whether the exclusion table admits `ui`; hides the screens its row says.
    bool CheckMutex(const UI* ui);
    void setLock(bool lock) { m_lock = lock; }
    /// A window of `ui` left the scene: re-shows the screen that now takes input, if it changed.
    void CleanShowList(const UI* ui);

    UI* getCurrentHanlerUi() const;
    bool isCanUpdate(const UI* ui) const;
    UI* getCurrentUI() const { return m_lastShown; }
    bool isMain() const;
    UI* getWndControl(std::string_view name) const;
    void onFrontUI(UI* ui);

    /// Whether `ui` is one of the registry's screens (still alive).
    bool owns(const UI* ui) const;
    const std::vector<UI*>& showList() const { return m_showList; }
    const std::vector<std::unique_ptr<UI>>& screens() const { return m_all; }
    void setMarquee(MarqueeHooks hooks) { m_marquee = std::move(hooks); }
    const MarqueeHooks& marquee() const { return m_marquee; }

private:
    void removeFromShowList(const UI* ui);

    std::vector<std::unique_ptr<UI>> m_all;
    std::vector<UI*> m_showList;
    bool m_lock = false;
    UI* m_currentHandler = nullptr;
    UI* m_lastShown = nullptr;
    MarqueeHooks m_marquee;
};

} // namespace zelt
