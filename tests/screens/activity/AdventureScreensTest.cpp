/*
 * Drives the adventure screens of a headless game and checks what a player would see: tips, raised
 * events, button pictures, labels and positions. The fixture creates the player, then subscribes
 * two recorders that append tip texts and event ids to its own lists. A test sets the player's or
 * the data pool's state, opens a screen through its show event, calls the view's button handlers
 * directly and reads the result from the lists, the nodes or the models. Reading the lists also
 * delivers queued events and empties them, so consecutive cases don't see one another's output.
 * The layout tests run again at several window sizes through a parameterised fixture.
 */
#include "../HeadlessGame.h"
#include "screens/NodeSearch.h"

#include "base/Format.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/EscortDataClient.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/WoodsData.h"
#include "screens/activity/ActivityQiYuUI.h"
#include "screens/activity/ActivityQiYuZeiUI.h"
#include "screens/activity/AdventureTexts.h"
#include "screens/activity/ConvoyUI.h"
#include "screens/activity/WarTreeUI.h"
#include "ui/BlinkingBadge.h"
#include "ui/Kit.h"
#include "ui/ModalDialogView.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace zelt::testing {
namespace {

/// The published game with a player, and the texts of the tips and the events the adventure screens raise.
class AdventureScreensTest : public ::testing::Test {
protected:
    // The size is a parameter so that the size-dependent fixture below can pass its own; plain
    // tests run in a 640 by 960 window.
    explicit AdventureScreensTest(Size window = {640, 960}) : game(window) {}

    void SetUp() override
    {
        // The player object has to exist first, because player() dereferences getSelf() without a
        // check.
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1);
        EventSystem* events = EventSystem::GetSingleton();
        // The callbacks are static functions, so the list to fill travels as an integer holding
        // its address and is cast back on delivery. The cast in the callback must name the same
        // vector type as the one registered here.
        events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, record, reinterpret_cast<std::uintptr_t>(&tips));
        // These four ids alone are recorded. An empty event list in a test therefore means none of
        // these four was raised, not that nothing happened at all; a test that expects another
        // event has to add its id here.
        for (const GAME_EVENT_ID id : {GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, GAME_EVENT_RANKLIST_SHOW,
                                       GAME_EVENT_WARTREE_SHOW, GAME_EVENT_MODAL_DIALOG_SHOW})
            events->RegisterEventFunctionHandle(id, recordEvent, reinterpret_cast<std::uintptr_t>(&raised));
    }

    // A tip event without arguments is recorded as an empty text, so it still counts as a tip and
    // fails a check that expects none.
    static void record(const tGameEventData* event, std::uintptr_t user)
    {
        reinterpret_cast<std::vector<std::string>*>(user)->push_back(event->arguments.empty() ? ""
                                                                                              : event->arguments[0]);
    }
    static void recordEvent(const tGameEventData* event, std::uintptr_t user)
    {
        reinterpret_cast<std::vector<int>*>(user)->push_back(event->id());
    }

    PlayerData& player() { return *DataPool::GetSingleton()->getObjectManager()->getSelf()->playerData(); }

    // Raises the show event, runs one frame and looks the screen up by class name among those that
    // have a window. The cast is unchecked, so View must be the type that className's window
    // really has.
    template <class View>
    View& open(GAME_EVENT_ID show, const char* className)
    {
        game.raise(show);
        game.frames(1);
        for (const auto& screen : UISystem::GetSingleton()->screens())
            if (screen->GetClassName() == className && screen->GetWindow())
                return *static_cast<View*>(screen->GetWindow());
        ADD_FAILURE() << className << " is not shown";
        // ADD_FAILURE records the failure but lets the code go on, and there is no view to return
        // a reference to, so the exception ends the test here.
        throw std::runtime_error("no view");
    }

    /// Delivers what was queued, and takes what was recorded.
    std::pair<std::vector<std::string>, std::vector<int>> taken()
    {
        // Events may still be waiting in the queue after a handler returns; without this tick they
        // would be missed now and turn up in the next case.
        EventSystem::GetSingleton()->Tick(0);
        // Both lists are copied before they are cleared. Callers that read just one half of the
        // pair still discard the other half.
        auto result = std::pair{tips, raised};
        tips.clear();
        raised.clear();
        return result;
    }

    HeadlessGame game;
    std::vector<std::string> tips;
    std::vector<int> raised;
};

