/*
 * Drives the start-up screens one at a time, from the resource update through login, account and
 * role creation to the opening story, and checks their state, timers and stored results. A common
 * fixture writes small tables, attaches the settings stores and logs the tips, and each screen's
 * own fixture names the screen to build and raises the event that shows it. Tests then call the
 * view's callbacks directly instead of tapping. What a callback pushes as an event arrives only
 * when the event system is ticked, so a test has to tick before it looks at a tip or at a screen
 * being closed.
 */
#include "ui/UiStage.h"

#include "engine/CredentialStore.h"
#include "engine/KeyValueStore.h"
#include "game/Game.h"
#include "model/DataPool.h"
#include "model/LoginData.h"
#include "screens/start/AccountScreen.h"
#include "screens/start/IntroStory.h"
#include "screens/start/LoginScreen.h"
#include "screens/start/RoleCreationScreen.h"
#include "screens/start/StartPictures.h"
#include "screens/start/StartScreens.h"
#include "screens/start/UpdateScreen.h"
#include "services/ResourceCheck.h"
#include "services/SettingData.h"
#include "tables/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace zelt {
namespace {

/// The language rows these screens show, each reading "T<id>" so that a test can tell which one came.
std::string languageTable()
{
    // The table opens with a row of column names and a row of column types; data rows follow.
    std::string table = "id\ttext\tenabled\nINT\tSTRING\tINT\n";
    for (const Text id :
         {Text::RoleNameRefused, Text::UpdateServerUnreachable, Text::ServerNumberSuffix, Text::ServerFull,
          Text::ServerRecommended, Text::ServerStopped, Text::AccountEmpty, Text::AccountNotAlphanumeric,
          Text::PasswordEmpty, Text::PasswordLength, Text::PasswordsDiffer, Text::ServerOpen, Text::UpdateUnpackFailed,
          Text::ServerClosed, Text::ChooseServer, Text::AllServers, Text::RecentServers})
        table += fmt::format("{0}\tT{0}\t1\n", static_cast<int>(id));
    return table;
}

/// Counts the game events of one id that were delivered, with their arguments.
struct EventLog {
    // One entry per delivery, oldest first, each holding that event's arguments.
    std::vector<std::vector<std::string>> seen;

    // Static, so that it can be registered as a plain function; the log to write to travels in
    // `user` as an address. The log must therefore stay where it is while events can still arrive.
    static void record(const tGameEventData* event, std::uintptr_t user)
    {
        reinterpret_cast<EventLog*>(user)->seen.push_back(event->arguments);
    }
};

// The ground the screens' fixtures share: a derived class supplies the screens and any further
// tables or pictures they need.
class StartStage : public testing::UiStage {
protected:
    void SetUp() override
    {
        // Tables and settings are in place before the base set-up runs, so whatever it reads comes
        // from this test's own folder.
        folder.write("Lang.tab", languageTable());
        // The states are chosen for the login tests: -1 makes Dusk a stopped server, and 7 is a
        // state the screen has no special text for. The ids end at 3, which leaves 9 free as an
        // unknown one.
        folder.write("SelectServer.tab", "id\tname\taddress\tport\tzone\tupdateHost\tstate\n"
                                         "INT\tSTRING\tSTRING\tINT\tINT\tSTRING\tINT\n"
                                         "1\tDawn\t127.0.0.1\t1\t1\t\t1\n"
                                         "2\tDusk\t127.0.0.1\t1\t1\t\t-1\n"
                                         "3\tEmber\t127.0.0.1\t1\t1\t\t7\n");
        SettingData::attach(&settings, &secrets);
        UiStage::SetUp();
        for (const char* name :
             {StartPicture::Splash, StartPicture::UpdateMessage, StartPicture::FirstRunMessage, StartPicture::UpdateBar,
              StartPicture::UpdateFill, StartPicture::EnterButton, StartPicture::RecentButton, StartPicture::RecentRow})
            addPicture(name, {100, 40});
        // Registered after the base set-up, when the event system is there to take it.
        events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, &EventLog::record,
                                            reinterpret_cast<std::uintptr_t>(&tips));
        // A static outlives the test, so a server chosen by an earlier one would leak into this
        // one; -1 is no id in the table.
        Game::sm_SelectServer = -1;
    }

