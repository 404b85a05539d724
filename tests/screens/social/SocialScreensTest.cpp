#include "screens/NodeSearch.h"
#include "screens/campaign/CampaignStage.h"
#include "screens/home/HomeScreens.h"

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "model/DataPool.h"
#include "model/HandOver.h"
#include "model/MailData.h"
#include "protocol/packets/Mail.h"
#include "screens/home/MainNavgView.h"
#include "screens/social/ChatMessageUI.h"
#include "screens/social/MessageUI.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/TeamListUI.h"
#include "screens/social/UserUpgradeUI.h"
#include "screens/social/VIPPrivilegeUI.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/NewSysTem.h"
#include "ui/GuidelinesLayer.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt::testing {
namespace {

/// The steps the line-up and the level-up popup answer, each pointing somewhere on their screens.
constexpr std::string_view GUIDE_TABLE = "id\tgroup\tfinishes\tnote\tspeech\tdirection\tscreen\tx\ty\tspeaker\n"
                                         "INT\tINT\tINT\tSTRING\tSTRING\tINT\tSTRING\tFLOAT\tFLOAT\tINT\n"
                                         "6\t1\t-1\tn\t-1\t1\tuserUpgrade\t0.75\t0.25\t0\n"
                                         "22\t2\t-1\tn\t-1\t1\tteamList\t0.2\t0.6\t0\n"
                                         "25\t2\t-1\tn\t-1\t1\tteamList\t0.5\t0.1\t0\n"
                                         "32\t2\t-1\tn\t-1\t1\tteamList\t0.5\t0.6\t0\n";

/// Keeps the words of every tip raised.
void recordTip(const tGameEventData* event, std::uintptr_t user)
{
    if (!event->arguments.empty())
        reinterpret_cast<std::vector<std::string>*>(user)->push_back(event->arguments.front());
}

/// The social screens with their own layouts over the campaign's small world and a player.
class SocialScreensTest : public CampaignStage {
protected:
    using CampaignStage::CampaignStage;

    /// The chat's place in `screens()`.
    static constexpr size_t CHAT = 3;

    ScreenList screens() override
    {
        return {teamListScreen(),     userUpgradeScreen(), messageScreen(), chatMessageScreen(),
                vipPrivilegeScreen(), rankListScreen(),    taskInfoScreen()};
    }

    void SetUp() override
    {
        registerBars();
        folder.write("Guide.tab", GUIDE_TABLE);
        CampaignStage::SetUp();
        for (const char* name :
             {"QV_HeroCardBG.png", "QV_team_pos.png", "QV_ComTwoBtn_Nor.png", "QV_EFF_XINGXING.png",
              guidelinesLayer::ARROW, guidelinesLayer::MASK, guidelinesLayer::FIGURE, guidelinesLayer::BUBBLE})
            addPicture(name, {120, 120});
    }

    void writeWorld() override
    {
        for (const char* layout :
             {"Team.layout", "UserUpgrade.layout", "Message.layout", "ChatMessage.layout", "VipTeQuanView.layout",
              "RankList.layout", "taskinfo.layout", "MainStatus.layout", "MainNavg.layout"})
            folder.write(layout, read(std::string(ZELT_CONTENT_SOURCE) + "/layouts/" + layout));
        folder.write("VIP.tab", read(std::string(ZELT_CONTENT_SOURCE) + "/tables/VIP.tab"));
        // The game's own words, which the mail's tests look for.
        folder.write("Lang.tab", read(std::string(ZELT_CONTENT_SOURCE) + "/tables/Lang.tab"));
        folder.write("NewSysTem.tab", tableText(4, {2, 3},
                                                {{{0, "1"}, {1, "16"}, {3, "The arena opens."}},
                                                 {{0, "2"}, {1, "10"}, {3, "The adventures open."}}}));
    }

    void TearDown() override
    {
        currentTutorialStep = nullptr;
        CampaignStage::TearDown();
    }