TEST_F(AdventureScreensTest, TheHubsButtonsOpenAtTheirLevelsAndTheThirdIsClosed)
{
    auto& hub = open<ActivityQiYuUIView>(GAME_EVENT_ACTIVITY_QIYU_SHOW, "ActivityQiYuUI");
    // The unlock table opens the bandits at 10, the arena at 16 and the war tree at 22.
    struct Case {
        // A null tip means no tip is expected and an event of -1 means no recorded event is
        // expected.
        int level, row;
        const char* tip;
        int event;
    };
    // The levels sit on both sides of each limit: 15 is refused and 16 opens the arena, 21 is
    // refused and 22 opens the war tree. Row 3 is refused even at 99, and row 6, which the hub
    // doesn't have, must do nothing.
    const Case cases[] = {
        {9, 1, "The dragon bandits wait for a higher level.", -1},
        {9, 2, "The bear clan waits for a higher level.", -1},
        {10, 1, nullptr, GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW},
        {10, 2, nullptr, GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW},
        {99, 3, "The escort opens from the level-up popup at level 99.", -1},
        {15, 4, "The arena opens at a higher level.", -1},
        {16, 4, nullptr, GAME_EVENT_RANKLIST_SHOW},
        {21, 5, "The war tree opens at a higher level.", -1},
        {22, 5, nullptr, GAME_EVENT_WARTREE_SHOW},
        {99, 6, nullptr, -1},
    };
    for (const Case& c : cases) {
        player().SetLevel(static_cast<int16_t>(c.level));
        // A bare node stands in for the tapped button: menuActivity has nothing but the user data
        // to tell the row by.
        auto button = Node::create();
        button->setUserData(c.row);
        hub.menuActivity(button.get());
        const auto [shownTips, events] = taken();
        EXPECT_EQ(shownTips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.row;
        EXPECT_EQ(events, c.event == -1 ? std::vector<int>{} : std::vector<int>{c.event}) << c.row;
        // Rows 1 and 2 raise the same event, so the active index is what tells the bandit screen
        // which of the two adventures was chosen.
        if (c.row == 2 && c.event != -1)
            EXPECT_EQ(DataPool::GetSingleton()->GetActiveIndex(), 2);
    }
    EXPECT_EQ(hub.rowCount(), 5u);
}

TEST_F(AdventureScreensTest, AButtonThatOnlySaysWhyLooksGreyAndStillAnswers)
{
    // At level 30 the bandits, the arena and the war tree are open; the escort's row never opens.
    player().SetLevel(30);
    // The level is set before the hub opens, so the pictures checked below come from its first
    // drawing.
    auto& hub = open<ActivityQiYuUIView>(GAME_EVENT_ACTIVITY_QIYU_SHOW, "ActivityQiYuUI");
    for (const int row : {1, 2, 4, 5})
        EXPECT_EQ(pictureOf(hub, "adventure-" + std::to_string(row)), Picture::ButtonNormal) << row;
    EXPECT_EQ(pictureOf(hub, "adventure-3"), Picture::ButtonGrey);
    // The hub's real button is passed here, which also checks that the row stored on it leads to
    // the escort's answer.
    hub.menuActivity(hub.namedNode("adventure-3").get());
    EXPECT_EQ(taken().first, std::vector<std::string>{"The escort opens from the level-up popup at level 99."});

    // The bandits' difficulties open at 10, 35 and 70: at 30 the last two only say so.
    auto& bandits = open<ActivityQiYuZeiUIView>(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, "ActivityQiYuZeiUI");
    EXPECT_EQ(pictureOf(bandits, "dare-1"), Picture::ButtonNormal);
    for (const char* dare : {"dare-2", "dare-3"})
        EXPECT_EQ(pictureOf(bandits, dare), Picture::ButtonGrey) << dare;
    bandits.dareButton(bandits.namedNode("dare-3").get());
    EXPECT_EQ(taken().first, std::vector<std::string>{"This difficulty opens at a higher level."});
    // Grown to 35 the second opens on the next refresh.
    player().SetLevel(35);
    // The level changed while the screen was open; this refresh has to recolour the existing
    // buttons. At 35 the second limit is just met, while the third still needs 70.
    bandits.onDataUpdate(true);
    EXPECT_EQ(pictureOf(bandits, "dare-2"), Picture::ButtonNormal);
    EXPECT_EQ(pictureOf(bandits, "dare-3"), Picture::ButtonGrey);
}

// A grey Enter that only says why kept its row's blinking badge: the escort's at every level, the war tree's below
// its level.
TEST_F(AdventureScreensTest, EachBadgeBlinksByItsOwnRowsCountersWhetherOrNotItsButtonOpens)
{
    // The counters stay fixed for the whole test, and the level alone varies. With an own tree of
    // level 5, a player at 4 sees no tree badge, while one at 9 does, although the tree's button
    // stays closed until 22.
    player().getEscortData()->setEscortNum(10);
    player().setLadderTimes(3);
    cMyWoodData tree;
    tree.m_level = 5;
    DataPool::GetSingleton()->GetWoodData()->GetSelfWoodData()->HandleData(&tree);
    auto& hub = open<ActivityQiYuUIView>(GAME_EVENT_ACTIVITY_QIYU_SHOW, "ActivityQiYuUI");
    struct Case {
        int level;
        bool escort, arena, warTree;
    };
    // The arena opens at 16 and the war tree at 22; the escort's row never opens. The escort's badge follows its
    // count alone, the arena's needs its level too, and the tree's shows once the player outgrew the own tree.
    for (const Case c : {Case{4, true, false, false}, Case{9, true, false, true}, Case{16, true, true, true},
                         Case{99, true, true, true}}) {
        player().SetLevel(static_cast<int16_t>(c.level));
        // The hub stays open through the loop, so the badges must be switched both by level and by
        // refresh, not just when the screen is built.
        hub.onDataUpdate(true);
        game.frames(1);
        const auto shown = [&hub](int row) {
            const auto badge =
                std::dynamic_pointer_cast<BlinkingBadge>(hub.namedNode("adventure-badge-" + std::to_string(row)));
            // A missing badge is reported by itself; otherwise it would read as hidden and satisfy
            // the cases that expect no badge.
            EXPECT_TRUE(badge) << row;
            return badge && badge->isShown();
        };
        EXPECT_EQ(shown(3), c.escort) << c.level;
        EXPECT_EQ(shown(4), c.arena) << c.level;
        EXPECT_EQ(shown(5), c.warTree) << c.level;
    }
}

TEST_F(AdventureScreensTest, ADareChecksTheLevelThenTheActionPointsAndFightsTheAdventuresStage)
{
    // Index 2 selects the bear clan, so the tags 1 to 3 lead to stages 300004 to 300006.
    DataPool::GetSingleton()->SetActiveIndex(2);
    auto& bandits = open<ActivityQiYuZeiUIView>(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, "ActivityQiYuZeiUI");
    CopySceneManager& map = *DataPool::GetSingleton()->getCopySceneManager();
    struct Case {
        int level, actionPoints, tag;
        const char* tip;
        int fought; // the stage made current, 0 for none
    };
    // The bear clan's stages are 300004 to 300006, costing 8, 10 and 12 action points.
    const Case cases[] = {
        {9, 99, 1, "This difficulty opens at a higher level.", 0},
        {10, 7, 1, "Not enough action points.", 0},
        {10, 8, 1, nullptr, 300004},
        {69, 99, 3, "This difficulty opens at a higher level.", 0},
        {70, 12, 3, nullptr, 300006},
    };
    for (const Case& c : cases) {
        // Without this reset a refused dare would still find the stage of an earlier successful
        // one and not read as 0.
        map.setCurScene(nullptr);
        player().SetLevel(static_cast<int16_t>(c.level));
        player().SetActionPoint(c.actionPoints);
        auto button = Node::create();
        // The difficulty is read from the node's tag, unlike the hub's row, which is read from its
        // user data.
        button->setTag(c.tag);
        bandits.dareButton(button.get());
        // Level 10 with 7 points is one short of the 8 needed and is refused; with exactly 8 it
        // fights. At 69 the 99 points don't help, because the level is checked first.
        EXPECT_EQ(taken().first, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.level;
        EXPECT_EQ(map.getCurScene() ? map.getCurScene()->getID() : 0, c.fought) << c.level;
    }
    EXPECT_EQ(DataPool::GetSingleton()->m_battleFrom, BATTLE_FROM_BANDIT);
}

TEST_F(AdventureScreensTest, TheActionPointPurchaseIsOfferedAtTheNextPurchasesPrice)
{
    auto& bandits = open<ActivityQiYuZeiUIView>(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, "ActivityQiYuZeiUI");
    player().SetLevel(30);
    player().SetGem(9);
    bandits.buyButton(); // the first costs 10
    EXPECT_EQ(taken().first, std::vector<std::string>{"Not enough jewels."});
    // Exactly the price is enough: 9 jewels gave the tip, 10 bring up the dialog that asks before
    // buying.
    player().SetGem(10);
    bandits.buyButton();
    EXPECT_EQ(taken().second, std::vector<int>{GAME_EVENT_MODAL_DIALOG_SHOW});
}

/// Whether a bitmap-font label below `node` reads `text`.
bool reads(const Node& node, const std::string& text)
{
    // The whole text must match, so a figure that is merely part of a longer label doesn't count.
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node); label && label->string() == text)
        return true;
    // Null children are skipped. Visibility is not considered, so a hidden label with the text is
    // also a match.
    return std::ranges::any_of(node.children(), [&](const NodePtr& child) { return child && reads(*child, text); });
}