    // The base goes down first, while the settings can still be read. The stores are then detached
    // because they are members of this fixture and die with it, while SettingData is reached
    // statically.
    void TearDown() override
    {
        UiStage::TearDown();
        SettingData::attach(nullptr, nullptr);
    }

    /// Runs frames for `time` seconds, delivering what they pushed as the game's tick does.
    void seconds(float time)
    {
        // Adding a half rounds to the nearest frame: at 60 frames a second, 0.5 seconds is 30
        // frames even if the division yields 29.9999.
        const int count = static_cast<int>(time / director->frameInterval() + 0.5);
        for (int k = 0; k < count; ++k) {
            director->frame();
            // Ticking after every frame delivers an event before the next frame runs, so a screen
            // that closes itself is hidden in the same step.
            events->Tick(0);
        }
    }

    template <class View>
    View* shown(size_t index) const
    {
        // `index` counts in the order of the fixture's screens() list. The result is null when the
        // window is of another type.
        return dynamic_cast<View*>(screen(index)->GetWindow());
    }

    // Empty when no tip has come yet. A tip without arguments would throw here, as at() checks its
    // range.
    std::string lastTip() const { return tips.seen.empty() ? "" : tips.seen.back().at(0); }

    // The folder belongs to a base class, so it is constructed before the two stores that take
    // their paths from it.
    KeyValueStore settings{folder / "settings"};
    CredentialStore secrets{folder / "secrets"};
    EventLog tips;
};

// The update screen

class UpdateScreenTest : public StartStage {
protected:
    ScreenList screens() override { return {updateScreen()}; }

    UpdataView& view()
    {
        raise(GAME_EVENT_UPDATAUI_SHOW);
        auto* update = shown<UpdataView>(0);
        // ASSERT_TRUE returns without a value and so cannot stand in a function that returns a
        // reference; the other view() helpers follow the same pattern.
        EXPECT_TRUE(update);
        return *update;
    }
};

TEST_F(UpdateScreenTest, NineFailuresAreRetriedSilentlyAndTheTenthAsksOnceUntilConfirmed)
{
    UpdataView& update = view();
    // Each of these failures leaves a retry pending instead of asking the player.
    for (int failure = 1; failure <= UpdataView::SILENT_RETRIES; ++failure) {
        update.handleError(ResourceCheck::NETWORK_ERROR);
        EXPECT_FALSE(update.openDialog()) << failure;
        EXPECT_TRUE(update.isScheduled("retryUpdate")) << failure;
    }
    update.handleError(ResourceCheck::NETWORK_ERROR);
    ModalDialogView* dialog = update.openDialog();
    ASSERT_TRUE(dialog);
    // The message is text 590 followed by the number of failures, here nine silent ones and the
    // one that opened the dialog.
    EXPECT_EQ(dialog->text(), "T590 10");
    EXPECT_EQ(dialog->tag(), UpdataView::NETWORK_DIALOG);
    // Polling rests while the dialog waits for an answer.
    EXPECT_FALSE(update.isScheduled("updateRES"));

    // Later failures count on, but never open a second dialog.
    update.handleError(ResourceCheck::NETWORK_ERROR);
    EXPECT_EQ(update.openDialog(), dialog);
    EXPECT_EQ(update.networkErrors(), 11);

    // Holding a shared pointer keeps the dialog alive through its own closing, so isClosed() can
    // still be read afterwards.
    const NodePtr held = dialog->shared_from_this();
    dialog->comfireMenuItemCallback(nullptr);
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_FALSE(update.openDialog());
    // Confirming clears the count and resumes polling directly, with no retry wait. The loop below
    // shows the effect of the cleared count: another nine failures pass in silence.
    EXPECT_EQ(update.networkErrors(), 0);
    EXPECT_TRUE(update.isScheduled("updateRES"));
    EXPECT_FALSE(update.isScheduled("retryUpdate"));
    for (int failure = 1; failure <= UpdataView::SILENT_RETRIES; ++failure)
        update.handleError(ResourceCheck::NETWORK_ERROR);
    EXPECT_FALSE(update.openDialog());
}

