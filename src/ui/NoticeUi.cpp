/*
 * Scrolls queued notice lines over the main page, one after another. Each event reaches UpData,
 * which creates the view and adds it to the scene if it is not shown, then passes on the event's
 * lines, possibly none. The view queues them and starts a timer unless one is running; each tick
 * moves the label left until the text is gone, then takes the next line. Leaving the main page
 * stops the roll.
 */
#include "ui/NoticeUi.h"

#include "services/EventSystem.h"
#include "ui/Kit.h"
#include "ui/SceneManger.h"
#include "ui/UISystem.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr float TEXT_SIZE = 25;
constexpr const char* ROLL = "autoRoll";

bool mainPageOnTop()
{
    const UISystem* system = UISystem::GetSingleton();
    return system && system->isMain();
}

} // namespace

std::shared_ptr<NoticeView> NoticeView::create()
{
    auto view = std::make_shared<NoticeView>();
    return view->init() ? view : nullptr;
}

bool NoticeView::init()
{
    m_label = Label::create({}, kit::BOLD_FONT, TEXT_SIZE);
    if (!m_label)
        return false;
    m_label->setColor({255, 255, 255});
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(kit::atWindow(1, HEIGHT));
    addChild(m_label);
    setLocalZOrder(Z_ORDER);
    m_rolling = false;
    m_queue.clear();
    return true;
}

void NoticeView::onDataUpdate(const std::vector<std::string>& texts)
{
    // Queued before the checks, so lines that arrive off the main page or during a roll are kept;
    // a running roll reaches them by itself.
    m_queue.insert(m_queue.end(), texts.begin(), texts.end());
    if (m_queue.empty() || !mainPageOnTop() || m_rolling)
        return;
    setVisible(true);
    m_current = m_queue.front();
    showCurrent();
    schedule(
        ROLL, [this](float dt) { autoRoll(dt); }, STEP_INTERVAL);
    m_rolling = true;
}

void NoticeView::showCurrent()
{
    m_label->setString(m_current);
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(kit::atWindow(1, HEIGHT));
}

void NoticeView::autoRoll(float)
{
    if (!mainPageOnTop()) {
        stopRollNotice();
        return;
    }
    const int x = static_cast<int>(m_label->position().x) - STEP;
    const int width = static_cast<int>(m_label->contentSize().width);
    // The text is gone once its right edge passes zero: at 100 wide, x = -100 is still drawn,
    // while x = -105 ends the line.
    if (x + width >= 0) {
        m_label->setPosition(static_cast<float>(x), kit::atWindow(0, HEIGHT).y);
        return;
    }
    // Erases one match only, so a line queued twice rolls twice.
    if (const auto done = std::find(m_queue.begin(), m_queue.end(), m_current); done != m_queue.end())
        m_queue.erase(done);
    if (!m_queue.empty()) {
        m_current = m_queue.front();
        showCurrent();
        return;
    }
    m_rolling = false;
    setVisible(false);
    unschedule(ROLL);
}

void NoticeView::stopRollNotice()
{
    // The interrupted line is dropped; those behind it wait for a later onDataUpdate.
    if (const auto done = std::find(m_queue.begin(), m_queue.end(), m_current); done != m_queue.end())
        m_queue.erase(done);
    m_rolling = false;
    setVisible(false);
    unschedule(ROLL);
}

NoticeUi::NoticeUi() : UI("NoticeUi", "", 8, false) {}

void NoticeUi::CareEvent()
{
    careAbout(GAME_EVENT_MAINPAGE_SHOW);
    careAbout(GAME_EVENT_NOTICE_UPDATA);
    m_params.clear();
}

void NoticeUi::OnGameEvent(const tGameEventData* event)
{
    // The main page's own show event carries no notice, only words such as "close".
    m_params = event->id() == GAME_EVENT_NOTICE_UPDATA ? event->arguments : std::vector<std::string>{};
    UpData();
}

void NoticeUi::OnCreate()
{
    if (GetWindow())
        return;
    auto view = NoticeView::create();
    if (!view)
        return;
    view->setUserData(static_cast<UI*>(this));
    setWindow(std::move(view));
}

void NoticeUi::UpData()
{
    if (!IsShow()) {
        OnCreate();
        if (!GetWindow())
            return;
        if (SceneManger* scenes = SceneManger::GetSingleton())
            scenes->AddChildToScene(window(), false, false);
        setShown(true);
    }
    // Runs for the main page's event too: with no new lines, it can still restart the waiting
    // ones.
    static_cast<NoticeView*>(GetWindow())->onDataUpdate(m_params);
}

} // namespace zelt
