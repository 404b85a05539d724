/*
 * Shows the entry screen: an enter button, the chosen server's caption and a panel in which
 * another server is picked. loginView::init builds it from the stored choice; the enter button
 * goes through menuCloseCallback to loginUi::onEnterClick and from there to the SDK login, unless
 * the server is stopped or a connection is already under way. The select button opens the panel
 * and rebuilds both server lists; a row's click ends in menuComfireCallback, which stores the
 * choice and closes the panel. Game::sm_SelectServer and the SELECTSERVER setting hold the choice
 * and are written together.
 */
#include "screens/start/LoginScreen.h"

#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/MenuItem.h"
#include "game/Game.h"
#include "network/NetworkSystem.h"
#include "screens/start/StartPictures.h"
#include "services/DataBaseSystem.h"
#include "services/EventSystem.h"
#include "services/SdkHandler.h"
#include "services/SettingData.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "ui/DamagedData.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"
#include "ui/Pictures.h"

#include <fmt/core.h>

namespace zelt {

using kit::clickSound;
namespace {

constexpr const char* VERSION = "1.1.3";
constexpr const char* ENTER_TIMER = "EnableEnter";
constexpr float LABEL_SIZE = 24;
constexpr float ROW_FONT_SIZE = 30;
constexpr float HEADING_SIZE = 36;
// ROW_HEIGHT and ROW_TOP are shares of the window's height, ROW_X and LIST_WIDTH of its width. In
// a window 1000 high a row takes 60, and a full-list row's point lies 21 below its top.
constexpr float ROW_HEIGHT = 0.06f;
constexpr float ROW_TOP = 0.021f;
constexpr float ROW_X = 0.44f;
constexpr float LIST_WIDTH = 0.89f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr Color3B YELLOW{255, 255, 0};
constexpr Color3B STOPPED_GREY{166, 166, 166};
constexpr Color3B FULL_YELLOW{255, 255, 0};
constexpr Color3B RECOMMENDED_GREEN{0, 255, 0};
/// The width of a row's button, of the window's; the picture is stretched to it, never squashed.
constexpr float ROW_BUTTON_WIDTH = 0.8f;

std::string text(Text id)
{
    return UtilTools::GET_TEXT_FROM_LANG(id);
}

bool selectedServerStopped()
{
    // An id without a row in the table counts as not stopped.
    const auto server = findRow<SelectServerTable>(Game::sm_SelectServer);
    return server && server->state() == SERVER_STOPPED;
}

// Null means no badge, and addServerRow then adds none. getServerState and getServerStateColor
// switch over the same three states, so a new state needs a case in each of them.
const char* badgeOf(int state)
{
    switch (state) {
    case SERVER_FULL: return StartPicture::FullBadge;
    case SERVER_RECOMMENDED: return StartPicture::RecommendedBadge;
    case SERVER_STOPPED: return StartPicture::StoppedBadge;
    default: return nullptr;
    }
}

/// A row's button picture, stretched to the row.
NodePtr rowPicture(const char* picture, Size size)
{
    auto sprite = kit::stretched(picture, kit::ROW_INSETS);
    if (sprite)
        sprite->setContentSize(size);
    return sprite;
}

// Binds a loginView method to a menu item. The bound arguments come first and the sender last, so
// menuComfireCallback gets the server id and then the button. The view owns the items and is
// therefore held weakly; the cast needs `view` to be a loginView.
template <class Method, class... Arguments>
MenuItem::Callback callOn(const std::shared_ptr<Node>& view, Method method, Arguments... arguments)
{
    std::weak_ptr<Node> self = view;
    return [self, method, arguments...](MenuItem& sender) {
        if (const NodePtr held = self.lock())
            (static_cast<loginView*>(held.get())->*method)(arguments..., &sender);
    };
}

} // namespace

const ScreenDescription loginUi::description{
    .className = "loginUi", .name = "loginUI", .show = GAME_EVENT_LOGIN_SHOW, .close = GAME_EVENT_LOGIN_CLOSE};

void loginUi::onEnterClick()
{
    // While a connection is being made a further click brings only the tip. Without a network
    // system the login goes ahead.
    const NetworkSystem* network = Game::sm_pNetworkSystem.get();
    if (network && network->GetNetworkState() == NetworkSystem::NET_CONNECTING) {
        if (EventSystem* events = EventSystem::GetSingleton())
            events->PushEvent(GAME_EVENT_TIP_UPDATA, {text(Text::Connecting), "1"});
        return;
    }
    log::debug("---------------------------loginUi::onEnterClick()");
    SdkHandler::loginPressDown();
}

std::shared_ptr<loginView> loginView::create()
{
    // init calls shared_from_this, so the view has to belong to a shared_ptr before it runs.
    auto view = std::make_shared<loginView>();
    return view->init() ? view : nullptr;
}

bool loginView::init()
{
    const Size visible = kit::windowSize();
    // Without its backdrop (a damaged picture, said below) the screen still comes, to say what is wrong.
    if (auto background = kit::picture(StartPicture::Splash)) {
        background->setPosition(visible.width / 2, visible.height / 2);
        coverWindow(*background);
        addChild(background, 0);
    }

    m_mainMenu = Menu::create();
    // At the origin, so that the window points given to its items hold unchanged.
    m_mainMenu->setPosition(0, 0);
    addChild(m_mainMenu, 1);
    const auto self = shared_from_this();
    m_enter = MenuItemImage::create(StartPicture::EnterButton, StartPicture::EnterButton, {},
                                    [self = std::weak_ptr<Node>(self)](MenuItem& sender) {
                                        if (const NodePtr held = self.lock())
                                            static_cast<loginView*>(held.get())->menuCloseCallback(&sender);
                                    });
    // m_enter can stay null, which is why each method that uses it tests it first.
    if (m_enter) {
        m_enter->setName("enter");
        m_enter->setPosition(kit::atWindow(0.5f, 0.104167f));
        m_mainMenu->addItem(m_enter);
    }

    m_version = Label::create(fmt::format("version : {}", VERSION), kit::BOLD_FONT, LABEL_SIZE);
    m_version->setColor(YELLOW);
    m_version->setAnchorPoint({0, 1});
    m_version->setPosition(kit::atWindow(0.15f, 0.96f));
    addChild(m_version, 1);

    m_selectServer = MenuItemImage::create(Picture::TipBackground, Picture::TipBackground, {},
                                           callOn(self, &loginView::menuSelServerCallback));
    if (m_selectServer) {
        m_selectServer->setName("select-server");
        m_selectServer->setPosition(kit::atWindow(0.5f, 0.208333f));
        m_mainMenu->addItem(m_selectServer, 1);
    }

    // The checked id goes into both the global and the setting, so the two agree even when the
    // stored choice was replaced.
    Game::sm_SelectServer = Game::getValidMaxServerID(Game::sm_SelectServer);
    SettingData::SetStr(SettingData::SELECTSERVER, std::to_string(Game::sm_SelectServer));
    m_currentServer = Label::create("", kit::BOLD_FONT, LABEL_SIZE);
    m_currentServer->setAnchorPoint({0.5f, 0.5f});
    // The caption is a label of its own at the select button's point, not part of the button.
    // Whoever hides or shows one has to do the same with the other.
    m_currentServer->setPosition(kit::atWindow(0.5f, 0.208333f));
    addChild(m_currentServer, 1);
    if (const auto server = findRow<SelectServerTable>(Game::sm_SelectServer))
        showServer(*server);

    buildPanel();
    showStartAction();
    // Has to follow showStartAction, which makes the enter button visible and would undo the
    // hiding below.
    if (const auto damaged = damagedData(); !damaged.empty()) {
        // An update brought damaged tables, or the start-up's pictures do not read: there is nothing to enter with.
        for (const auto& item : {m_enter, m_selectServer})
            if (item)
                item->setVisible(false);
        m_currentServer->setVisible(false);
        if (!screensDamaged()) // else the notice over every screen says it
            addChild(damagedDataNotice(damaged), 2);
    }
    return true;
}

void loginView::buildPanel()
{
    const Size visible = kit::windowSize();
    m_serverPanel = Node::create();
    // Anchored at the origin with the window's size, so that points from kit::atWindow serve its
    // children unchanged. The frame, sheen and headings are built once; the lists are added above
    // them, at order 10, each time the panel opens.
    m_serverPanel->setAnchorPoint({0, 0});
    m_serverPanel->setContentSize(visible);
    m_serverPanel->setVisible(false);
    addChild(m_serverPanel, 1);

    if (auto frame = kit::stretched(StartPicture::ServerPanel, kit::FRAME_INSETS)) {
        frame->setContentSize({visible.width * 0.9f, visible.height * 0.56f});
        frame->setPosition(kit::atWindow(0.5f, 0.38f));
        m_serverPanel->addChild(frame, 0);
    }
    if (auto sheen = kit::picture(StartPicture::ServerPanel)) {
        sheen->setAnchorPoint({0.5f, 0});
        scaleToWindow(*sheen);
        sheen->setPosition(kit::atWindow(0.5f, 0.1f));
        m_serverPanel->addChild(sheen, 1);
    }
    const auto heading = [&](Text id, float y) {
        auto label = Label::create(text(id), kit::BODY_FONT, HEADING_SIZE);
        label->setColor(kit::AMBER);
        label->setAnchorPoint({0.5f, 0});
        scaleToWindow(*label);
        label->setPosition(kit::atWindow(0.5f, y));
        m_serverPanel->addChild(label, 2);
    };
    heading(Text::RecentServers, 0.6f);
    heading(Text::AllServers, 0.365f);
}

std::string loginView::getServerState(int state)
{
    switch (state) {
    case SERVER_FULL: return text(Text::ServerFull);
    case SERVER_RECOMMENDED: return text(Text::ServerRecommended);
    case SERVER_STOPPED: return text(Text::ServerStopped);
    default: return text(Text::ServerOpen);
    }
}

Color3B loginView::getServerStateColor(int state)
{
    switch (state) {
    case SERVER_FULL: return FULL_YELLOW;
    case SERVER_RECOMMENDED: return RECOMMENDED_GREEN;
    case SERVER_STOPPED: return STOPPED_GREY;
    default: return kit::LIME;
    }
}

std::string loginView::serverCaption(const SelectServerTable& server)
{
    // Server 7 named North gives 7 and the number suffix, then North, its state in square brackets
    // and the ChooseServer text.
    return fmt::format("{}{} {} [{}]  {}", server.id(), text(Text::ServerNumberSuffix), server.name(),
                       getServerState(server.state()), text(Text::ChooseServer));
}

void loginView::showServer(const SelectServerTable& server)
{
    m_currentServer->setString(serverCaption(server));
    m_currentServer->setColor(getServerStateColor(server.state()));
}

void loginView::menuCloseCallback(Node*)
{
    // Refused before anything else happens, so the enter button stays visible and enabled and
    // another server can be picked at once.
    if (selectedServerStopped()) {
        kit::showTip(static_cast<int>(Text::ServerClosed));
        return;
    }
    if (auto* screen = dynamic_cast<loginUi*>(this->screen()))
        screen->onEnterClick();
    // From here on the button is hidden and disabled even if onEnterClick showed only the
    // connecting tip. The timer brings it back after ENTER_PAUSE.
    clickSound();
    endStartAction();
    if (m_enter)
        m_enter->setEnabled(false);
    std::weak_ptr<Node> self = shared_from_this();
    scheduleOnce(
        ENTER_TIMER,
        [self](float dt) {
            if (const NodePtr view = self.lock())
                static_cast<loginView*>(view.get())->EnableEnter(dt);
        },
        ENTER_PAUSE);
}

void loginView::EnableEnter(float)
{
    showStartAction();
    if (!m_enter)
        return;
    m_enter->setEnabled(true);
    // showStartAction has just made the button visible, so this must come after it. If the panel
    // was opened during the pause, the button is enabled but hidden again until a server is
    // chosen.
    m_enter->setVisible(!m_panelOpen);
}

void loginView::showStartAction()
{
    log::debug("loginView::showStartAction() pEnter!=NULL");
    if (!m_enter)
        return;
    m_enter->setVisible(true);
    // The old pulse is stopped and the scale set back first, so a repeated call neither adds a
    // second pulse nor starts from a half-grown button. One pulse lasts 1 s: 0.5 s up to 1.2 and
    // 0.5 s back.
    m_enter->stopAllActions();
    m_enter->setScale(1.0f);
    m_enter->runAction(repeatForever(sequence(scaleTo(PULSE_SECONDS, PULSE_SCALE), scaleTo(PULSE_SECONDS, 1.0f))));
}

void loginView::endStartAction()
{
    if (!m_enter)
        return;
    m_enter->stopAllActions();
    m_enter->setVisible(false);
}

void loginView::menuSelServerCallback(Node*)
{
    if (!m_panelOpen) {
        // Keeps the enter and select buttons from taking touches under the panel;
        // menuComfireCallback enables the menu again.
        m_mainMenu->setEnabled(false);
        // The panel stands over the enter button, which takes no touch while it is open.
        if (m_enter)
            m_enter->setVisible(false);
        m_serverPanel->setVisible(true);
        loadAllServerZone();
        m_panelOpen = true;
    }
    clickSound();
}

std::shared_ptr<ScrollViewEx> loginView::serverList(const NodePtr& layer, Size viewSize, Vec2 at)
{
    auto list = ScrollViewEx::create(viewSize);
    list->setDirection(ScrollDirection::Vertical);
    // The container and its size are set before the offset is asked for, since the offset depends
    // on how far the content exceeds the view.
    list->setContainer(layer);
    list->setContentSize(layer->contentSize());
    list->setPosition(at);
    // The top of the list shows first.
    list->setContentOffset(list->minContainerOffset(), false);
    m_serverPanel->addChild(list, 10);
    return list;
}

void loginView::addServerRow(Node& layer, Menu& menu, const SelectServerTable& server, Vec2 at, bool recent)
{
    const Size visible = kit::windowSize();
    // A full-list button stands about its row's point, which lies ROW_TOP below the row's top; a recent one stands
    // on it.
    const float rowHeight = visible.height * (recent ? ROW_HEIGHT * 0.9f : ROW_TOP * 2);
    // In a window 1000 high a full-list button is 42 tall and centred on the point, so it reaches
    // 21 up to the row's top. A recent one is 54 tall and rises from the point.
    const Size rowSize{visible.width * ROW_BUTTON_WIDTH, rowHeight};
    const char* picture = recent ? StartPicture::RecentButton : Picture::TipBackground;
    // Two pictures are made because a node can have only one parent. The id is bound by value, so
    // the button does not depend on the table row it was built from.
    auto button = MenuItemImage::create(rowPicture(picture, rowSize), rowPicture(picture, rowSize), nullptr,
                                        callOn(shared_from_this(), &loginView::menuComfireCallback, server.id()));
    // Raises a recent row's words to about the middle of its button, 30 above the point where the
    // button's half height is 27.
    const float lift = recent ? visible.height * 0.03f : 0;
    if (button) {
        button->setName(fmt::format("server-{}", server.id()));
        button->setAnchorPoint({0.5f, recent ? 0.0f : 0.5f});
        button->setPosition(at);
        menu.addItem(button);
    }
    if (recent) {
        if (auto divider = kit::picture(StartPicture::RecentRow)) {
            divider->setPosition(at);
            layer.addChild(divider, 0);
        }
    }
    // The offsets are shares of the window's width from the row's point. With the point at 0.44
    // the number starts at 0.22, the name at 0.37 and the badge at 0.64. Order 2 puts them above
    // the menu with the buttons, which the callers add at order 1.
    const auto rowLabel = [&](std::string words, float dx, Color3B colour) {
        auto label = Label::create(std::move(words), kit::BOLD_FONT, ROW_FONT_SIZE);
        label->setColor(colour);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(at.x + visible.width * dx, at.y + lift);
        layer.addChild(label, 2);
    };
    rowLabel(fmt::format("{}{}", server.id(), text(Text::ServerNumberSuffix)), -0.22f, kit::IVORY);
    rowLabel(std::string(server.name()), -0.07f, getServerStateColor(server.state()));
    if (const char* badgePicture = badgeOf(server.state()))
        if (auto badge = kit::picture(badgePicture)) {
            badge->setAnchorPoint({0, 0.5f});
            badge->setPosition(at.x + visible.width * 0.2f, at.y + (recent ? visible.height * 0.032f : 0));
            layer.addChild(badge, 2);
        }
}

void loginView::loadAllServerZone()
{
    const Size visible = kit::windowSize();
    // This runs from the select button's own callback, so m_selectServer is set here.
    m_selectServer->setVisible(false);
    m_currentServer->setVisible(false);
    // The list of the previous opening goes first; otherwise every opening would put another one
    // on top of it.
    if (m_allServers)
        m_allServers->removeFromParent();
    m_allServers.reset();

    std::vector<SelectServerTable> servers;
    for (const SelectServerTable server : rowsOf<SelectServerTable>())
        servers.push_back(server);
    const size_t count = servers.size();
    auto layer = Node::create();
    layer->setContentSize({LIST_WIDTH * visible.width, static_cast<float>(count) * ROW_HEIGHT * visible.height});
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->setPosition(0, 0);
    layer->addChild(menu, 1);
    // The last row of the table, the newest server, stands on top.
    for (size_t k = 0; k < count; ++k) {
        const SelectServerTable& server = servers[count - 1 - k];
        // With 5 servers in a window 1000 high the layer is 300 high. The newest, servers[4], gets
        // y = 300 - 21 = 279 and the oldest 300 - 261 = 39.
        const Vec2 at{ROW_X * visible.width,
                      layer->contentSize().height - visible.height * (ROW_TOP + ROW_HEIGHT * static_cast<float>(k))};
        addServerRow(*layer, *menu, server, at, false);
    }
    m_allServers =
        serverList(layer, {visible.width * LIST_WIDTH, visible.height * 0.23f}, kit::atWindow(0.05f, 0.115f));
    updateRecentlySever();
}

void loginView::updateRecentlySever()
{
    const Size visible = kit::windowSize();
    if (m_recentServers)
        m_recentServers->removeFromParent();
    m_recentServers.reset();

    std::vector<int> ids;
    // The setting is a list of ids separated by "|", read anew at each opening. With no ids the
    // old list is already gone and none takes its place.
    UtilTools::ConvertStringToIntVector(SettingData::GetRecentServer(), ids, "|");
    if (ids.empty())
        return;
    const size_t count = ids.size();
    auto layer = Node::create();
    layer->setContentSize({LIST_WIDTH * visible.width, static_cast<float>(count) * ROW_HEIGHT * visible.height});
    auto menu = MenuEx::create(MenuEx::CELL_PRIORITY);
    menu->setPosition(0, 0);
    layer->addChild(menu, 1);
    // The server entered last stands on top; an id the table lacks leaves its slot empty.
    for (size_t k = 1; k <= count; ++k) {
        const auto server = findRow<SelectServerTable>(ids[count - k]);
        if (!server)
            continue;
        // k counts from 1 here, and the 0.4 places the point near the foot of the slot, as recent
        // buttons rise from it. With 2 ids in a window 1000 high the layer is 120 high and the
        // points are at 63 and 3, so the buttons fill 63 to 117 and 3 to 57.
        const Vec2 at{ROW_X * visible.width,
                      layer->contentSize().height -
                          visible.height * (ROW_TOP + ROW_HEIGHT * (static_cast<float>(k) - 0.4f))};
        addServerRow(*layer, *menu, *server, at, true);
    }
    m_recentServers =
        serverList(layer, {visible.width * LIST_WIDTH, visible.height * 0.17f}, kit::atWindow(0.05f, 0.42f));
}

void loginView::menuComfireCallback(int serverId, Node*)
{
    // The row is looked up again by id. If there is none, nothing changes and the panel stays
    // open.
    const auto server = findRow<SelectServerTable>(serverId);
    if (!server)
        return;
    m_selectServer->setVisible(true);
    m_currentServer->setVisible(true);
    showServer(*server);
    m_serverPanel->setVisible(false);
    m_panelOpen = false;
    m_mainMenu->setEnabled(true);
    // During the pause after a click on enter the button is disabled and stays hidden here.
    // EnableEnter shows it when the pause ends, since m_panelOpen is false by then.
    if (m_enter && m_enter->isEnabled())
        m_enter->setVisible(true);
    // A stopped server can be chosen; only entering it is refused.
    Game::sm_SelectServer = server->id();
    SettingData::SetStr(SettingData::SELECTSERVER, std::to_string(server->id()));
    clickSound();
}

ScreenFactory loginScreen()
{
    return screenOfClass<loginUi>();
}

} // namespace zelt