TEST_F(UpdateScreenTest, ANetworkRetryWaitsASecondThenLongerEachTimeWithNoPollMeanwhile)
{
    UpdataView& update = view();
    // The wait doubles from one second and is capped at 30, where the sixth step would otherwise
    // be 32.
    const float waits[UpdataView::SILENT_RETRIES] = {1, 2, 4, 8, 16, 30, 30, 30, 30};
    for (int failure = 1; failure <= UpdataView::SILENT_RETRIES; ++failure) {
        SCOPED_TRACE(failure);
        const float wait = waits[failure - 1];
        EXPECT_EQ(UpdataView::networkRetryWait(failure), wait);
        update.handleError(ResourceCheck::NETWORK_ERROR);
        // A failure stops the poll, and only the end of the wait starts it again.
        EXPECT_FALSE(update.isScheduled("updateRES"));
        // The test looks a quarter of a second before and after the moment due: for a wait of 4
        // seconds, at 3.75 and 4.25. The count survives a retry that starts, so the next failure
        // waits longer.
        seconds(wait - 0.25f);
        EXPECT_FALSE(update.isScheduled("updateRES"));
        EXPECT_TRUE(update.isScheduled("retryUpdate"));
        seconds(0.5f);
        EXPECT_TRUE(update.isScheduled("updateRES"));
        EXPECT_FALSE(update.isScheduled("retryUpdate"));
    }
    // An unpack failure is retried at once.
    update.handleError(ResourceCheck::UNPACK_FAILED);
    // The nine network failures before it have no bearing on this: the poll is scheduled without a
    // wait.
    EXPECT_TRUE(update.isScheduled("updateRES"));
    EXPECT_FALSE(update.isScheduled("retryUpdate"));
}

TEST_F(UpdateScreenTest, EachKindOfFailureCountsAloneAndAFileThatCannotBeCreatedCountsAsAnUnpackFailure)
{
    UpdataView& update = view();
    for (int failure = 0; failure < UpdataView::SILENT_RETRIES; ++failure)
        update.handleError(ResourceCheck::NETWORK_ERROR);
    // Five failures to unpack and four to create a file add up to nine in one shared count, the
    // last number that stays silent.
    for (int failure = 0; failure < 5; ++failure)
        update.handleError(ResourceCheck::UNPACK_FAILED);
    for (int failure = 0; failure < 4; ++failure)
        update.handleError(ResourceCheck::CANNOT_CREATE_FILE);
    EXPECT_EQ(update.networkErrors(), UpdataView::SILENT_RETRIES);
    EXPECT_EQ(update.unpackErrors(), UpdataView::SILENT_RETRIES);
    EXPECT_FALSE(update.openDialog());

    // These codes report progress, not failure. With both counts standing at nine, counting even
    // one of them would open a dialog.
    for (const int untouched : {ResourceCheck::CHECKING, ResourceCheck::UP_TO_DATE, ResourceCheck::DOWNLOAD_RESOURCES})
        update.handleError(untouched);
    EXPECT_FALSE(update.openDialog());

    // The tenth in the shared count asks with the unpack text and tag, while the network count
    // stays at nine.
    update.handleError(ResourceCheck::CANNOT_CREATE_FILE);
    ASSERT_TRUE(update.openDialog());
    EXPECT_EQ(update.openDialog()->text(), "T706 10");
    EXPECT_EQ(update.openDialog()->tag(), UpdataView::UNPACK_DIALOG);
    EXPECT_EQ(update.networkErrors(), UpdataView::SILENT_RETRIES);
}

// The server-choice login screen

class LoginScreenTest : public StartStage {
protected:
    ScreenList screens() override { return {loginScreen()}; }

    loginView& view()
    {
        raise(GAME_EVENT_LOGIN_SHOW);
        auto* login = shown<loginView>(0);
        EXPECT_TRUE(login);
        return *login;
    }

    /// The rows of a server list, from the top down.
    static std::vector<std::string> rows(ScrollViewEx* list)
    {
        // The items sit two levels below the container, so the walk goes through its children's
        // children. Names are paired with heights because the order in the tree need not be the
        // order on screen; a greater y is higher up.
        std::vector<std::pair<float, std::string>> found;
        for (const NodePtr& child : list->container()->children())
            for (const NodePtr& item : child->children())
                if (item->name().starts_with("server-"))
                    found.emplace_back(item->position().y, item->name());
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> names;
        for (const auto& [y, name] : found)
            names.push_back(name);
        return names;
    }
};

