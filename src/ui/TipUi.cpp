/*
 * Shows short floating messages. `TipUi` turns an event or a direct call into parameters and
 * builds a fresh `TipView` for them, puts it in the scene and hands the parameters over. The view
 * then runs one chain of actions whose last step takes it out of the scene, so nobody has to close
 * it.
 */
#include "ui/TipUi.h"

#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "services/EventSystem.h"
#include "ui/Kit.h"
#include "ui/Pictures.h"
#include "ui/SceneManger.h"

namespace zelt {
namespace {

constexpr float TEXT_SIZE = 26;
constexpr Color3B TEXT_COLOUR{0, 255, 0};
constexpr float GROW = 1.2f;
constexpr float GROW_TIME = 0.3f;
constexpr float SETTLE_TIME = 0.2f;
constexpr float RISE_TIME = 0.5f;
/// A tip grows at the middle of the window and rises over the screen's list, clear of its title row; while a
/// dialog asks its question there, the tip shows above the dialog instead.
constexpr float START_AT = 0.5f;
constexpr float RISE_TO = 0.65f;
constexpr float START_OVER_DIALOG = 0.76f;
constexpr float RISE_OVER_DIALOG = 0.82f;
constexpr float LINGER = 0.2f;
constexpr float CONNECTING_TIME = 1.0f;
/// The widest a tip grows, of the window's width, and the room round its text, of the pill picture's height.
constexpr float MAX_WIDTH = 0.92f;
constexpr float PAD_ACROSS = 0.6f;
constexpr float PAD_UP = 0.2f;

} // namespace

std::shared_ptr<TipView> TipView::create()
{
    auto view = std::make_shared<TipView>();
    return view->init() ? view : nullptr;
}

bool TipView::init()
{
    const Vec2 centre = kit::atWindow(0.5f, START_AT);
    if (auto pill = kit::stretched(Picture::TipBackground, kit::PANEL_INSETS)) {
        // The picture's natural size is the smallest the pill gets, and its height sets the
        // padding in `fitText`.
        m_pictureSize = pill->contentSize();
        m_background = pill;
    } else {
        // A plain node stands in for a missing picture, so the label still has a parent and the
        // actions a target. The picture size stays zero, which makes the padding zero too.
        m_background = Node::create();
    }
    m_background->setAnchorPoint({0.5f, 0.5f});
    m_background->setPosition(centre);
    addChild(m_background);
    m_label = Label::create({}, kit::BOLD_FONT, TEXT_SIZE, {}, TextAlign::Center, TextVAlign::Center);
    if (!m_label)
        return false;
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setColor(TEXT_COLOUR);
    m_background->addChild(m_label);
    m_connecting = kit::picture(Picture::Connecting);
    if (m_connecting) {
        m_connecting->setPosition(centre);
        addChild(m_connecting);
    }
    m_texts.clear();
    m_connectingFlags.clear();
    return true;
}

void TipView::onDataUpdate(const std::vector<std::string>& params)
{
    if (params.empty())
        return;
    log::debug("tip ---------------------- ");
    // Both queues are emptied and filled together, so the front text and the front flag belong to
    // the same tip.
    m_texts.clear();
    m_connectingFlags.clear();
    m_texts.push_back(params[0]);
    m_connectingFlags.push_back(params.size() >= 2 && params[1] == TipUi::CONNECTING_FLAG);
    setLocalZOrder(Z_ORDER);
    showTip();
}

ActionPtr TipView::leave()
{
    // A spent tip view leaves the scene rather than staying there empty.
    std::weak_ptr<Node> self = shared_from_this();
    return call([self] {
        if (const NodePtr view = self.lock())
            view->removeFromParent(true);
    });
}

void TipView::showTip()
{
    if (m_connectingFlags.empty())
        return;
    const bool connecting = m_connectingFlags.front();
    m_connectingFlags.pop_front();
    if (connecting) {
        m_background->setVisible(false);
        if (m_connecting) {
            m_connecting->setVisible(true);
            m_connecting->runAction(sequence(delay(CONNECTING_TIME), leave()));
        }
        return;
    }
    if (m_connecting)
        m_connecting->setVisible(false);
    m_background->setVisible(true);
    if (!m_texts.empty()) {
        fitText(m_texts.front());
        m_texts.pop_front();
    }
    const bool overDialog = kit::dialogShown();
    m_background->setPosition(kit::atWindow(0.5f, overDialog ? START_OVER_DIALOG : START_AT));
    // The whole run lasts 0.3 + 0.2 + 0.5 + 0.2 = 1.2 seconds, after which the view removes
    // itself.
    m_background->runAction(sequence(scaleTo(GROW_TIME, GROW), scaleTo(SETTLE_TIME, 1.0f),
                                     moveTo(RISE_TIME, kit::atWindow(0.5f, overDialog ? RISE_OVER_DIALOG : RISE_TO)),
                                     delay(LINGER), leave()));
}

// Measures the text, then sizes the pill from it. With a window 1000 wide and a picture of 200 by
// 50, the pill may be 920 wide and the padding is 30 across and 10 up, so text wider than 860
// wraps. Words of 300 by 30 give a pill of 360 by 50.
void TipView::fitText(const std::string& text)
{
    // The pill grows round its text: one line where it fits the window, else wrapped within it.
    const Size window = kit::windowSize();
    const float widest = window.width * MAX_WIDTH;
    const float padX = m_pictureSize.height * PAD_ACROSS;
    const float padY = m_pictureSize.height * PAD_UP;
    // Clears an earlier wrapping width first, so that the measurement below is of the text on one
    // line.
    m_label->setDimensions({});
    m_label->setString(text);
    if (m_label->contentSize().width > widest - 2 * padX)
        m_label->setDimensions({widest - 2 * padX, 0});
    const Size words = m_label->contentSize();
    const Size pill{std::max(m_pictureSize.width, words.width + 2 * padX),
                    std::max(m_pictureSize.height, words.height + 2 * padY)};
    m_background->setContentSize(pill);
    // The label is a child of the pill, so its centre is half the pill's size and must be set
    // again whenever that size changes.
    m_label->setPosition(pill.width / 2, pill.height / 2);
}

TipUi::TipUi() : UI("TipUi", "", 8, false) {}

void TipUi::CareEvent()
{
    careAbout(GAME_EVENT_TIP_SHOW);
    careAbout(GAME_EVENT_TIP_UPDATA);
    m_params.clear();
}

void TipUi::OnGameEvent(const tGameEventData* event)
{
    if (event->id() != GAME_EVENT_TIP_UPDATA)
        return;
    m_params = event->arguments;
    UpData();
}

void TipUi::OnCreate()
{
    auto view = TipView::create();
    if (!view)
        return;
    view->setUserData(static_cast<UI*>(this));
    setWindow(std::move(view));
}

void TipUi::showText(const std::string& text)
{
    m_params = {text};
    UpData();
}

// Builds a new view on each call, without going through `Show` and its exclusion check. An earlier
// tip loses only the pointer held here; its node stays in the scene until its own actions end, so
// tips can overlap.
void TipUi::UpData()
{
    if (m_params.empty())
        return;
    OnCreate();
    // The cast holds because `OnCreate` gives this screen no other kind of window.
    auto* view = static_cast<TipView*>(GetWindow());
    if (!view)
        return;
    if (SceneManger* scenes = SceneManger::GetSingleton())
        scenes->AddChildToScene(window(), false, false);
    view->onDataUpdate(m_params);
}

} // namespace zelt
