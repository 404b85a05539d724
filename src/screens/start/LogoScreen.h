#pragma once

#include "ui/Screen.h"

namespace zelt {

/// The splash picture, shown at launch and after every log-off. One second after it is on screen it decides,
/// once, whether the update screen has work to do or the player goes straight to the login screen.
class logoView : public BaseView {
public:
    static std::shared_ptr<logoView> create();
    bool init();

    /// Arms the decision; its timer runs once the view stands in the scene.
    void startschedule();
    /// The decision itself.
    virtual void triggerLogin(float dt);
};

/// The screen of the splash: shown by the logo event, hidden by the update and login events.
class logoUi : public Screen<logoView> {
public:
    static const ScreenDescription description;

    logoUi() : Screen(description) {}

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void OnShow() override;
};

ScreenFactory logoScreen();

} // namespace zelt