TEST_F(LoginScreenTest, AStoredServerTheTableLacksFallsBackToItsLastRow)
{
    SettingData::SetStr(SettingData::SELECTSERVER, "9");
    // The unknown id is set both in the stored setting and in the running game, and the screen has
    // to replace it in both.
    Game::sm_SelectServer = 9;
    loginView& login = view();
    EXPECT_EQ(Game::sm_SelectServer, 3);
    EXPECT_EQ(SettingData::GetSelectServer(), "3");
    // A state outside full, recommended and stopped reads as open, in lime, without a badge.
    EXPECT_EQ(login.currentServer()->string(), "3T599 Ember [T614]  T711");
    EXPECT_EQ(login.currentServer()->color(), kit::LIME);
}

TEST_F(LoginScreenTest, TheListsShowTheNewestServerAndTheLastEnteredOnTopAndSkipUnknownIds)
{
    // Ids are separated by bars, with the latest entered at the end. Reading backwards puts 1
    // above 3, and 9 is dropped because the table has no such row.
    SettingData::SetStr(SettingData::RECENT_SERVER, "3|9|1");
    loginView& login = view();
    // Showing the screen leaves the panel hidden; it takes the tap to open it and fill the lists.
    EXPECT_FALSE(login.serverPanel()->isVisible());
    login.menuSelServerCallback(nullptr);
    EXPECT_TRUE(login.isPanelOpen());
    EXPECT_TRUE(login.serverPanel()->isVisible());
    ASSERT_TRUE(login.allServers());
    ASSERT_TRUE(login.recentServers());
    EXPECT_EQ(rows(login.allServers()), (std::vector<std::string>{"server-3", "server-2", "server-1"}));
    EXPECT_EQ(rows(login.recentServers()), (std::vector<std::string>{"server-1", "server-3"}));

    // A second tap while the panel is open builds nothing again.
    ScrollViewEx* built = login.allServers();
    login.menuSelServerCallback(nullptr);
    // The same pointer as before means the list was kept and not replaced by a fresh one.
    EXPECT_EQ(login.allServers(), built);
}

TEST_F(LoginScreenTest, AChosenServerIsKeptAndAStoppedOneIsRefusedAtTheEnterButtonOnly)
{
    loginView& login = view();
    login.menuSelServerCallback(nullptr);
    EXPECT_FALSE(login.recentServers()) << "no server was entered yet";
    // The first argument is the server's id, not its row. The choice closes the panel and is
    // stored at once, although server 2 is stopped.
    login.menuComfireCallback(2, nullptr);
    EXPECT_FALSE(login.isPanelOpen());
    EXPECT_FALSE(login.serverPanel()->isVisible());
    EXPECT_EQ(Game::sm_SelectServer, 2);
    EXPECT_EQ(SettingData::GetSelectServer(), "2");
    EXPECT_EQ(login.currentServer()->string(), "2T599 Dusk [T603]  T711");
    EXPECT_EQ(login.currentServer()->color(), (Color3B{166, 166, 166}));

    // This is the enter button's callback, and here the stopped state counts: a tip comes instead
    // of a login, and the button stays usable.
    login.menuCloseCallback(nullptr);
    frames(1);
    events->Tick(0);
    EXPECT_EQ(lastTip(), "T710");
    EXPECT_TRUE(login.enterButton()->isEnabled()) << "a refused press takes nothing away";
}

TEST_F(LoginScreenTest, TheEnterButtonIsAwayForEightSecondsAfterAPress)
{
    loginView& login = view();
    login.menuCloseCallback(nullptr);
    EXPECT_FALSE(login.enterButton()->isEnabled());
    EXPECT_FALSE(login.enterButton()->isVisible());
    // The two looks fall at 7.8 and 8.2 seconds, on either side of the eight, so that frame
    // rounding cannot decide the result.
    seconds(7.8f);
    EXPECT_FALSE(login.enterButton()->isEnabled());
    seconds(0.4f);
    EXPECT_TRUE(login.enterButton()->isEnabled());
    EXPECT_TRUE(login.enterButton()->isVisible());
    EXPECT_TRUE(login.enterButton()->isActionRunning()) << "pulsing again";
}

// The account form