TEST_F(AdventureScreensTest, EachAdventureScreensHeaderShowsTheNewFiguresAsSoonAsTheyCome)
{
    const struct {
        GAME_EVENT_ID show;
        const char* className;
    } screens[] = {{GAME_EVENT_ACTIVITY_QIYU_SHOW, "ActivityQiYuUI"},
                   {GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW, "ActivityQiYuZeiUI"},
                   {GAME_EVENT_WARTREE_SHOW, "WarTreeUI"},
                   {GAME_EVENT_CONVOY_SHOW, "ConvoyUI"}};
    uint32_t gems = 4321;
    player().SetLevel(12); // the header shows figures only once the player's data has come
    for (const auto& screen : screens) {
        // Earlier screens are hidden first, so that a single adventure screen is open for each
        // check.
        game.hideAll();
        auto& view = open<BaseView>(screen.show, screen.className);
        // The count changes after the screen has opened and differs per screen, 4322 for the first
        // and 4325 for the last, so neither the first drawing nor a previous screen's figure can
        // satisfy the check.
        player().SetGem(++gems);
        game.raise(GAME_EVENT_MAINPAGE_UPDATA); // as every change of the player's values does
        // No frame is run between the event and this check: the header has to take the new figure
        // on the event itself.
        EXPECT_TRUE(reads(view, std::to_string(gems))) << screen.className;
    }
}

