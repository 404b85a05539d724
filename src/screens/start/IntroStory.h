#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/Screen.h"

#include <array>

namespace zelt {

/// The short story a new account sees before role creation: three pictures that fade one after the other, each
/// with four lines of text, and a skip button. While it stands no touch reaches anything below it.
class gameIntroduceLayer : public BaseView, public TouchReceiver {
public:
    static constexpr int PAGES = 3;
    static constexpr int LINES_PER_PAGE = 4;
    static constexpr float START_DELAY = 2.0f;

    static std::shared_ptr<gameIntroduceLayer> createLayer();
    static std::shared_ptr<gameIntroduceLayer> create() { return createLayer(); }
    bool initLayer();

    /// Starts the story 2 s from now, once; a further request while it waits changes nothing.
    void playIntroduce();
    void startAction(float dt);
    void createText(int count, int page);
    /// A page's picture ended (`lines` empty) or a page's lines did.
    void actionEnd(Node* node, const std::vector<std::weak_ptr<Node>>* lines);
    void jumpCallBack(Node* item);

    /// The page pictures that ended since the story started.
    static int endedPictures() { return sm_ended; }
    Menu* skipMenu() const { return m_skip.get(); }

    void onDataUpdate(bool) override { playIntroduce(); }
    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void finish();
    void runPage(int page, float wait, float hold);

    std::array<std::shared_ptr<Sprite>, PAGES> m_pages;
    std::shared_ptr<Menu> m_skip;
    bool m_skipClaimed = false;
    bool m_started = false;
    /// The lines of each page, held until their end.
    std::array<std::vector<std::weak_ptr<Node>>, PAGES + 1> m_lines;
    static inline int sm_ended = 0;
};

/// Shown by the story's show event without arguments, hidden by it with "close"; the refresh event starts it.
class gameIntroduceLayerUI : public Screen<gameIntroduceLayer> {
public:
    static const ScreenDescription description;
    gameIntroduceLayerUI() : Screen(description) {}
};

ScreenFactory introStoryScreen();

} // namespace zelt
