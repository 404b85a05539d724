#pragma once

#include "engine/Layer.h"
#include "ui/BaseView.h"
#include "ui/Screen.h"
#include "ui/ScrollViewEx.h"

#include <memory>

namespace zelt {

/// The news board: a panel that pops in over a dimmed window, with the news pictures in a list that opens on the
/// newest, a confirm button and a sign-in button.
class placardUIView : public BaseView {
public:
    static constexpr const char* PANEL = "QV_newsBg.png";
    static constexpr const char* SIGN_IN = "QV_signIn_placard.png";
    static constexpr uint8_t BACKDROP_OPACITY = 200;
    /// The argument of the board's own show event that closes it.
    static constexpr const char* CLOSE_ARGUMENT = "close the newsPage";

    static std::shared_ptr<placardUIView> create();
    bool init();
    void onDataUpdate(bool) override {}

    void closeInfoCallBack(Node* sender);
    void signInInfoCallBack(Node* sender);
    void closeCallFunc();

    Layer* panel() const { return m_panel.get(); }
    ScrollViewEx* list() const { return m_scroll.get(); }

private:
    void addButtons(Vec2 panelAt, Size panelSize);
    void addList();

    LayerPtr m_panel;
    std::shared_ptr<ScrollViewEx> m_scroll;
    float m_scale = 1;
};

/// The news board's screen: it opens once per run of the game, on the first entry into the world.
class placardUI : public Screen<placardUIView> {
public:
    static constexpr ScreenDescription DESCRIPTION{
        .className = "placardUI", .group = 9, .show = GAME_EVENT_PLACARD_SHOW, .holdsOthers = true};

    /// True until the board has been shown once; nothing sets it back.
    static inline bool fristShow = true;

    placardUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
};

} // namespace zelt