TEST_F(AdventureScreensTest, TheRobButtonRefusesALowTreeBeforeARestingOne)
{
    WoodsData& woods = *DataPool::GetSingleton()->GetWoodData();
    auto& tree = open<WarTreeUIView>(GAME_EVENT_WARTREE_SHOW, "WarTreeUI");
    struct Case {
        int level, cooldownMs;
        const char* tip;
    };
    // In the first case both refusals apply, and the tree's level must win. In the last, one
    // millisecond of remaining cooldown no longer holds the player back.
    const Case cases[] = {
        {2, 5000, "Your war tree must reach level 3 first."},
        {3, 5000, "You must rest before robbing again."},
        {3, 1, nullptr},
    };
    for (const Case& c : cases) {
        // The page is put back for each case, so that a robbery let through shows as a change to
        // the rob page and a refusal as no change.
        DataPool::GetSingleton()->setTreeShowUI(static_cast<mTreeShowUIType>(WarTreeUIView::TREE_PAGE));
        cMyWoodData record;
        record.m_level = c.level;
        woods.GetSelfWoodData()->HandleData(&record);
        woods.GetSelfWoodData()->SetRobCD(c.cooldownMs);
        tree.onButtonGoToLD();
        EXPECT_EQ(taken().first, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.level;
        EXPECT_EQ(DataPool::GetSingleton()->getTreeShowUI(),
                  c.tip ? WarTreeUIView::TREE_PAGE : WarTreeUIView::ROB_PAGE);
    }
}

TEST_F(AdventureScreensTest, GrowingATreeOfTheLargestLevelAsksWithoutOverflowing)
{
    WoodsData& woods = *DataPool::GetSingleton()->GetWoodData();
    auto& tree = open<WarTreeUIView>(GAME_EVENT_WARTREE_SHOW, "WarTreeUI");
    cMyWoodData record;
    // At 2147483647 a next level computed as level plus one in 32 signed bits would overflow,
    // which is undefined behaviour in C++.
    record.m_level = std::numeric_limits<int32_t>::max();
    woods.GetSelfWoodData()->HandleData(&record);
    player().SetLevel(30);
    tree.onButtonUpTree();
    EXPECT_TRUE(taken().first.empty());
    // The absence of a tip alone would also fit a handler that did nothing, so the question itself
    // must be present.
    EXPECT_NE(tree.childByTag(WarTreeUIView::GROW_DIALOG), nullptr);
}

// Opened before the escort's data came, Set out looked ready and swallowed the tap: it did nothing, and the player
// saw no convoy leave.
TEST_F(AdventureScreensTest, SetOutStaysGreyUntilTheEscortsDataHasCome)
{
    auto& convoy = open<ConvoyUIView>(GAME_EVENT_CONVOY_SHOW, "ConvoyUI");
    // The same button object is checked before and after the refresh, so onDataUpdate has to
    // enable it in place and not replace it.
    auto* start = dynamic_cast<MenuItem*>(convoy.namedNode("start-escort").get());
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isEnabled());
    EscortDataClient& record = *player().getEscortData();
    // Both values are needed for the ready state set up here: no convoy under way, and escorts
    // left to send.
    record.setConvoyUIViewStatus(EscortDataClient::CONVOY_IDLE);
    record.setEscortNum(ConvoyUIView::ESCORTS_PER_REFILL);
    convoy.onDataUpdate(true);
    EXPECT_TRUE(start->isEnabled());
}

