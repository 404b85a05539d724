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

constexpr float TEXT_SIZE = 30;
constexpr Color3B TEXT_COLOUR{0, 255, 0};
constexpr float GROW = 1.2f;
constexpr float GROW_TIME = 0.3f;
constexpr float SETTLE_TIME = 0.2f;
constexpr float RISE_TIME = 0.5f;
constexpr float RISE_TO = 0.65f;
constexpr float LINGER = 0.2f;
constexpr float CONNECTING_TIME = 1.0f;
/// Room on either side of the text inside its background.
constexpr float TEXT_MARGIN = 0.85f;

} // namespace

std::shared_ptr<TipView> TipView::create()
{
    auto view = std::make_shared<TipView>();
    return view->init() ? view : nullptr;
}

bool TipView::init()
{
    const Vec2 centre = kit::atWindow(0.5f, 0.5f);
    m_background = kit::picture(Picture::TipBackground);
    if (!m_background)
        m_background = Sprite::create();
    m_background->setPosition(centre);
    addChild(m_background);
    const Size back = m_background->contentSize();
    m_label = Label::create({}, kit::BOLD_FONT, TEXT_SIZE, {back.width * TEXT_MARGIN, 0}, TextAlign::Center,
                            TextVAlign::Center);
    if (!m_label)
        return false;
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setColor(TEXT_COLOUR);
    m_label->setPosition(back.width / 2, back.height / 2);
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
        m_label->setString(m_texts.front());
        m_texts.pop_front();
    }
    m_background->runAction(sequence(scaleTo(GROW_TIME, GROW), scaleTo(SETTLE_TIME, 1.0f),
                                     moveTo(RISE_TIME, kit::atWindow(0.5f, RISE_TO)), delay(LINGER), leave()));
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

void TipUi::UpData()
{
    if (m_params.empty())
        return;
    OnCreate();
    auto* view = static_cast<TipView*>(GetWindow());
    if (!view)
        return;
    if (SceneManger* scenes = SceneManger::GetSingleton())
        scenes->AddChildToScene(window(), false, false);
    view->onDataUpdate(m_params);
}

} // namespace zelt