/// The form's members and selectors, without its pictures.
constexpr std::string_view ACCOUNT_LAYOUT = R"(<layout>
  <Layer class="userLoginUIView">
    <Sprite member="mBackNode" position="50%,50%"/>
    <Sprite member="mCheckPwd"/>
    <Sprite member="mCheckAuto"/>
    <Node member="mLoginNode" size="100%,100%" anchor="0.5,0.5" position="50%,50%">
      <Menu>
        <MenuItem member="mEnter" onTap="onButtonLogin"/>
        <MenuItem onTap="onButtonReg"/>
        <MenuItem onTap="onButtonRememberPwd"/>
        <MenuItem onTap="onButtonAutoLogin"/>
      </Menu>
    </Node>
    <Node member="mRegisterNode" size="100%,100%" anchor="0.5,0.5" position="50%,50%" visible="false">
      <Menu>
        <MenuItem member="mRegister" onTap="onButtonRegister"/>
        <MenuItem onTap="onButtonReturn"/>
      </Menu>
    </Node>
  </Layer>
</layout>)";

class AccountScreenTest : public StartStage {
protected:
    ScreenList screens() override { return {accountScreen()}; }

    void SetUp() override
    {
        // The layout has to be in the folder before the common set-up runs, like the tables.
        folder.write("UserLogin.layout", ACCOUNT_LAYOUT);
        StartStage::SetUp();
    }

    userLoginUIView& view()
    {
        raise(GAME_EVNET_USER_LOGIN_SHOW);
        auto* form = shown<userLoginUIView>(0);
        EXPECT_TRUE(form);
        return *form;
    }
};

TEST_F(AccountScreenTest, TheLoginFormOpensWithTheRememberedAccountAndAHiddenPassword)
{
    SettingData::SetStr(SettingData::ACCOUNT, "rowan");
    SettingData::SetStr(SettingData::PASSWORD, "secret7");
    userLoginUIView& form = view();
    ASSERT_TRUE(form.loginAccount());
    EXPECT_EQ(form.loginAccount()->text(), "rowan");
    EXPECT_EQ(form.loginPassword()->text(), "secret7");
    // The remembered password is filled in as real text, and only the input flag keeps it from
    // being readable.
    EXPECT_EQ(form.loginPassword()->inputFlag(), EditBox::InputFlag::Password);
    EXPECT_FALSE(form.registerMode());
}

TEST_F(AccountScreenTest, TheFirstFailingCheckNamesItsText)
{
    // `text` is the id of the message expected from validate(), with 0 for a form that passes.
    // `confirmation` is used only when registering.
    struct Case {
        bool registering;
        std::string account, password, confirmation;
        int text;
    };
    // Each of these letters takes two bytes in UTF-8, which makes 40 bytes. The form refuses them
    // for length although twenty plain letters pass, so the limit is not a count of characters.
    std::string accented;
    for (int k = 0; k < 20; ++k)
        accented += "é";
    // The rows pin the order of the checks as well as their limits. Five letters are too short,
    // while six and twenty pass. An empty confirmation reads as an empty password, and a short one
    // as a wrong length, before the two passwords are compared.
    const std::vector<Case> cases{
        {false, "", "secret1", "", static_cast<int>(Text::AccountEmpty)},
        {false, "rowan", "", "", static_cast<int>(Text::PasswordEmpty)},
        {false, "ro wan", "secret1", "", static_cast<int>(Text::AccountNotAlphanumeric)},
        {false, "rowän", "secret1", "", static_cast<int>(Text::AccountNotAlphanumeric)},
        {false, "rowan", "short", "", static_cast<int>(Text::PasswordLength)},
        {false, "rowan", accented, "", static_cast<int>(Text::PasswordLength)},
        {false, "rowan", "sixsix", "", 0},
        {false, "Rowan42", std::string(20, 'x'), "", 0},
        {true, "", "secret1", "secret1", static_cast<int>(Text::AccountEmpty)},
        {true, "rowan", "secret1", "", static_cast<int>(Text::PasswordEmpty)},
        {true, "rowan", "secret1", "short", static_cast<int>(Text::PasswordLength)},
        {true, "rowan", "secret1", "secret2", static_cast<int>(Text::PasswordsDiffer)},
        {true, "rowan", "secret1", "secret1", 0},
    };
    userLoginUIView& form = view();
    for (const Case& c : cases) {
        // One form serves all cases, so the mode is switched only where it differs. Calling
        // onButtonReturn in login mode would not be harmless: there it closes the form.
        if (c.registering != form.registerMode()) {
            if (c.registering)
                form.onButtonReg(nullptr);
            else
                form.onButtonReturn(nullptr);
        }
        EditBox* account = c.registering ? form.registerAccount() : form.loginAccount();
        EditBox* password = c.registering ? form.registerPassword() : form.loginPassword();
        ASSERT_TRUE(account && password);
        account->setText(c.account);
        password->setText(c.password);
        if (c.registering)
            form.registerConfirmation()->setText(c.confirmation);
        EXPECT_EQ(form.validate(), c.text) << c.registering << " '" << c.account << "' '" << c.password << "'";
    }
}

