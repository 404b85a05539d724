/*
 * Draws the update screen and drives the resource work behind it. init builds the pictures, starts
 * a one-second poll and launches the job that the checker's error code calls for. Each poll copies
 * the progress to the bar and label and passes the error code to handleError. A failure stops the
 * poll; retry restarts both the work and the poll, whether from a timer, at once, or after the
 * player answers a dialog. At 100 percent, with the checker done, the game moves to its login
 * state.
 */
#include "screens/start/UpdateScreen.h"

#include "base/Log.h"
#include "game/Game.h"
#include "game/MainGame.h"
#include "screens/start/StartPictures.h"
#include "services/ResourceCheck.h"
#include "tables/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace zelt {
namespace {

constexpr const char* POLL = "updateRES";
constexpr const char* RETRY = "retryUpdate";
constexpr float POLL_INTERVAL = 1.0f;
constexpr float MESSAGE_Y = 0.19f;
constexpr float BAR_Y = 0.13f;
constexpr float PERCENT_SIZE = 24;
constexpr int DIALOG_Z = 1000;
constexpr int FULL = 100;

// Without a checker the answer is CHECKING, which matches no case in handleError, so init then
// starts no work.
int errorCode()
{
    return Game::sm_pResourceCheck ? Game::sm_pResourceCheck->getErrCode() : ResourceCheck::CHECKING;
}

} // namespace

const ScreenDescription UpdataUi::description{
    .className = "UpdataUi", .show = GAME_EVENT_UPDATAUI_SHOW, .close = GAME_EVENT_LOGIN_SHOW};

std::shared_ptr<UpdataView> UpdataView::create()
{
    auto view = std::make_shared<UpdataView>();
    return view->init() ? view : nullptr;
}

bool UpdataView::init()
{
    m_networkErrors = 0;
    m_unpackErrors = 0;
    m_dialog.reset();
    // Read once, so that the message picture and the job started below follow the same code even
    // if the checker moves on.
    const int code = errorCode();
    const Size visible = kit::windowSize();

    bool built = false;
    if (auto splash = kit::picture(StartPicture::Splash)) {
        splash->setPosition(visible.width / 2, visible.height / 2);
        coverWindow(*splash);
        addChild(splash, 0);

        const bool firstRun = code == ResourceCheck::FIRST_RUN;
        if (auto message = kit::picture(firstRun ? StartPicture::FirstRunMessage : StartPicture::UpdateMessage)) {
            message->setPosition(visible.width * 0.5f, visible.height * MESSAGE_Y);
            addChild(message, 0);
        }
        const Vec2 barAt{visible.width * 0.5f, visible.height * BAR_Y};
        // The fill is placed at the bar picture's left edge: a window 640 wide and a bar 400 wide
        // give 320 - 200 = 120. Without the picture it is placed at the centre.
        float barLeft = barAt.x;
        if (auto bar = kit::picture(StartPicture::UpdateBar)) {
            bar->setPosition(barAt);
            addChild(bar, 0);
            barLeft -= bar->contentSize().width / 2;
        }
        m_progress = ProgressView::createProgress(StartPicture::UpdateFill);
        m_progress->setContentSize({visible.width - 40, 20});
        m_progress->setPosition(barLeft, barAt.y);
        m_progress->setProgressValue(0, 1, PROGRESS_GROW, false);
        addChild(m_progress, 1);
        startPolling();
        m_percent = Label::create("", kit::BOLD_FONT, PERCENT_SIZE);
        m_percent->setColor(kit::IVORY);
        m_percent->enableOutline(Color3B{24, 28, 51}, 1);
        m_percent->setAnchorPoint({0.5f, 0.5f});
        m_percent->setPosition(barAt);
        addChild(m_percent, 2);
        built = true;
    }

    // The work starts even when the picture could not be drawn.
    switch (code) {
    case ResourceCheck::FIRST_RUN: Game::firstInit(); break;
    case ResourceCheck::DOWNLOAD_RESOURCES: Game::CheckUpData(); break;
    case ResourceCheck::DOWNLOAD_APPLICATION: Game::CheckBinUpData(); break;
    default: handleError(code); break;
    }
    return built;
}

void UpdataView::startPolling()
{
    // The timer holds a weak pointer, so a pending poll neither keeps the view alive nor touches
    // one that is gone. shared_from_this needs a shared owner, which create provides before it
    // calls init.
    std::weak_ptr<Node> self = shared_from_this();
    schedule(
        POLL,
        [self](float dt) {
            if (const NodePtr view = self.lock())
                static_cast<UpdataView*>(view.get())->updateRES(dt);
        },
        POLL_INTERVAL);
}