// Just after a claim the last convoy's "arrived" stood over the escorts left until the timer's next second.
TEST_F(AdventureScreensTest, TheEscortsLeftTakeThePlaceOfTheLastConvoysWord)
{
    auto& convoy = open<ConvoyUIView>(GAME_EVENT_CONVOY_SHOW, "ConvoyUI");
    // Collects the texts on view afresh at each call. The inner lambda receives itself as an
    // argument, since a lambda can't otherwise name itself to recurse.
    const auto shownTexts = [&convoy] {
        std::vector<std::string> texts;
        const auto walk = [&texts](const auto& self, const Node& node) -> void {
            // Returning here drops the whole subtree, because children of a hidden node are not
            // drawn even when they are marked visible themselves.
            if (!node.isVisible())
                return;
            if (const auto* label = dynamic_cast<const Label*>(&node))
                texts.push_back(label->string());
            for (const NodePtr& child : node.children())
                self(self, *child);
        };
        walk(walk, convoy);
        return texts;
    };
    // The expected words come from the screen's own text entry, so rewording it doesn't break the
    // test.
    const std::string arrived = formatText(kit::text(adventure::EscortArrived), std::string());
    const auto showsArrived = [&] { return std::ranges::count(shownTexts(), arrived) > 0; };
    EscortDataClient& record = *player().getEscortData();
    record.setEscortNum(ConvoyUIView::ESCORTS_PER_REFILL);
    record.setConvoyUIViewStatus(EscortDataClient::CONVOY_OVER);
    convoy.onDataUpdate(true);
    convoy.onTimerUpdate();
    // Proves that the word really was on view; without this, the later check for its absence could
    // pass for the wrong reason.
    ASSERT_TRUE(showsArrived());

    record.setConvoyUIViewStatus(EscortDataClient::CONVOY_IDLE);
    record.setEscortNum(ConvoyUIView::ESCORTS_PER_REFILL - 1);
    // The timer is deliberately not run this time: the data refresh alone must replace the word.
    // With one of ten escorts used, the count reads 9/10, and it must appear once.
    convoy.onDataUpdate(true);
    EXPECT_FALSE(showsArrived());
    EXPECT_EQ(std::ranges::count(shownTexts(), "9/10"), 1);
}

