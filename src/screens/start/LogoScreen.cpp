#include "screens/start/LogoScreen.h"

#include "base/Log.h"
#include "game/Game.h"
#include "game/MainGame.h"
#include "screens/start/StartPictures.h"
#include "services/EventSystem.h"
#include "ui/DamagedData.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

constexpr const char* DECISION_TIMER = "triggerLogin";
constexpr float DECISION_DELAY = 1.0f;

} // namespace

const ScreenDescription logoUi::description{.className = "logoUi", .show = GAME_EVENT_LOGO_SHOW};

std::shared_ptr<logoView> logoView::create()
{
    auto view = std::make_shared<logoView>();
    return view->init() ? view : nullptr;
}

bool logoView::init()
{
    // Without its picture (a damaged file, said once the logo has shown) the screen still comes, to say so.
    if (auto splash = kit::picture(StartPicture::Splash)) {
        const Size window = kit::windowSize();
        splash->setPosition(window.width / 2, window.height / 2);
        coverWindow(*splash);
        addChild(splash, 0);
    }
    log::debug("----------------------------------------logoView::init()");
    return true;
}

void logoView::startschedule()
{
    std::weak_ptr<Node> self = shared_from_this();
    // Node timers wait while the node is out of the scene, so the second counts from the moment the logo shows.
    scheduleOnce(
        DECISION_TIMER,
        [self](float dt) {
            if (const NodePtr view = self.lock())
                static_cast<logoView*>(view.get())->triggerLogin(dt);
        },
        DECISION_DELAY);
    log::debug("----------------------------------------startschedule");
}

void logoView::triggerLogin(float)
{
    // The checks stop at the first that finds work: a newer package, the first run, newer resources.
    if (Game::CheckBinVersion() || Game::checkFirst() || Game::CheckVersion()) {
        if (EventSystem* events = EventSystem::GetSingleton())
            events->PushEvent(GAME_EVENT_UPDATAUI_SHOW);
    } else if (const auto damaged = damagedData(); !damaged.empty()) {
        // No update comes to mend it: the player stays here and is told why, unless the notice over every screen
        // says it already.
        if (!screensDamaged())
            addChild(damagedDataNotice(damaged), 1);
    } else if (MainGame* game = MainGame::GetSingleton()) {
        game->SetGameMainProState(MainGame::GAME_STATE_LOGIN);
    }
    unscheduleAllCallbacks();
}

void logoUi::CareEvent()
{
    careAbout(GAME_EVENT_LOGO_SHOW);
    careAbout(GAME_EVENT_LOGIN_SHOW);
    careAbout(GAME_EVENT_UPDATAUI_SHOW);
}

void logoUi::OnGameEvent(const tGameEventData* event)
{
    switch (event->id()) {
    case GAME_EVENT_LOGO_SHOW: Show(1); break;
    case GAME_EVENT_LOGIN_SHOW:
    case GAME_EVENT_UPDATAUI_SHOW: Show(0); break;
    default: break;
    }
}

void logoUi::OnCreate()
{
    Screen::OnCreate();
    if (GetWindow())
        GetWindow()->setUserData(static_cast<UI*>(this));
}

void logoUi::OnShow()
{
    if (logoView* window = view())
        window->startschedule();
}

ScreenFactory logoScreen()
{
    return screenOfClass<logoUi>();
}

} // namespace zelt
