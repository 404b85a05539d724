/*
 * Plays a three-page story as timed actions on one layer, then hands the game over to role
 * selection. A refresh reaches playIntroduce, whose timer calls startAction; that sets up the
 * actions of all three pages at once, with their start delays counted from the same moment, so no
 * page starts the next. Finished pictures and finished groups of lines report to actionEnd, which
 * removes them and closes the story once the skip menu alone is left and three pictures have
 * ended. The skip button takes the same exit, closeStory, at once.
 */
#include "screens/start/IntroStory.h"

#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "engine/MenuItem.h"
#include "game/MainGame.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "ui/Kit.h"
#include "ui/LabelTTFFont.h"
#include "ui/ModalDialogView.h"

#include <fmt/core.h>

namespace zelt {
namespace {

constexpr const char* START_TIMER = "startAction";
constexpr const char* SKIP_PICTURE = "QV_battle_break.png";
constexpr int SKIP_Z = 20;
constexpr float LINE_SIZE = 27;
constexpr float LAST_LINE_SIZE = 40;
constexpr float LINE_TOP = 0.92f;
constexpr float LINE_STEP = 0.055f;
constexpr float LAST_LINE_STEP = 0.065f;
constexpr Color3B LINE_COLOUR{0, 140, 190};
constexpr Color3B OUTLINE{0, 0, 0};
constexpr float FADE = 2.0f;
constexpr float LINE_FADE = 0.5f;
constexpr float LINE_GAP = 2.0f;

/// When each page's lines start, and the language text of their first line.
struct PageText {
    // Seconds after startAction. Page 2's lines wait 12 s, the moment its picture has finished
    // fading in: 10 s of delay and 2 s of fade.
    float start;
    Text first;
};
// A page's lines have consecutive text ids, so the first one is enough: createText adds the line's
// index to it. Pages count from 1 here, and runPage is given 1 to 3.
PageText pageText(int page)
{
    switch (page) {
    case 1: return {0, Text::StoryPageOne};
    case 2: return {12, Text::StoryPageTwo};
    case 3: return {22, Text::StoryPageThree};
    default: return {1, static_cast<Text>(0)};
    }
}

bool designedForTablet()
{
    const SceneManger* scenes = SceneManger::GetSingleton();
    const int type = scenes ? scenes->getResolutionType() : 0;
    return type == 3 || type == 4;
}

void closeStory()
{
    kit::pushClose(GAME_EVENT_GAME_INTRODUCE_SHOW);
    if (MainGame* game = MainGame::GetSingleton())
        game->SetGameMainProState(MainGame::GAME_STATE_SELECT_ROLE);
}

} // namespace

const ScreenDescription gameIntroduceLayerUI::description{.className = "gameIntroduceLayerUI",
                                                          .name = "gameIntroduceLayer",
                                                          .group = 6,
                                                          .show = GAME_EVENT_GAME_INTRODUCE_SHOW,
                                                          .refresh = GAME_EVENT_GAME_INTRODUCE_UPDATA,
                                                          .closeArgumentHides = true,
                                                          .refreshWhileShown = true};

std::shared_ptr<gameIntroduceLayer> gameIntroduceLayer::createLayer()
{
    auto layer = std::make_shared<gameIntroduceLayer>();
    return layer->initLayer() ? layer : nullptr;
}

bool gameIntroduceLayer::initLayer()
{
    // Page 1 loads QV_Start1-ipad.png for resolution types 3 and 4, otherwise QV_Start1.png. A
    // picture that cannot be loaded leaves its slot in m_pages null, which runPage tests.
    const std::string suffix = designedForTablet() ? "-ipad" : "";
    for (int page = 0; page < PAGES; ++page) {
        auto sprite = Sprite::create(fmt::format("QV_Start{}{}.png", page + 1, suffix));
        if (!sprite)
            continue;
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(position());
        // Page 1 stands from the beginning, through the start delay as well; the others stay
        // hidden until the show() in their own sequence.
        sprite->setVisible(page == 0);
        addChild(sprite, 0);
        m_pages[page] = std::move(sprite);
    }

    if (m_skip)
        m_skip->removeFromParent();
    // The layer owns the menu, which owns the item and its callback. A strong reference in that
    // callback would close a cycle and keep the layer alive for good.
    std::weak_ptr<Node> self = shared_from_this();
    auto item = MenuItemImage::create(SKIP_PICTURE, SKIP_PICTURE, {}, [self](MenuItem& sender) {
        if (const NodePtr layer = self.lock())
            static_cast<gameIntroduceLayer*>(layer.get())->jumpCallBack(&sender);
    });
    m_skip = Menu::create({item});
    if (item) {
        const Size window = kit::windowSize();
        item->setName("skip");
        item->setScale(window.width / 640 * 1.5f);
        item->setEnabled(true);
        item->setPosition(0, 0);
        m_skip->setContentSize(item->contentSize());
        m_skip->setPosition(window.width - m_skip->contentSize().width, m_skip->contentSize().height);
    }
    addChild(m_skip, SKIP_Z);
    return true;
}

void gameIntroduceLayer::playIntroduce()
{
    // The timer covers the two seconds of waiting and m_started the time after them, so repeated
    // refreshes cannot start a second set of actions.
    if (m_started || isScheduled(START_TIMER))
        return;
    std::weak_ptr<Node> self = shared_from_this();
    scheduleOnce(
        START_TIMER,
        [self](float dt) {
            if (const NodePtr layer = self.lock())
                static_cast<gameIntroduceLayer*>(layer.get())->startAction(dt);
        },
        START_DELAY);
}

void gameIntroduceLayer::runPage(int page, float wait, float hold)
{
    // Pages count from 1, the array from 0. A page without a picture gets no lines either, since
    // createText comes after this return.
    const std::shared_ptr<Sprite>& sprite = m_pages[page - 1];
    if (!sprite)
        return;
    std::weak_ptr<Node> self = shared_from_this();
    auto ended = call([self, node = std::weak_ptr<Node>(sprite)] {
        const NodePtr layer = self.lock();
        if (const NodePtr picture = node.lock(); layer && picture)
            static_cast<gameIntroduceLayer*>(layer.get())->actionEnd(picture.get(), nullptr);
    });
    // Page 1 is already visible, so it only waits and fades, and hold is not used. The others are
    // hidden and need show() before their fade can be seen.
    if (page == 1)
        sprite->runAction(sequence(delay(wait), fadeOut(FADE), std::move(ended)));
    else
        sprite->runAction(sequence(delay(wait), show(), fadeIn(FADE), delay(hold), fadeOut(FADE), std::move(ended)));
    createText(LINES_PER_PAGE, page);
}

void gameIntroduceLayer::startAction(float)
{
    m_started = true;
    // The counter is static and outlives the layer, so each start has to set it back to zero.
    sm_ended = 0;
    // Page 1 goes at 9 s, page 2 shows from 10 s to 21.5 s, page 3 from 22 s to 34.5 s.
    runPage(1, 7.0f, 0);
    runPage(2, 10.0f, 7.5f);
    runPage(3, 22.0f, 8.5f);
}

void gameIntroduceLayer::createText(int count, int page)
{
    const PageText text = pageText(page);
    const Size window = kit::windowSize();
    const int slot = page >= 1 && page <= PAGES ? page : 0;
    std::vector<std::weak_ptr<Node>>& lines = m_lines[slot];
    lines.clear();
    std::weak_ptr<Node> self = shared_from_this();
    for (int i = 0; i < count; ++i) {
        auto label = LabelTTFFont::create(UtilTools::GET_TEXT_FROM_LANG(static_cast<int>(text.first) + i),
                                          kit::BODY_FONT, LINE_SIZE, 1, OUTLINE, TextAlign::Center, TextVAlign::Top);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(window.width * 0.5f, window.height * (LINE_TOP - LINE_STEP * static_cast<float>(i)));
        addChild(label, 1);
        label->setColor(LINE_COLOUR);
        label->setVisible(false);
        lines.push_back(label);
        // The third line of page 2 (i = 2) appears at 12 + 2 * 2 = 16 s.
        const float at = text.start + LINE_GAP * static_cast<float>(i);
        if (i < count - 1) {
            label->runAction(sequence(delay(at), show(), fadeIn(LINE_FADE)));
            continue;
        }
        float hold = 2.0f;
        if (page == PAGES) {
            label->setFontSize(LAST_LINE_SIZE);
            label->setPosition(window.width * 0.5f,
                               window.height * (LINE_TOP - LAST_LINE_STEP * static_cast<float>(i)));
            hold = 3.0f;
        }
        // The last line carries the end of the whole group, timed to come before the page's
        // picture goes: page 1 at 6 + 0.5 + 2 = 8.5 s against 9 s, page 2 at 20.5 s against 21.5
        // s, page 3 at 31.5 s against 34.5 s. The last picture's end therefore finds no label
        // among the children.
        label->runAction(sequence(delay(at), show(), fadeIn(LINE_FADE), delay(hold), call([self, slot] {
                                      if (const NodePtr layer = self.lock()) {
                                          auto* story = static_cast<gameIntroduceLayer*>(layer.get());
                                          story->actionEnd(nullptr, &story->m_lines[slot]);
                                      }
                                  })));
    }
}

void gameIntroduceLayer::actionEnd(Node* node, const std::vector<std::weak_ptr<Node>>* lines)
{
    // A reference of its own keeps the layer alive until this returns, whatever the removals and
    // the close below let go.
    const NodePtr hold = shared_from_this();
    if (!lines) {
        ++sm_ended;
        if (node)
            node->removeFromParent(true);
    } else {
        // Copied first: removing a label may end the action that called this.
        const std::vector<std::weak_ptr<Node>> ended = *lines;
        for (const auto& line : ended)
            if (const NodePtr label = line.lock())
                label->removeFromParent(true);
        for (auto& page : m_lines)
            if (&page == lines)
                page.clear();
    }
    log::debug("---------------{}", sm_ended);
    log::debug("getChildrenCount == --------------{}", children().size());
    // The one child that may remain is the skip menu. When page 3's picture ends it raises the
    // count to 3 and leaves just that menu, so the story closes then; lines that end earlier still
    // find pictures standing.
    if (children().size() < 2 && sm_ended % PAGES == 0 && sm_ended > 2)
        closeStory();
}

void gameIntroduceLayer::jumpCallBack(Node*)
{
    log::debug("click to jump out introduce!");
    closeStory();
}

void gameIntroduceLayer::onEnter()
{
    BaseView::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<gameIntroduceLayer>(shared_from_this()),
                                  ModalDialogView::MODAL_PRIORITY, true);
}

void gameIntroduceLayer::onExit()
{
    BaseView::onExit();
    TouchDispatcher::shared().remove(this);
}

bool gameIntroduceLayer::touchBegan(const Touch& touch)
{
    // The layer claims every touch, so the skip menu is fed from here. m_skipClaimed remembers
    // whether the menu took this touch; the later phases are passed on only if it did.
    m_skipClaimed = m_skip && m_skip->touchBegan(touch);
    return true;
}

void gameIntroduceLayer::touchMoved(const Touch& touch)
{
    if (m_skipClaimed)
        m_skip->touchMoved(touch);
}

void gameIntroduceLayer::touchEnded(const Touch& touch)
{
    if (std::exchange(m_skipClaimed, false))
        m_skip->touchEnded(touch);
}

void gameIntroduceLayer::touchCancelled(const Touch& touch)
{
    if (std::exchange(m_skipClaimed, false))
        m_skip->touchEnded(touch);
}

ScreenFactory introStoryScreen()
{
    return screenOfClass<gameIntroduceLayerUI>();
}

} // namespace zelt