// The escort's and the plunder's tabs looked the same whichever page was open.
TEST_F(AdventureScreensTest, TheOpenPagesTabIsGoldAndTheOtherNightBlue)
{
    // The page is kept in the data pool, so it is set before the screen opens and decides which
    // tab starts as the open one.
    DataPool::GetSingleton()->setConvoyPlunder(static_cast<ConvoyPlunderType>(ConvoyUIView::ESCORT_PAGE));
    auto& convoy = open<ConvoyUIView>(GAME_EVENT_CONVOY_SHOW, "ConvoyUI");
    // Both pictures are compared together, so a state with two open tabs or none fails as well.
    const auto tabs = [&convoy] {
        return std::pair{pictureOf(convoy, "escort-page"), pictureOf(convoy, "plunder-page")};
    };
    const std::string open = "QV_convoy_tab_open.png";
    const std::string other = "QV_convoy_tab.png";
    EXPECT_EQ(tabs(), std::pair(open, other));
    convoy.onLootBtnClick();
    EXPECT_EQ(tabs(), std::pair(other, open));
    convoy.onDataUpdate(true);
    EXPECT_EQ(tabs(), std::pair(other, open)) << "a redraw keeps the page";
    convoy.onConvoyBtnClick();
    EXPECT_EQ(tabs(), std::pair(open, other));
    // The back button shares the plain tab picture but is no page, so it must not turn gold.
    EXPECT_EQ(pictureOf(convoy, "back"), other);
}

/// The adventure screens at each window size.
class AdventureScreensAtSize : public AdventureScreensTest, public ::testing::WithParamInterface<Size> {
protected:
    // GetParam is static in GoogleTest and already set when the fixture is constructed, so it can
    // be used while the base class is still being initialised.
    AdventureScreensAtSize() : AdventureScreensTest(GetParam()) {}
};

/// How far up the window a node reaches, from its bottom to its top.
std::pair<float, float> heightsOf(const Node& node)
{
    // The node's lower and upper edges are converted to window coordinates and then sorted, so a
    // vertically flipped node still gives the lower value first.
    const float a = node.convertToWorldSpace({0, 0}).y;
    const float b = node.convertToWorldSpace({0, node.contentSize().height}).y;
    return {std::min(a, b), std::max(a, b)};
}