    template <class View>
    View* shown(size_t index)
    {
        auto* view = dynamic_cast<View*>(screen(index)->GetWindow());
        EXPECT_NE(view, nullptr);
        return view;
    }

    /// Whether a shown text under `root` reads `words`.
    static bool shows(const Node& root, std::string_view words)
    {
        if (!root.isVisible())
            return false;
        if (const auto* label = dynamic_cast<const Label*>(&root); label && label->string() == words)
            return true;
        return std::ranges::any_of(root.children(), [&](const NodePtr& child) { return shows(*child, words); });
    }

    void setLevel(int level) { objects().getSelf()->playerData()->SetLevel(static_cast<int16_t>(level)); }
};

TEST_F(SocialScreensTest, TheDataPoolReadsTheTablesItWasBuiltFrom)
{
    // The stages keep the rows that the pool was built from: the fixture's own files came before the one load.
    EXPECT_EQ(stage(102).getName(), "Spider Hollow Deeps");
    EXPECT_EQ(stage(101).getActionCost(), 6);
}

TEST_F(SocialScreensTest, TheLineUpAnswersItsStepsAndMakesNoCardStepWithoutAHeroInPlaceOne)
{
    struct Case {
        int step;
        bool overlay;
        const char* control; // what the step's highlight stands on
    } cases[] = {{22, true, "team-empty-1"}, {25, true, "nav-campaign"}, {32, false, nullptr}, {6, false, nullptr}};
    for (const Case c : cases) {
        currentTutorialStep = [step = c.step] { return step; };
        raise(GAME_EVNET_GUIDE_SHOW, {"teamList"});
        auto* view = shown<TeamListUIView>(0);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->guide() != nullptr, c.overlay) << c.step;
        if (c.overlay)
            EXPECT_EQ(view->guide()->tipId(), c.step);
        if (c.control && view->guide()) {
            const NodePtr control = view->namedNode(c.control);
            ASSERT_NE(control, nullptr) << c.control;
            const Size box = control->contentSize();
            EXPECT_EQ(view->guide()->stepPosition(), control->convertToWorldSpace({box.width / 2, box.height / 2}))
                << c.step << " stands beside " << c.control;
        }
        raise(GAME_EVENT_TEAMLIST_CLOSE);
    }
    // A step for another screen leaves the line-up alone.
    raise(GAME_EVNET_GUIDE_SHOW, {"someone else"});
    EXPECT_FALSE(screen(0)->IsShow());
}

TEST_F(SocialScreensTest, TheLevelUpPopupOffersWhatALevelOpensAndKeepsOneSetOfGlitter)
{
    struct Case {
        int level;
        bool go;
        const char* says;
    } cases[] = {{7, false, ""}, {5, true, ""}, {16, true, "The arena opens."}, {10, true, "The adventures open."}};
    for (const Case c : cases) {
        setLevel(c.level);
        raise(GAME_EVNET_LVL_UPGRADE_SHOW);
        auto* view = shown<UserUpgradeUIView>(1);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->goButton() && view->closeButton());
        EXPECT_EQ(view->goButton()->isVisible(), c.go) << c.level;
        EXPECT_FLOAT_EQ(view->closeButton()->position().x, (c.go ? 0.75f : 0.5f) * 640) << c.level;
        // Levels that open nothing say the language text of a reward, which this small world leaves empty.
        EXPECT_EQ(view->description()->string(), *c.says ? c.says : kit::text(960)) << c.level;
        // Every refresh replaces the glitter of the last.
        view->onDataUpdate(true);
        EXPECT_EQ(view->glitterCount(), size_t(UserUpgradeUIView::GLITTERS));
        raise(GAME_EVNET_LVL_UPGRADE_CLOSE);
    }
    currentTutorialStep = [] { return 6; };
    raise(GAME_EVNET_GUIDE_SHOW, {"userUpgrade"});
    auto* view = shown<UserUpgradeUIView>(1);
    ASSERT_NE(view->guide(), nullptr);
    EXPECT_EQ(view->guide()->tipId(), 6);
}

