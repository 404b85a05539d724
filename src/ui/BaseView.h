#pragma once

#include "engine/Layer.h"
#include "ui/SceneManger.h"

namespace zelt {

class UI;

/// The layer every screen window, overlay and popup derives from. It remembers the scene it was added to and the
/// one the game leaves for, purges unused textures on every second exit, tells its screen when it leaves, and as
/// the first view to enter the home scene loads the shared sheets.
class BaseView : public Layer {
public:
    static std::shared_ptr<BaseView> create() { return std::make_shared<BaseView>(); }

    /// `entered`: the scene the view was added to; otherwise the scene the game is about to switch to.
    void setSceneStatus(SceneManger::SCENE_STATUS status, bool entered);
    SceneManger::SCENE_STATUS enteredStatus() const { return m_entered; }

    /// The screen object whose window this is, if any.
    UI* screen() const;

    void onEntered() override;
    void onExit() override;

    /// Rebuilds the content from the data; the screen's refresh passes true.
    virtual void onDataUpdate(bool) {}
    /// The player's attributes changed: shows their new values (gold, gems, level) where the view shows them.
    virtual void onPlayerChanged() {}

    /// Views exited since the last texture purge (0 or 1).
    static int exitCount();

private:
    SceneManger::SCENE_STATUS m_entered = SceneManger::SCENE_HOME;
    SceneManger::SCENE_STATUS m_target = SceneManger::SCENE_NONE;
};

using BaseViewPtr = std::shared_ptr<BaseView>;

} // namespace zelt