TEST_F(AccountScreenTest, BackFromRegistrationChecksTheLoginBoxesAgain)
{
    userLoginUIView& form = view();
    form.onButtonReg(nullptr);
    EXPECT_TRUE(form.registerMode());
    // The registration account is left empty on purpose. If validate() still read that box after
    // the return, the result would be the empty-account text instead of 0.
    form.registerAccount()->setText("");
    form.onButtonReturn(nullptr);
    EXPECT_FALSE(form.registerMode());
    form.loginAccount()->setText("rowan");
    form.loginPassword()->setText("secret1");
    EXPECT_EQ(form.validate(), 0);
}

TEST_F(AccountScreenTest, LoggingInTakesTheButtonAwayForFiveSecondsAndAnInvalidFormSendsNothing)
{
    userLoginUIView& form = view();
    // Nothing is remembered in the settings, so the boxes are empty and the account check fails
    // first. The tip must come without starting the button's pause.
    form.onButtonLogin(nullptr);
    frames(1);
    events->Tick(0);
    EXPECT_EQ(lastTip(), "T605");
    EXPECT_TRUE(form.enterButton()->isEnabled());

    form.loginAccount()->setText("rowan");
    form.loginPassword()->setText("secret1");
    form.onButtonLogin(nullptr);
    EXPECT_FALSE(form.enterButton()->isEnabled());
    EXPECT_EQ(form.enterButton()->color(), (Color3B{166, 166, 166}));
    // Looks at 4.8 and 5.2 seconds enclose the five-second pause.
    seconds(4.8f);
    EXPECT_FALSE(form.enterButton()->isEnabled());
    seconds(0.4f);
    EXPECT_TRUE(form.enterButton()->isEnabled());
    EXPECT_EQ(form.enterButton()->color(), (Color3B{255, 255, 255}));
}

TEST_F(AccountScreenTest, TheTwoControlsSwitchTheirSettingsAndTheCloseEventHidesTheForm)
{
    // The two settings start out opposite, so a control that wrote a fixed value instead of
    // switching would fail on one of them.
    SettingData::Set(SettingData::SAVE_PASSWORD, false);
    SettingData::Set(SettingData::AUTO_LOGIN, true);
    userLoginUIView& form = view();
    form.onButtonRememberPwd(nullptr);
    form.onButtonAutoLogin(nullptr);
    EXPECT_TRUE(SettingData::Get(SettingData::SAVE_PASSWORD));
    EXPECT_FALSE(SettingData::Get(SettingData::AUTO_LOGIN));

    // In login mode this button closes the form instead of changing the mode. It does so through
    // an event, hence the tick before the check.
    form.onButtonReturn(nullptr);
    events->Tick(0);
    EXPECT_FALSE(screen(0)->IsShow());
}

// Role creation

class RoleCreationTest : public StartStage {
protected:
    ScreenList screens() override { return {roleCreationScreen()}; }

    void SetUp() override
    {
        StartStage::SetUp();
        pool = std::make_unique<DataPool>();
        pool->Initial();
        // The names come from the hero table itself, so a hero added there gets its pictures here
        // too.
        for (const auto& hero : selectRoleView::HEROES)
            for (const char* name : {hero.card, hero.caption})
                addPicture(name, {120, 160});
        addPicture("QV_Creat_Cardeff.png", {130, 170});
    }

    void TearDown() override
    {
        // The pool goes before the base, the reverse of the order in SetUp().
        pool->Release();
        pool.reset();
        StartStage::TearDown();
    }