/// The social screens over the game's own feature table.
class ShippedFeatures : public SocialScreensTest {
protected:
    void writeWorld() override
    {
        SocialScreensTest::writeWorld();
        folder.write("NewSysTem.tab", read(std::string(ZELT_CONTENT_SOURCE) + "/tables/NewSysTem.tab"));
    }
};

TEST_F(ShippedFeatures, TheShippedFeatureTableOpensEachFeatureAtTheLevelThePopupAnnouncesIt)
{
    // The adventure hub gates and labels the features by the level column of the same rows.
    for (const int level : {10, 16, 22, 99}) {
        SCOPED_TRACE(level);
        const auto row = rowAt<NewSysTemTable>(upgradeFeatureLine(level));
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->level(), level);
    }
}

TEST_F(SocialScreensTest, MailsFallIntoTheirTabsAndAnEmptyBoxLeavesNothingToOpen)
{
    EXPECT_EQ(mailListOf(Mail::SystemNotice, -1), MailList::General);
    EXPECT_EQ(mailListOf(Mail::System, 3), MailList::General);
    EXPECT_EQ(mailListOf(Mail::System, 2), MailList::Battle);
    EXPECT_EQ(mailListOf(Mail::System, 1), MailList::Battle);
    EXPECT_EQ(mailListOf(Mail::CombatReport, 1), MailList::Revenge);
    EXPECT_EQ(mailListOf(7, 0), MailList::None);

    MailBoxData box;
    for (const int type : {Mail::SystemNotice, Mail::System}) {
        Mail mail;
        mail.m_index = type;
        mail.m_type = type;
        mail.m_status = 0;
        mail.m_extraKind = type == Mail::System ? 1 : 0;
        box.m_mails.add(mail);
    }
    pool->getMailData()->setServerData(&box);
    raise(GAME_EVENT_MESSAGE_SHOW);
    auto* view = shown<MessageUIView>(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->list(MailList::General).size(), 1u);
    EXPECT_EQ(view->list(MailList::Battle).size(), 1u);
    const MailBoxData empty;
    pool->getMailData()->setServerData(&empty);
    raise(GAME_EVENT_MESSAGE_UPDATA);
    EXPECT_TRUE(view->list(MailList::General).empty());
    EXPECT_TRUE(view->list(MailList::Battle).empty());
    EXPECT_EQ(mailAmount(1500), "1.50" + kit::text(1102));
    EXPECT_EQ(mailAmount(999), "999");
}

