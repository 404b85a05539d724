#pragma once

#include "base/Singleton.h"

#include <string_view>

namespace zelt {

/// What the handlers may ask of the game above them, answered at once: the run state, the intro music and the
/// marquee. The game installs one for as long as it runs; without one the requests are dropped.
class GameFlow : public Singleton<GameFlow> {
public:
    enum RunState {
        MAIN_PAGE = 4,
        BATTLE = 5,
    };

    static GameFlow* GetSingleton() { return Singleton::GetSingleton(); }

    virtual void enterRunState(RunState state) = 0;
    /// The story of a new account begins: its music replaces the background music.
    virtual void playIntroMusic() = 0;
    /// Scrolls the oldest queued announcement unless one is scrolling.
    virtual void playMarquee() = 0;
    /// Whether the screen of that class ("HeroInfoUI") is shown: a reply for a screen the player has closed
    /// updates the model and opens nothing.
    virtual bool isScreenShown(std::string_view className) const = 0;
};

} // namespace zelt
