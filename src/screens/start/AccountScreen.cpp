/*
 * Runs the account screen, where a player signs in or registers. The screen object passes on the
 * show, close and refresh events and adds one for a successful registration. The view holds a
 * login form and a registration form over one panel, shows one at a time, and uses m_registerMode
 * to tell validate() whose boxes to read. A submit button checks the input, hands the texts to the
 * account service and is then disabled until a timer enables it again. The login boxes and both
 * ticks are filled from the saved settings.
 */
#include "screens/start/AccountScreen.h"

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "game/Game.h"
#include "network/NetworkSystem.h"
#include "screens/start/StartPictures.h"
#include "services/AccountService.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "tables/rows/SelectServer.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>

namespace zelt {
namespace {

// The two pauses run under separate names, so login and registration do not share a timer.
constexpr const char* ENTER_TIMER = "EnableEnter";
constexpr const char* REGISTER_TIMER = "EnableRegister";
constexpr int BOX_FONT_SIZE = 26;
constexpr int PLACEHOLDER_SIZE = 22;
// The distance from one box's centre line down to the next: the confirmation stands two steps, or
// 164, below the account.
constexpr float BOX_STEP = 82;
constexpr Color3B DIMMED{166, 166, 166};
constexpr Color3B WHITE{255, 255, 255};
/// The panel's width, of the window's, at most; the forms' largest scale; the room left inside the panel's edge.
constexpr float PANEL_WIDTH = 0.92f;
constexpr float FORM_SCALE = 0.75f;
constexpr float PANEL_MARGIN = 16;

void click(GAME_CLICK_EFFECT sound = CLICK_COMMON)
{
    if (SoundSystem* sounds = SoundSystem::GetSingleton())
        sounds->playClickEffect(sound, false);
}

// The message text always comes first and the extras follow it, so the connecting tip sends its
// text and then "1". Without an event system the tip is dropped.
void pushTip(Text id, std::vector<std::string> extra = {})
{
    std::vector<std::string> arguments{UtilTools::GET_TEXT_FROM_LANG(id)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, std::move(arguments));
}

// A box that has not been made reads as empty, which validate() then reports as a missing entry.
std::string textOf(const std::shared_ptr<EditBox>& box)
{
    return box ? box->text() : std::string();
}

// Both limits are themselves allowed. The size is counted in bytes, so a character that UTF-8
// writes in several bytes counts as several.
bool badPasswordLength(const std::string& password)
{
    return password.size() < userLoginUIView::PASSWORD_MIN || password.size() > userLoginUIView::PASSWORD_MAX;
}

// Stops any move still running, which would otherwise pull the form against the new one, and sets
// the start outright, so an interrupted slide does not begin halfway.
void slide(Node& form, Vec2 from, Vec2 to, float seconds)
{
    form.stopAllActions();
    form.setPosition(from);
    form.runAction(moveTo(seconds, to));
}

} // namespace

const ScreenDescription userLoginUI::description{.className = "userLoginUI",
                                                 .group = 2,
                                                 .layout = "UserLogin.layout",
                                                 .viewClass = "userLoginUIView",
                                                 .show = GAME_EVNET_USER_LOGIN_SHOW,
                                                 .close = GAME_EVNET_USER_LOGIN_CLOSE,
                                                 .refresh = GAME_EVNET_USER_LOGIN_UPDATA,
                                                 .refreshWhileShown = true};

// The base call keeps the events from the description; without it the screen would answer only to
// the registration.
void userLoginUI::CareEvent()
{
    Screen::CareEvent();
    careAbout(GAME_EVNET_USER_REG_SUCCESS);
}

// The registration event is used up here and not passed to the base class. It has no effect while
// the screen is hidden or has no view.
void userLoginUI::OnGameEvent(const tGameEventData* event)
{
    if (event->id() != GAME_EVNET_USER_REG_SUCCESS) {
        Screen::OnGameEvent(event);
        return;
    }
    if (IsShow())
        if (userLoginUIView* form = view())
            form->registerResult(true);
}

std::shared_ptr<BaseView> userLoginUI::build()
{
    // The form's buttons come from the shared sheets.
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    return Screen::build();
}

void userLoginUIView::bind(LayoutBinder& layout)
{
    layout.member("mCheckPwd", mCheckPwd);
    layout.member("mCheckAuto", mCheckAuto);
    layout.member("mBackNode", mBackNode);
    layout.member("mLoginNode", mLoginNode);
    layout.member("mRegisterNode", mRegisterNode);
    layout.member("mRegister", m_register);
    layout.member("mEnter", m_enter);
    layout.onTap("onButtonReturn", &userLoginUIView::onButtonReturn);
    layout.onTap("onButtonLogin", &userLoginUIView::onButtonLogin);
    layout.onTap("onButtonRememberPwd", &userLoginUIView::onButtonRememberPwd);
    layout.onTap("onButtonAutoLogin", &userLoginUIView::onButtonAutoLogin);
    // The names are close: onButtonRegister() sends the registration, while onButtonReg() only
    // opens its form.
    layout.onTap("onButtonRegister", &userLoginUIView::onButtonRegister);
    layout.onTap("onButtonReg", &userLoginUIView::onButtonReg);
}

void userLoginUIView::onLayoutLoaded()
{
    const Size window = kit::windowSize();
    if (auto backdrop = kit::picture(StartPicture::Splash)) {
        backdrop->setPosition(window.width / 2, window.height / 2);
        coverWindow(*backdrop);
        addChild(backdrop, -1);
    }
    // The scale belongs to the forms, so boxes added later shrink with them and are placed in
    // unscaled coordinates.
    fitToPanel();
    // With false this makes no boxes; they come with the first refresh.
    onDataUpdate(false);
}

void userLoginUIView::fitToPanel()
{
    // The boxes stand where the window's size puts them within the forms, and the forms are scaled about the
    // window's centre until the widest box ends inside the panel.
    const Size window = kit::windowSize();
    float panelHalfWidth = window.width / 2;
    if (mBackNode) {
        const float width = mBackNode->contentSize().width;
        // A wide panel is shrunk and a narrow one is never enlarged: on a window 640 wide, a panel
        // of 600 gets 588.8 / 600, about 0.98, and one of 500 stays at 1. A width of 0 is left out
        // because it would be divided by.
        if (width > 0)
            mBackNode->setScale(std::min(1.0f, window.width * PANEL_WIDTH / width));
        panelHalfWidth = width * mBackNode->scaleX() / 2;
    }
    // The right end of the confirmation box, measured from the window's centre. At 640 wide it is
    // 28.5 + 210 + 480 - 320 = 398.5; with a panel half-width of 294.4 the scale becomes 278.4 /
    // 398.5, about 0.70. The 583, 210 and 0.75 repeat the figures in loadRegisterNode() and must
    // change with them.
    const float widestRight = (window.width - 583) / 2 + 210 + window.width * 0.75f - window.width / 2;
    const float scale = std::min(FORM_SCALE, (panelHalfWidth - PANEL_MARGIN) / widestRight);
    for (const auto& form : {mLoginNode, mRegisterNode})
        if (form)
            form->setScale(scale);
}

// A refresh makes the login form anew, with the saved account and password in place of anything
// typed.
void userLoginUIView::onDataUpdate(bool refresh)
{
    if (refresh)
        loadLoginNode();
}

// The anchor is the middle of the left edge, so `at` gives the box's left end and centre line. For
// a password only the upper length limit is enforced while typing; the lower one is left to
// validate().
std::shared_ptr<EditBox> userLoginUIView::makeBox(Size size, Vec2 at, bool password)
{
    auto box = EditBox::create(size, kit::stretched(StartPicture::EditBoxBackground, kit::ROW_INSETS));
    box->setReturnType(EditBox::ReturnType::Done);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    box->setFont(kit::BODY_FONT, BOX_FONT_SIZE);
    box->setFontColor(WHITE);
    box->setPlaceholderFont(kit::BOLD_FONT, PLACEHOLDER_SIZE);
    // shared_from_this() yields a node pointer, so it is cast back to this class, which serves as
    // the delegate.
    box->setDelegate(std::static_pointer_cast<userLoginUIView>(shared_from_this()));
    if (password) {
        box->setMaxLength(PASSWORD_MAX);
        box->setInputFlag(EditBox::InputFlag::Password);
    }
    return box;
}

void userLoginUIView::loadLoginNode()
{
    // The old boxes leave the form first, or each refresh would stack another pair on top of them.
    for (auto* box : {&m_loginAccount, &m_loginPassword})
        if (*box) {
            (*box)->removeFromParent();
            box->reset();
        }
    if (!mLoginNode)
        return;
    const std::string account = SettingData::GetLoaclUserAccount();
    const std::string password = SettingData::GetLoaclUserPassword();
    if (mRegisterNode)
        mRegisterNode->setVisible(false);
    mLoginNode->setVisible(true);
    // The form is put on the panel at once; onButtonReturn() relies on being able to move it again
    // afterwards for its slide.
    if (mBackNode)
        mLoginNode->setPosition(mBackNode->position());

    const Size window = kit::windowSize();
    // On a 640 by 960 window the account box starts at x 28.5 + 185 = 213.5 and y 435.84 + 64.5 =
    // 500.34, with the password box at y 418.34.
    const Vec2 p{(window.width - 583) / 2 + 185, window.height * 0.454f + 64.5f};
    const Size size{window.width * 0.73f, window.height * 0.06f};
    m_loginAccount = makeBox(size, p, false);
    m_loginAccount->setName("login-account");
    m_loginAccount->setText(account);
    mLoginNode->addChild(m_loginAccount, 50);
    m_loginPassword = makeBox(size, {p.x, p.y - BOX_STEP}, true);
    m_loginPassword->setName("login-password");
    m_loginPassword->setText(password);
    mLoginNode->addChild(m_loginPassword, 51);
    // A rebuilt form does not keep a button disabled by an earlier press, even if its timer has
    // not run out.
    for (const auto& button : {m_register, m_enter})
        if (button)
            button->setEnabled(true);
    showTicks();
}

void userLoginUIView::loadRegisterNode()
{
    if (!mRegisterNode)
        return;
    const Size window = kit::windowSize();
    // The form comes in from one window width right of the centre: on a window 640 wide it moves
    // from x 960 to 320.
    slide(*mRegisterNode, {window.width * 1.5f, window.height * 0.5f}, {window.width * 0.5f, window.height * 0.5f},
          0.2f);
    for (auto* box : {&m_registerAccount, &m_registerPassword, &m_registerConfirmation})
        if (*box) {
            (*box)->removeFromParent();
            box->reset();
        }
    mRegisterNode->setVisible(true);
    if (mLoginNode)
        mLoginNode->setVisible(false);

    const Vec2 q{(window.width - 583) / 2 + 210, window.height * 0.629f + 104};
    const Size size{window.width * 0.73f, window.height * 0.06f};
    m_registerAccount = makeBox(size, q, false);
    m_registerAccount->setName("register-account");
    m_registerAccount->setPlaceholder(UtilTools::GET_TEXT_FROM_LANG(Text::AccountPlaceholder));
    mRegisterNode->addChild(m_registerAccount);
    m_registerPassword = makeBox(size, {q.x, q.y - BOX_STEP}, true);
    m_registerPassword->setName("register-password");
    m_registerPassword->setPlaceholder(UtilTools::GET_TEXT_FROM_LANG(Text::PasswordPlaceholder));
    mRegisterNode->addChild(m_registerPassword);
    // This box is slightly wider than the two above it, which makes it the one fitToPanel()
    // measures.
    m_registerConfirmation = makeBox({window.width * 0.75f, size.height}, {q.x, q.y - 2 * BOX_STEP}, true);
    m_registerConfirmation->setName("register-confirmation");
    m_registerConfirmation->setPlaceholder(UtilTools::GET_TEXT_FROM_LANG(Text::PasswordAgainPlaceholder));
    mRegisterNode->addChild(m_registerConfirmation);
}

void userLoginUIView::onButtonReg(Node*)
{
    const Size window = kit::windowSize();
    if (mLoginNode)
        slide(*mLoginNode, {window.width * 0.5f, window.height * 0.5f}, {window.width * -0.5f, window.height * 0.5f},
              0.1f);
    loadRegisterNode();
    // From here on validate() reads the registration boxes, which loadRegisterNode() has just
    // made.
    m_registerMode = true;
    click();
}

// Goes back one step: from the registration form to the login form, and from the login form out of
// the screen.
void userLoginUIView::onButtonReturn(Node*)
{
    const Size window = kit::windowSize();
    if (mRegisterNode && mRegisterNode->isVisible()) {
        slide(*mRegisterNode, {window.width * 0.5f, window.height * 0.5f}, {window.width * 1.5f, window.height * 0.5f},
              0.1f);
        m_registerMode = false;
        // Must come before the login form's slide, because loadLoginNode() makes that form visible
        // and sets its position to the panel's, which would undo a slide's starting point.
        onDataUpdate(true);
        if (mLoginNode)
            slide(*mLoginNode, {window.width * -0.5f, window.height * 0.5f},
                  {window.width * 0.5f, window.height * 0.5f}, 0.2f);
    } else if (EventSystem* events = EventSystem::GetSingleton()) {
        events->PushEvent(GAME_EVNET_USER_LOGIN_CLOSE);
    }
    click();
}

// Returns 0 for good input, otherwise the id of the message for the first rule broken, as a
// number. Missing entries are reported before wrong ones: an account with a forbidden character
// and no password gives PasswordEmpty. The confirmation counts only in register mode.
int userLoginUIView::validate() const
{
    const std::string account = textOf(m_registerMode ? m_registerAccount : m_loginAccount);
    const std::string password = textOf(m_registerMode ? m_registerPassword : m_loginPassword);
    const std::string confirmation = textOf(m_registerConfirmation);
    if (account.empty())
        return static_cast<int>(Text::AccountEmpty);
    if (password.empty() || (m_registerMode && confirmation.empty()))
        return static_cast<int>(Text::PasswordEmpty);
    if (!UtilTools::isvalidAccount(account))
        return static_cast<int>(Text::AccountNotAlphanumeric);
    if (badPasswordLength(password) || (m_registerMode && badPasswordLength(confirmation)))
        return static_cast<int>(Text::PasswordLength);
    if (m_registerMode && password != confirmation)
        return static_cast<int>(Text::PasswordsDiffer);
    return 0;
}

// Also shows the message for the failed rule, so callers only need to stop.
bool userLoginUIView::checkValite() const
{
    const int failed = validate();
    if (failed != 0)
        pushTip(static_cast<Text>(failed));
    return failed == 0;
}

void userLoginUIView::onButtonLogin(Node*)
{
    click();
    // The server and connection tests come before the form's, so a player who cannot connect is
    // told that first. A server without a row is not taken as stopped.
    const auto server = findRow<SelectServerTable>(Game::sm_SelectServer);
    if (server && server->state() == SERVER_STOPPED) {
        pushTip(Text::ServerClosed);
        return;
    }
    const NetworkSystem* network = Game::sm_pNetworkSystem.get();
    if (network && network->GetNetworkState() == NetworkSystem::NET_CONNECTING) {
        pushTip(Text::Connecting, {"1"});
        return;
    }
    if (!checkValite())
        return;
    // Set before the call, so the flag is already up whatever checkUserAccount() does first.
    quib::checkAndEnter = true;
    quib::checkUserAccount(textOf(m_loginAccount), textOf(m_loginPassword));
    if (m_enter) {
        // Keeps a second press from starting another check during the pause; EnableEnter() undoes
        // both the disabling and the colour.
        m_enter->setEnabled(false);
        m_enter->setColor(DIMMED);
    }
    // The timer is scheduled on the view, so a strong pointer in its callback would let the view
    // keep itself alive. If the view is gone when the time comes, the callback does nothing.
    std::weak_ptr<Node> self = shared_from_this();
    scheduleOnce(
        ENTER_TIMER,
        [self](float dt) {
            if (const NodePtr view = self.lock())
                static_cast<userLoginUIView*>(view.get())->EnableEnter(dt);
        },
        LOGIN_PAUSE);
}

void userLoginUIView::EnableEnter(float)
{
    if (!m_enter)
        return;
    m_enter->setEnabled(true);
    m_enter->setColor(WHITE);
}

void userLoginUIView::onButtonRegister(Node*)
{
    click();
    // Judges the registration boxes only because onButtonReg() has set m_registerMode.
    if (!checkValite())
        return;
    // The confirmation is only compared, not sent. A success comes back through
    // userLoginUI::OnGameEvent() and registerResult().
    quib::regeditDown(textOf(m_registerAccount), textOf(m_registerPassword));
    if (m_register)
        m_register->setEnabled(false);
    // Held weakly for the same reason as in onButtonLogin().
    std::weak_ptr<Node> self = shared_from_this();
    scheduleOnce(
        REGISTER_TIMER,
        [self](float dt) {
            if (const NodePtr view = self.lock())
                static_cast<userLoginUIView*>(view.get())->EnableRegister(dt);
        },
        REGISTER_PAUSE);
}

void userLoginUIView::EnableRegister(float)
{
    if (m_register)
        m_register->setEnabled(true);
}

void userLoginUIView::onButtonRememberPwd(Node*)
{
    // The setting is flipped first, because showTicks() reads it back.
    SettingData::Set(SettingData::SAVE_PASSWORD, !SettingData::Get(SettingData::SAVE_PASSWORD));
    showTicks();
    click(CLICK_SELECT);
}

void userLoginUIView::onButtonAutoLogin(Node*)
{
    SettingData::Set(SettingData::AUTO_LOGIN, !SettingData::Get(SettingData::AUTO_LOGIN));
    showTicks();
    click();
}

// The ticks are drawn from the stored settings and not flipped themselves, so they cannot drift
// away from what is saved.
void userLoginUIView::showTicks()
{
    if (mCheckPwd)
        mCheckPwd->setVisible(SettingData::Get(SettingData::SAVE_PASSWORD));
    if (mCheckAuto)
        mCheckAuto->setVisible(SettingData::Get(SettingData::AUTO_LOGIN));
}

// A false result changes nothing; OnGameEvent() reports only success.
void userLoginUIView::registerResult(bool ok)
{
    if (ok)
        quib::loginCallBack();
}

// The dialog closes whichever of its buttons was pressed.
void userLoginUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (dialog)
        dialog->closeDialogView();
}

ScreenFactory accountScreen()
{
    return screenOfClass<userLoginUI>();
}

} // namespace zelt