TEST_F(SocialScreensTest, AttackReportsHaveATabWhoseRowsOfferRevengeOnlyWhileTheReportAllowsIt)
{
    for (const char* name :
         {"QV_GOLD_ICON.png", "QV_mail_revenge_n.png", "QV_mail_revenge_s.png", "QV_mail_revenge_d.png"})
        addPicture(name, {60, 60});
    MailBoxData box;
    for (const int revenge : {1, 0}) {
        Mail report;
        report.m_index = 10 + revenge;
        report.m_type = Mail::CombatReport;
        report.m_status = 0;
        report.m_extraKind = revenge;
        report.m_attackerHigh = 2; // the robber's identifier, no gold
        report.m_attackerLow = 5;
        report.m_title.set("Robbed " + std::to_string(revenge));
        box.m_mails.add(report);
    }
    pool->getMailData()->setServerData(&box);
    raise(GAME_EVENT_MESSAGE_SHOW);
    auto* view = shown<MessageUIView>(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->namedNode("mail-revenge-0"), nullptr) << "the general tab holds no report";
    view->reportTab(nullptr);
    EXPECT_EQ(view->selectedTab(), 2);
    const auto& reports = view->list(MailList::Revenge);
    ASSERT_EQ(reports.size(), 2u);

    // Each row's revenge carries its place in the list; only a report that allows it starts a robbery, whose
    // fight returns to the mail. A report whose revenge was taken says so, and its Revenge is grey but still
    // answers, with the refusal.
    std::vector<std::string> tips;
    events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, &recordTip, reinterpret_cast<std::uintptr_t>(&tips));
    for (int row = 0; row < 2; ++row) {
        pool->m_battleFrom = BATTLE_FROM_CAMPAIGN;
        auto* revenge = dynamic_cast<MenuItemImage*>(view->namedNode("mail-revenge-" + std::to_string(row)).get());
        ASSERT_NE(revenge, nullptr);
        EXPECT_EQ(revenge->tag(), MessageUIView::USER_DATA_BASE + row);
        const bool allowed = reports[size_t(row)]->CanRevenge();
        const auto* look = dynamic_cast<const Sprite*>(revenge->normalImage());
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->texture()->name(), allowed ? "QV_mail_revenge_n.png" : "QV_mail_revenge_d.png") << row;
        EXPECT_TRUE(revenge->isEnabled()) << row;
        revenge->activate();
        EXPECT_EQ(pool->m_battleFrom, allowed ? BATTLE_FROM_MAIL_REVENGE : BATTLE_FROM_CAMPAIGN) << row;
    }
    ASSERT_EQ(kit::text(3200), "Revenge taken.");
    EXPECT_TRUE(shows(*view, kit::text(3200)));
    events->Tick(0);
    EXPECT_EQ(tips, std::vector<std::string>{kit::text(123)}) << "the grey Revenge still says why";
    events->UnRegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, &recordTip, reinterpret_cast<std::uintptr_t>(&tips));

    // An open report shows what it says, that its revenge was taken, and neither gift nor empty slots: its block
    // names the robber.
    const int spentRow = reports[0]->CanRevenge() ? 1 : 0;
    auto* open = dynamic_cast<MenuItem*>(view->namedNode("mail-open-" + std::to_string(spentRow)).get());
    ASSERT_NE(open, nullptr);
    open->activate();
    EXPECT_FALSE(view->listMode());
    for (const int tag : MessageUIView::SLOT_TAGS)
        EXPECT_EQ(view->detailPanel()->childByTag(tag), nullptr) << tag;
    EXPECT_TRUE(shows(*view->detailPanel(), "Robbed 0"));
    bool saysTaken = false;
    for (const NodePtr& child : view->detailPanel()->children())
        if (const auto* label = dynamic_cast<const Label*>(child.get()))
            saysTaken = saysTaken || label->string().ends_with(kit::text(3200));
    EXPECT_TRUE(saysTaken);
}