    selectRoleView& view()
    {
        raise(GAME_EVENT_SELECTROLE_SHOW);
        auto* role = shown<selectRoleView>(0);
        EXPECT_TRUE(role);
        return *role;
    }

    // Created anew for each test and released in TearDown(), so no hero or name carries over.
    std::unique_ptr<DataPool> pool;
};

TEST_F(RoleCreationTest, TheLastCardTappedChoosesTheHeroAndMovesTheHighlight)
{
    selectRoleView& role = view();
    // The first card's hero is chosen as soon as the screen opens, before any card is selected.
    EXPECT_EQ(pool->GetHeroid(), 5);
    const Vec2 first = role.highlight()->position();
    role.selectRole(1);
    EXPECT_EQ(pool->GetHeroid(), 44);
    role.selectRole(2);
    EXPECT_EQ(pool->GetHeroid(), 16);
    EXPECT_GT(role.highlight()->position().x, first.x);
    EXPECT_EQ(role.highlight()->position().y, first.y);
    role.selectRole(0);
    // Exact equality holds because the position is taken from the card chosen, not added up from
    // move to move.
    EXPECT_EQ(role.highlight()->position(), first);
    EXPECT_EQ(pool->GetHeroid(), 5);
}

TEST_F(RoleCreationTest, TheLabelTakesTheTypedNameWhenTypingEndsAndMakesWayForTheBoxMeanwhile)
{
    selectRoleView& role = view();
    // The screen opens with a name already in the label, while the edit box stays empty until
    // typing begins.
    const std::string drawn = role.nameLabel()->string();
    EXPECT_FALSE(drawn.empty());
    EXPECT_TRUE(role.nameBox()->text().empty());
    EXPECT_TRUE(role.nameLabel()->isVisible());

    // The way the engine ends typing: a tap outside the box, or the return key, which ends it and then reports.
    const struct {
        const char* how;
        const char* typed;
        bool withReturn;
    } endings[] = {{"a tap elsewhere", "Rowan", false}, {"the return key", "Ada Lovelace", true}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        const std::string before = role.nameLabel()->string();
        role.editBoxEditingDidBegin(*role.nameBox());
        // Typing starts from the name shown, so the player edits it and does not begin with an
        // empty box.
        EXPECT_EQ(role.nameBox()->text(), before);
        EXPECT_FALSE(role.nameLabel()->isVisible()) << "the label would stand over the text being typed";
        const std::string typed = ending.typed;
        role.nameBox()->setText(typed);
        role.editBoxEditingDidEnd(*role.nameBox());
        // By now the end of typing has moved the text to the label and emptied the box. The return
        // report must not copy that empty box over the name.
        if (ending.withReturn)
            role.editBoxReturn(*role.nameBox());
        EXPECT_EQ(role.nameLabel()->string(), typed);
        EXPECT_TRUE(role.nameBox()->text().empty());
        EXPECT_TRUE(role.nameLabel()->isVisible());
        role.menuCloseCallback(nullptr);
        EXPECT_EQ(pool->getLoginData()->getLoginName(), typed) << "the name shown is the name sent";
        // Runs the callback that the press scheduled at once, without waiting for its time, so
        // that the next round can press again.
        role.onClick(0);
    }
}

TEST_F(RoleCreationTest, AnEmptyNameIsRefusedWithATipAndNoRequest)
{
    selectRoleView& role = view();
    role.nameLabel()->setString("");
    role.menuCloseCallback(nullptr);
    events->Tick(0);
    EXPECT_EQ(lastTip(), "T569");
    // A refused name schedules nothing, whereas the accepted one below leaves onClick pending.
    EXPECT_FALSE(role.isScheduled("onClick"));

    role.nameLabel()->setString("Rowan");
    role.menuCloseCallback(nullptr);
    EXPECT_EQ(pool->getLoginData()->getLoginName(), "Rowan");
    EXPECT_TRUE(role.isScheduled("onClick"));
    EXPECT_FALSE(pool->IsRoleCreateing()) << "with no connection the request did not go out";
}