// The wood shop's count of the player's wood ran over the page buttons above it.
TEST_P(AdventureScreensAtSize, TheWoodShopsHeaderStandsBetweenThePageButtonsAndTheList)
{
    auto& tree = open<WarTreeUIView>(GAME_EVENT_WARTREE_SHOW, "WarTreeUI");
    // The screen is switched to the wood shop first, as its header and list are what is measured.
    tree.onButtonStore();
    const NodePtr bar = tree.namedNode("wood-bar");
    ASSERT_TRUE(bar && tree.list());
    const auto [barBottom, barTop] = heightsOf(*bar);
    // Heights grow upwards: the list's top must lie below the bar's bottom, and below, the bar's
    // top under each button's bottom. Touching edges fail too.
    EXPECT_LT(heightsOf(*tree.list()).second, barBottom);
    for (const char* tab : {"tree-page", "shop-page"}) {
        const NodePtr button = tree.namedNode(tab);
        ASSERT_TRUE(button) << tab;
        EXPECT_LT(barTop, heightsOf(*button).first) << tab;
    }
}

/// The shown label under `node` that reads `text`, or null.
const Label* labelReading(const Node& node, const std::string& text)
{
    // Searches depth first and returns the first match. The starting node itself is not tested,
    // only what lies below it.
    for (const NodePtr& child : node.children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->string() == text)
            return label;
        if (const Label* found = labelReading(*child, text))
            return found;
    }
    return nullptr;
}

// The escort row's answer rose over the hub's title, "Adventures". A tip shown over a dialog still stands above it.
TEST_P(AdventureScreensAtSize, TheHubsAnswerRisesClearOfItsTitle)
{
    auto& hub = open<ActivityQiYuUIView>(GAME_EVENT_ACTIVITY_QIYU_SHOW, "ActivityQiYuUI");
    // The title's box is measured once and compared with on all later frames, so the screen gets
    // sixty frames to settle beforehand.
    game.frames(60);
    const NodePtr title = hub.namedNode("adventure-title");
    ASSERT_TRUE(title);
    const Rect titleBox = windowBox(*title);
    const std::string answer = kit::text(adventure::EscortFromLevelUp);
    hub.menuActivity(hub.namedNode("adventure-3").get());
    // Frames without the tip are skipped, so this count keeps the test from passing when the tip
    // never appears.
    int framesShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.frames(1);
        // The label is looked up again on each frame, as the tip may have been removed since; a
        // kept pointer could outlive it.
        const Label* words = labelReading(*game.director->runningScene(), answer);
        if (!words || !words->parent())
            continue;
        ++framesShown;
        // The label's parent is measured, since the tip's background reaches further than its
        // words.
        const Rect pill = windowBox(*words->parent());
        EXPECT_FALSE(pill.intersects(titleBox))
            << "frame " << frame << ": the tip reaches " << pill.maxY() << ", the title starts at " << titleBox.minY();
        // One overlap is enough; going on would repeat the message for up to 120 frames.
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(framesShown, 10) << "the answer was shown";

    // Over a dialog's question the tip stands above the dialog.
    hub.addChild(ModalDialogView::createDialog("Grow the tree?", nullptr, DIALOG_CONFIRM_BACK, false));
    game.frames(1);
    const Rect question = windowBox(*labelReading(hub, "Grow the tree?"));
    kit::showTip("Not enough wood.");
    // The tip rises as it is shown, so its place is compared after forty frames and not at its
    // start.
    game.frames(40);
    const Label* tip = labelReading(*game.director->runningScene(), "Not enough wood.");
    ASSERT_TRUE(tip && tip->parent());
    EXPECT_GT(windowBox(*tip->parent()).minY(), question.maxY());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AdventureScreensAtSize,
                         ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}), [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names. The casts drop the fraction that to_string would write for a
                             // float, giving 640x960 and not a name with dots.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
} // namespace zelt::testing