TEST_F(SocialScreensTest, BulkButtonsActOnlyOnWhatTheTabHoldsAndAttachmentsAreNamed)
{
    for (const char* name : {"QV_GOLD_ICON.png", "QV_charge_gem_60.png"})
        addPicture(name, {60, 60});
    MailBoxData box;
    Mail gift;
    gift.m_index = 1;
    gift.m_type = Mail::SystemNotice;
    gift.m_status = 0;
    gift.m_extraKind = 1; // 1500 gold and 30 gems
    gift.m_attackerHigh = 1500;
    gift.m_extra[2] = 30;
    box.m_mails.add(gift);
    Mail read = gift;
    read.m_index = 2;
    read.m_type = Mail::System;
    read.m_extraKind = 1; // the battle tab
    read.m_status = 1;
    box.m_mails.add(read);
    pool->getMailData()->setServerData(&box);
    raise(GAME_EVENT_MESSAGE_SHOW);
    auto* view = shown<MessageUIView>(2);
    ASSERT_NE(view, nullptr);
    const auto enabled = [&](const char* name) {
        const auto* button = dynamic_cast<const MenuItem*>(view->namedNode(name).get());
        EXPECT_NE(button, nullptr) << name;
        return button && button->isEnabled();
    };
    // Open all takes unread mail, delete all deletes any: each stands grey where its tab has none.
    const struct {
        void (MessageUIView::*tab)(Node*);
        bool openAll, deleteAll;
    } tabs[] = {{&MessageUIView::allOpen, true, true},
                {&MessageUIView::allDelete, false, true},
                {&MessageUIView::reportTab, false, false}};
    for (const auto& [tab, openAll, deleteAll] : tabs) {
        (view->*tab)(nullptr);
        EXPECT_EQ(enabled("mail-open-all"), openAll) << view->selectedTab();
        EXPECT_EQ(enabled("mail-delete-all"), deleteAll) << view->selectedTab();
    }

    // The gift's attachments are named under their pictures.
    view->allOpen(nullptr);
    auto* open = dynamic_cast<MenuItem*>(view->namedNode("mail-open-0").get());
    ASSERT_NE(open, nullptr);
    open->activate();
    for (const auto& [slot, words] :
         {std::pair{"attachment-name-0", "Gold"}, std::pair{"attachment-name-1", "Jewels"}}) {
        const NodePtr name = view->namedNode(slot);
        ASSERT_NE(name, nullptr) << slot;
        EXPECT_TRUE(shows(*name, words)) << slot;
    }
    view->onButtonMsgClose(nullptr);

    // A fight started from the reports hands them back: the next box shows them, once.
    pool->setMailShowUI(MAIL_SHOW_REPORTS);
    raise(GAME_EVENT_MESSAGE_UPDATA);
    EXPECT_EQ(view->selectedTab(), 2);
    EXPECT_EQ(pool->getMailShowUI(), MAIL_SHOW_NONE);
}

TEST_F(SocialScreensTest, AMailOfTheLongestTextsAndNoDateStaysWithinItsRowAndPanel)
{
    MailBoxData box;
    Mail mail;
    mail.m_index = 1;
    mail.m_type = Mail::SystemNotice;
    mail.m_status = 0;
    mail.m_date = 2147483647;
    mail.m_time = 2147483647;
    mail.m_title.set(std::string(63, 'W'));
    std::string text;
    while (text.size() < 255)
        text += "Mmmm ";
    text.resize(255);
    mail.m_content.set(text);
    box.m_mails.add(mail);
    pool->getMailData()->setServerData(&box);
    raise(GAME_EVENT_MESSAGE_SHOW);
    auto* view = shown<MessageUIView>(2);
    ASSERT_NE(view, nullptr);

    std::vector<const Label*> labels;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->isVisible())
            labels.push_back(label);
        for (const NodePtr& child : node.children())
            self(self, *child);
    };
    const auto holding = [&](std::string_view words) -> const Label* {
        labels.clear();
        gather(gather, *view);
        for (const Label* label : labels)
            if (label->string() == words)
                return label;
        return nullptr;
    };
    const auto drawnWidth = [](const Label& label) { return label.contentSize().width * label.scaleX(); };
    const float W = kit::windowSize().width;

    // The row: the title ends before the button; no date is made of a number that is none.
    const Label* rowTitle = holding(mail.m_title.view());
    ASSERT_NE(rowTitle, nullptr);
    EXPECT_LE(drawnWidth(*rowTitle), 0.42f * W + 0.5f);
    labels.clear();
    gather(gather, *view);
    for (const Label* label : labels)
        EXPECT_EQ(label->string().find("2147"), std::string::npos) << label->string();

    auto* open = dynamic_cast<MenuItem*>(view->namedNode("mail-open-0").get());
    ASSERT_NE(open, nullptr);
    open->activate();
    const Node* panel = holding(mail.m_content.view())->parent();
    ASSERT_NE(panel, nullptr);
    const Size room = panel->contentSize();
    const Label* title = nullptr;
    for (const Label* label : labels)
        if (label->string() == mail.m_title.view() && label->parent() == panel)
            title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_LE(drawnWidth(*title), 0.84f * room.width + 0.5f);
    const Label* content = holding(mail.m_content.view());
    EXPECT_LE(content->contentSize().height * content->scaleY(), 0.34f * room.height + 0.5f);
    for (const Label* label : labels)
        if (label->parent() == panel)
            EXPECT_LE(drawnWidth(*label), room.width) << label->string();
}

} // namespace
} // namespace zelt::testing