void UpdataView::stopPolling()
{
    unschedule(POLL);
}

void UpdataView::updateRES(float)
{
    ResourceCheck* check = Game::sm_pResourceCheck.get();
    if (!check)
        return;
    const int progress = check->getProgress();
    if (m_progress)
        m_progress->setProgressValue(static_cast<float>(progress), 1, PROGRESS_GROW, false);
    if (m_percent)
        m_percent->setString(fmt::format("{}%", progress));
    handleError(check->getErrCode());
    if (progress < FULL)
        return;
    log::debug("----------------------------------------UpdataView::progress >= 100 ");
    // Full progress alone is not the end: the poll goes on until the checker also reports that it
    // is done.
    if (!check->isDoned())
        return;
    log::debug("----------------------------------------UpdataView::RUNING_IN_LOGIN");
    // Keeps the view alive until the function returns, since dropping the timers and changing the
    // game state may release its other owners.
    const NodePtr hold = shared_from_this();
    unscheduleAllCallbacks();
    if (MainGame* game = MainGame::GetSingleton())
        game->SetGameMainProState(MainGame::GAME_STATE_LOGIN);
}

void UpdataView::handleError(int code)
{
    switch (code) {
    case ResourceCheck::NETWORK_ERROR:
        failed(m_networkErrors, static_cast<int>(Text::UpdateServerUnreachable), NETWORK_DIALOG);
        break;
    // A package file that cannot be created would otherwise leave the screen waiting for ever: it is retried as
    // a package that cannot be unpacked.
    case ResourceCheck::CANNOT_CREATE_FILE:
    case ResourceCheck::UNPACK_FAILED:
        failed(m_unpackErrors, static_cast<int>(Text::UpdateUnpackFailed), UNPACK_DIALOG);
        break;
    default: break;
    }
}

// For six failures the wait doubles from 1 to 2, 4, 8, 16 and 32, which the minimum cuts to 30.
// The loop ends once the limit is reached, so a larger count adds no more doubling. The nine
// silent network retries wait 151 seconds in total.
float UpdataView::networkRetryWait(int failures)
{
    // A second, then twice as long each time, up to half a minute.
    float wait = 1;
    for (int failure = 1; failure < failures && wait < LONGEST_RETRY_WAIT; ++failure)
        wait *= 2;
    return std::min(wait, LONGEST_RETRY_WAIT);
}

// The count is one of the view's two counters, taken by reference, so each kind of failure keeps
// its own total. It returns to zero in init or when its dialog is answered, not after a good poll.
// With nine silent retries, the tenth failure reaches the dialog.
void UpdataView::failed(int& count, int textId, int tag)
{
    ++count;
    // Without this, the next poll could read the same error and count it again.
    stopPolling();
    if (count <= SILENT_RETRIES && tag == NETWORK_DIALOG) {
        // A server that is away for a moment is given time to come back: no poll runs until the retry.
        std::weak_ptr<Node> self = shared_from_this();
        scheduleOnce(
            RETRY,
            [self](float) {
                if (const NodePtr view = self.lock())
                    static_cast<UpdataView*>(view.get())->retry(NETWORK_DIALOG);
            },
            networkRetryWait(count));
        return;
    }
    if (count <= SILENT_RETRIES) {
        retry(tag);
        return;
    }
    if (openDialog())
        return;
    auto dialog = ModalDialogView::createDialog(fmt::format("{} {}", kit::text(textId), count), this, DIALOG_CONFIRM);
    dialog->setTag(tag);
    addChild(dialog, DIALOG_Z);
    m_dialog = dialog;
}

void UpdataView::retry(int tag)
{
    // A network failure always checks the resources again, whatever work it interrupted.
    if (tag == NETWORK_DIALOG) {
        if (Game::CheckVersion())
            Game::CheckUpData();
    } else {
        Game::CheckUpData();
    }
    startPolling();
}

void UpdataView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    if (dialog->tag() == NETWORK_DIALOG) {
        m_networkErrors = 0;
        unschedule(RETRY);
        retry(NETWORK_DIALOG);
    } else if (dialog->tag() == UNPACK_DIALOG) {
        m_unpackErrors = 0;
        retry(UNPACK_DIALOG);
    }
    dialog->closeDialogView();
    // Forgets the dialog at once, so that a later failure can open a new one even if this one
    // lives on while closing.
    m_dialog.reset();
}

ScreenFactory updateScreen()
{
    return screenOfClass<UpdataUi>();
}

} // namespace zelt
