#pragma once

#include "ui/UI.h"
#include "ui/UISystem.h"

namespace zelt {

/// The battle playback screen object: shown by the arrival of a fight record (and by a replay), hidden by its
/// close event. It keeps the chosen battle speed for the whole run.
class BattleFieldUI : public UI {
public:
    static constexpr int GROUP = 9;

    BattleFieldUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;

    /// The chosen speed, a key of the speed table.
    int speedLevel() const { return m_speedLevel; }
    void setSpeedLevel(int level) { m_speedLevel = level; }

private:
    int m_speedLevel = 1;
};

/// The registry entry of the battle playback screen.
ScreenFactory battleFieldScreen();

} // namespace zelt