namespace zelt::testing {
namespace {

// The chat stands beside the main page: without giving way, it stayed shown beneath whatever its bar opened, and
// came back over the player's way whenever that screen went.
TEST_F(SocialScreensTest, TheChatGivesWayToWhereverItsNavigationBarLeadsAndHomeLeadsHome)
{
    for (const char* button : {"nav-home", "nav-team", "nav-campaign", "nav-adventure", "nav-store"}) {
        pool->setMainNavgShowUI(MAIN_NAVG_NONE); // as the main page leaves it
        raise(GAME_EVENT_CHATMESSAGE_SHOW);
        auto* chat = shown<ChatMessageUIView>(CHAT);
        ASSERT_NE(chat, nullptr);
        auto* item = dynamic_cast<MenuItem*>(chat->namedNode(button).get());
        ASSERT_NE(item, nullptr) << button;
        item->activate();
        events->Tick(0);
        EXPECT_FALSE(screen(CHAT)->IsShow()) << button;
        EXPECT_NE(pool->getMainNavgShowUI(), ChatMessageUI::NAVIGATION_ENTRY) << button;
        while (!registry->showList().empty())
            registry->showList().back()->Show(0);
    }

    // Closed by its own button, the chat gives the main page beneath its navigation value back, so that Home
    // there does nothing again.
    pool->setMainNavgShowUI(MAIN_NAVG_NONE);
    raise(GAME_EVENT_CHATMESSAGE_SHOW);
    shown<ChatMessageUIView>(CHAT)->onButtonClose(nullptr);
    events->Tick(0);
    EXPECT_FALSE(screen(CHAT)->IsShow());
    EXPECT_EQ(pool->getMainNavgShowUI(), MAIN_NAVG_NONE);
}

// The pause between lines was measured from a game clock of 0, so a player who opened the chat within three
// seconds of the game's start was told they talked too fast before they had said anything.
TEST_F(SocialScreensTest, AFirstChatLineIsNeverTooSoon)
{
    setLevel(30);
    raise(GAME_EVENT_CHATMESSAGE_SHOW);
    auto* chat = shown<ChatMessageUIView>(CHAT);
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->editBox(), nullptr);
    chat->editBox()->setText("Hello");
    chat->send();
    const auto& children = chat->children();
    EXPECT_TRUE(std::none_of(children.begin(), children.end(), [](const NodePtr& child) {
        return dynamic_cast<ModalDialogView*>(child.get()) != nullptr;
    }));
}

} // namespace
} // namespace zelt::testing