TEST_F(RoleCreationTest, ALongNameIsSentAsTheWholeCharactersThatFitItsField)
{
    selectRoleView& role = view();
    std::string sixteen;
    for (int k = 0; k < selectRoleView::NAME_CHARACTERS; ++k)
        sixteen += "龍";
    // Set on the label directly, past the edit box. At three bytes a character, sixteen make 48
    // bytes, more than the field holds.
    role.nameLabel()->setString(sixteen);
    role.menuCloseCallback(nullptr);
    // Ten characters of three bytes fit the 32-byte field; the eleventh would be cut in two.
    std::string ten;
    for (int k = 0; k < 10; ++k)
        ten += "龍";
    EXPECT_EQ(pool->getLoginData()->getLoginName(), ten);

    // A name within the limit comes back unchanged, and plain letters fill the limit to the last
    // byte. In the third case the final character takes bytes three and four, so a limit of 3
    // would split it and it is dropped whole.
    EXPECT_EQ(selectRoleView::wholeCharacters("Rowan", 32), "Rowan");
    EXPECT_EQ(selectRoleView::wholeCharacters(std::string(40, 'r'), 32), std::string(32, 'r'));
    EXPECT_EQ(selectRoleView::wholeCharacters("ab\xC3\xA9", 3), "ab");
}

// The story of a new account

class IntroStoryTest : public StartStage {
protected:
    ScreenList screens() override { return {introStoryScreen()}; }

    void SetUp() override
    {
        StartStage::SetUp();
        for (const char* name : {"QV_Start1.png", "QV_Start2.png", "QV_Start3.png", "QV_battle_break.png"})
            addPicture(name, {64, 64});
        // The story is shown and closed by the same event, so this log sees both; closes() tells
        // them apart by the first argument.
        events->RegisterEventFunctionHandle(GAME_EVENT_GAME_INTRODUCE_SHOW, &EventLog::record,
                                            reinterpret_cast<std::uintptr_t>(&shows));
    }

    size_t closes() const
    {
        // The event that shows the story carries no arguments and is skipped, which also keeps
        // arguments[0] from being read on an empty list.
        return static_cast<size_t>(std::count_if(shows.seen.begin(), shows.seen.end(), [](const auto& arguments) {
            return !arguments.empty() && arguments[0] == CLOSE_ARGUMENT;
        }));
    }

    /// The story as the role list starts it: shown, then refreshed.
    gameIntroduceLayer& start()
    {
        raise(GAME_EVENT_GAME_INTRODUCE_SHOW);
        raise(GAME_EVENT_GAME_INTRODUCE_UPDATA);
        auto* story = shown<gameIntroduceLayer>(0);
        EXPECT_TRUE(story);
        return *story;
    }

    EventLog shows;
};

TEST_F(IntroStoryTest, TheStoryClosesByItselfOnceThirtySixAndAHalfSecondsAfterItWasStarted)
{
    start();
    // 36.3 seconds is just short of the end and 36.7 just past it. The ten seconds further on
    // would reveal a timer still running and closing the story again.
    seconds(36.3f);
    EXPECT_EQ(closes(), 0u);
    EXPECT_TRUE(screen(0)->IsShow());
    seconds(0.4f);
    EXPECT_EQ(closes(), 1u);
    EXPECT_FALSE(screen(0)->IsShow());
    EXPECT_EQ(gameIntroduceLayer::endedPictures(), 3);
    seconds(10);
    EXPECT_EQ(closes(), 1u);
}

TEST_F(IntroStoryTest, SkippingBeforeTheStartClosesAtOnceAndNothingRunsAfterwards)
{
    gameIntroduceLayer& story = start();
    seconds(1);
    story.jumpCallBack(nullptr);
    events->Tick(0);
    EXPECT_EQ(closes(), 1u);
    EXPECT_FALSE(screen(0)->IsShow());
    // Forty seconds reach past the story's full length, so a timer that outlived the skip would
    // have sent a second close by then.
    seconds(40);
    EXPECT_EQ(closes(), 1u);
}

TEST_F(IntroStoryTest, ATouchOutsideTheSkipButtonIsSwallowed)
{
    gameIntroduceLayer& story = start();
    frames(1);
    Touch touch;
    touch.location = {5, 900};
    // Returning true claims the touch, which keeps it from whatever lies beneath the story.
    EXPECT_TRUE(story.touchBegan(touch));
    story.touchEnded(touch);
    events->Tick(0);
    // The claimed touch does nothing else: only the skip button or the end of the story closes it.
    EXPECT_EQ(closes(), 0u);
}

} // namespace
} // namespace zelt