namespace zelt::testing {
namespace {

/// Whether a shown text of the node or below it is `text`.
bool showsText(const Node& node, const std::string& text)
{
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->isVisible() && label->string() == text)
        return true;
    return std::ranges::any_of(node.children(), [&](const NodePtr& child) { return showsText(*child, text); });
}

// A slow server's attributes can come after the VIP screen opened: it showed the standing of a player at VIP 0
// for good. It follows what arrives, and a refresh that brings the same standing leaves the cards alone.
TEST_F(SocialScreensTest, TheVipScreenFollowsTheStandingThatArrivesAfterItOpened)
{
    constexpr size_t VIP = 4;
    PlayerData* me = objects().getSelf()->playerData();
    me->SetVipLevel(0);
    me->SetVipExp(0);
    raise(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    auto* view = shown<VIPPrivilegeUIView>(VIP);
    ASSERT_NE(view, nullptr);
    screen(VIP)->UpData();
    EXPECT_TRUE(showsText(*view, "0/200"));
    const Node* cards = view->namedNode("vip-pages").get();

    raise(GAME_EVENT_MAINPAGE_UPDATA); // nothing new
    EXPECT_EQ(view->namedNode("vip-pages").get(), cards);

    me->SetVipLevel(1);
    me->SetVipExp(50);
    raise(GAME_EVENT_MAINPAGE_UPDATA);
    EXPECT_TRUE(showsText(*view, "50/400"));
    EXPECT_FALSE(showsText(*view, "0/200"));
    EXPECT_NE(view->namedNode("vip-pages").get(), cards);
}

TEST_F(SocialScreensTest, TheArenaQuestsAndVipScreensKeepTheirNavigationBarDimmedAndDeaf)
{
    const struct {
        size_t index;
        GAME_EVENT_ID show;
    } cases[] = {{4, GAME_EVENT_VIP_PRIVILEGE_SHOW}, {5, GAME_EVENT_RANKLIST_SHOW}, {6, GAME_EVENT_TASKINFO_SHOW}};
    for (const auto& c : cases) {
        raise(c.show);
        Node* view = screen(c.index)->GetWindow();
        ASSERT_NE(view, nullptr) << c.index;
        screen(c.index)->UpData();
        raise(GAME_EVENT_MAINPAGE_UPDATA); // a refresh leaves it so
        MainNavgView* bar = testing::firstOfKind<MainNavgView>(*view);
        ASSERT_NE(bar, nullptr) << c.index;
        // A bar that takes no touches ignores its buttons and is drawn dimmed (the bar's own test shows both).
        EXPECT_FALSE(bar->touchEnabled()) << c.index;
    }
}

} // namespace
} // namespace zelt::testing

namespace zelt::testing {
namespace {

std::string sizeName(Size size)
{
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

/// The mail at each of the window sizes the game is played at.
class MailAtSizes : public SocialScreensTest, public ::testing::WithParamInterface<Size> {
protected:
    MailAtSizes() : SocialScreensTest(GetParam()) {}
};

// The first row's title and buttons stood above the list's top edge, where the list cuts them off.
TEST_P(MailAtSizes, EveryRowStaysInsideTheList)
{
    for (const char* name : {"QV_mail_revenge_n.png", "QV_mail_revenge_d.png", "mail_item2.png"})
        addPicture(name, {200, 64});
    MailBoxData box;
    for (const int type : {Mail::SystemNotice, Mail::CombatReport}) {
        Mail mail;
        mail.m_index = type;
        mail.m_type = type;
        mail.m_status = 0;
        mail.m_extraKind = 1;
        mail.m_title.set("Welcome to Zelt");
        box.m_mails.add(mail);
    }
    pool->getMailData()->setServerData(&box);
    raise(GAME_EVENT_MESSAGE_SHOW);
    auto* view = shown<MessageUIView>(2);
    ASSERT_NE(view, nullptr);
    for (void (MessageUIView::*tab)(Node*) : {&MessageUIView::allOpen, &MessageUIView::reportTab}) {
        (view->*tab)(nullptr);
        ScrollList* list = view->scroll();
        ASSERT_NE(list, nullptr);
        const float top = list->contentHeight();
        int parts = 0;
        for (const Node* layer : {&list->content(), static_cast<Node*>(&list->menu())})
            for (const NodePtr& part : layer->children())
                if (part->isVisible() && part.get() != &list->menu()) {
                    ++parts;
                    EXPECT_LE(part->boundingBox().maxY(), top + 0.5f) << view->selectedTab() << " " << part->name();
                    EXPECT_GE(part->boundingBox().minY(), -0.5f) << view->selectedTab() << " " << part->name();
                }
        EXPECT_GT(parts, 5);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MailAtSizes, ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) { return sizeName(info.param); });

} // namespace
} // namespace zelt::testing
