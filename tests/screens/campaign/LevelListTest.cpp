#include "screens/NodeSearch.h"
#include "screens/campaign/CampaignStage.h"

#include "engine/MenuItem.h"
#include "screens/campaign/LevelListUI.h"
#include "screens/home/HomeScreens.h"
#include "ui/ModalDialogView.h"

namespace zelt::testing {
namespace {

void recordTip(const tGameEventData* event, std::uintptr_t user)
{
    auto* tips = reinterpret_cast<std::vector<std::string>*>(user);
    tips->push_back(event->arguments.empty() ? "" : event->arguments[0]);
}

class LevelListTest : public CampaignStage {
protected:
    explicit LevelListTest(Size frame = {640, 960}) : CampaignStage(frame) {}

    ScreenList screens() override { return {levelListScreen()}; }

    void SetUp() override
    {
        registerBars();
        CampaignStage::SetUp();
        for (const char* layout : {"MainStatus.layout", "MainNavg.layout"})
            folder.write(layout, read(std::string(ZELT_CONTENT_SOURCE) + "/layouts/" + layout));
        events->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, recordTip, reinterpret_cast<std::uintptr_t>(&tips));
        player().SetActionPoint(30);
        player().SetGold(100);
    }

    /// Chapter 1 open up to stage `lastOpen`, every stage with `stars`, and the list shown on it.
    LevelListUIView& showChapter(int lastOpen, int stars = 3)
    {
        std::map<int, std::pair<int, int>> states;
        for (int id = 101; id <= lastOpen; ++id)
            states[id] = {id == lastOpen ? CopyScene::STATUS_OPEN : CopyScene::STATUS_PASSED, stars};
        progress(1, states);
        map().setCurSceneGroup(map().getCopySceneGroupById(1));
        map().getCopySceneGroupById(1)->setAsked(true);
        return show();
    }

    LevelListUIView& show()
    {
        raise(GAME_EVENT_LEVELLIST_SHOW);
        LevelListUIView* view = static_cast<LevelListUI*>(screen(0))->view();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    void refresh() { raise(GAME_EVENT_LEVELLIST_UPDATA); }
    LevelListUIView& view() { return *static_cast<LevelListUI*>(screen(0))->view(); }

    static CopyScene* stageOf(const MenuItem& item) { return std::any_cast<CopyScene*>(item.userData()); }

    /// The dialogs over the list, by tag.
    std::vector<int> dialogs()
    {
        std::vector<int> tags;
        for (const NodePtr& child : view().children())
            if (dynamic_cast<ModalDialogView*>(child.get()) && child->isRunning())
                tags.push_back(child->tag());
        return tags;
    }
    ModalDialogView* dialog(int tag)
    {
        for (const NodePtr& child : view().children())
            if (auto* found = dynamic_cast<ModalDialogView*>(child.get()); found && found->tag() == tag)
                return found;
        return nullptr;
    }

    float rowHeight() const { return 0.134f * director->visibleSize().height; }

    std::vector<std::string> tips;
};

TEST_F(LevelListTest, TheChapterStripLeavesOutTheLastRowAndTheTrialsAndMarksAChapterOfAllFiveStars)
{
    for (const int stars : {4, 5}) {
        SCOPED_TRACE(stars);
        LevelListUIView& list = showChapter(108, stars);
        // First, Second, (Trials), Third: the table's last row, Fourth, gets none.
        ASSERT_EQ(list.chapterButtons().size(), 3u);
        EXPECT_EQ(list.allStarsMark(0)->isVisible(), stars == 5);
        EXPECT_TRUE(list.chapterButtons()[0]->isEnabled());
        EXPECT_FALSE(list.chapterButtons()[2]->isEnabled()); // Third is not open
    }
}

TEST_F(LevelListTest, TheOpenStagesComeNewestFirstAndAnOpenPanelTakesRoom)
{
    LevelListUIView& list = showChapter(105);
    std::vector<int> ids;
    for (const auto& row : list.stageRows())
        ids.push_back(stageOf(*row)->getID());
    EXPECT_EQ(ids, (std::vector<int>{105, 104, 103, 102, 101}));

    showChapter(108);
    map().setCurScene(nullptr);
    refresh();
    // The rows stand a row apart from the top down; the chapter's description stands above the list, apart from it.
    const auto belowTheTop = [this](size_t row) {
        const MenuItem& item = *view().stageRows()[row];
        return view().stageContent()->contentSize().height - item.position().y - item.parent()->position().y;
    };
    EXPECT_NEAR(belowTheTop(2) - belowTheTop(1), rowHeight(), 0.01);
    const float thirdRow = belowTheTop(2);
    const float closedHeight = view().stageContent()->contentSize().height;
    view().listCallBack(view().stageRows()[1].get());
    refresh();
    EXPECT_EQ(view().openStage()->getID(), 107);
    // The rows below the open one move down by 2.35 rows, and the list grows by as much.
    EXPECT_NEAR(belowTheTop(2), thirdRow + 2.35f * rowHeight(), 0.01);
    EXPECT_NEAR(view().stageContent()->contentSize().height, closedHeight + 2.35f * rowHeight(), 0.01);
    ASSERT_NE(view().sweepButton(), nullptr);
    EXPECT_EQ(view().sweepButton()->tag(), 3);

    // Tapping the open row closes it; a tap that ends a drag does nothing.
    view().listCallBack(view().stageRows()[1].get());
    refresh();
    EXPECT_EQ(view().openStage(), nullptr);
    view().stageScroll()->m_bMoved = true;
    view().listCallBack(view().stageRows()[1].get());
    refresh();
    EXPECT_EQ(view().openStage(), nullptr);
}

TEST_F(LevelListTest, WithoutAnOpenPanelTheOldestStageShortOfFiveStarsComesToTheTopAsFarAsTheListGoes)
{
    // Rows 108 (newest) to 101. Stage 107 is the second row: two rows up. Stage 101, the last row, would take the
    // list's end past the bottom of the view, which stops at it instead.
    for (const int shortOfStars : {107, 101}) {
        SCOPED_TRACE(shortOfStars);
        std::map<int, std::pair<int, int>> states;
        for (int id = 101; id <= 108; ++id)
            states[id] = {id == 108 ? CopyScene::STATUS_OPEN : CopyScene::STATUS_PASSED, 5};
        states[shortOfStars].second = 3;
        states[108].second = 0;
        progress(1, states);
        map().setCurSceneGroup(map().getCopySceneGroupById(1));
        map().setCurScene(nullptr);
        const ScrollView& scroll = *show().stageScroll();
        const float expected = shortOfStars == 107 ? scroll.minContainerOffset().y + 2 * rowHeight() : 0.0f;
        EXPECT_NEAR(scroll.contentOffset().y, expected, 0.01);
    }
}

/// The lowest edge on the window of what `node` holds and shows.
float lowestShown(const Node& node)
{
    float lowest = INFINITY;
    for (const NodePtr& child : node.children())
        if (child->isVisible()) {
            if (!child->contentSize().empty())
                lowest = std::min(lowest, windowBox(*child).minY());
            lowest = std::min(lowest, lowestShown(*child));
        }
    return lowest;
}

TEST_F(LevelListTest, DraggedPastItsLastStageTheListSpringsBackToEndAtIt)
{
    // No panel, a panel on a middle row, a panel on the oldest row, and the stage last chosen in another chapter: a
    // finger that drags the list up past its end lets go, and the list comes to rest with the lowest thing it holds
    // at its bottom edge, no empty room below.
    for (const int open : {0, 105, 101, 201}) {
        SCOPED_TRACE(open);
        showChapter(108);
        map().setCurScene(open ? map().findCopySceneByID(open) : nullptr);
        refresh();
        ScrollView& scroll = *view().stageScroll();
        frames(20); // the list slides in
        const Rect window = scroll.viewRect();
        const Vec2 from = window.center();
        const float H = director->visibleSize().height;
        TouchDispatcher::shared().began(0, from);
        for (int k = 1; k <= 10; ++k) {
            TouchDispatcher::shared().moved(0, from + Vec2{0, 0.06f * H * static_cast<float>(k)});
            frames(1);
        }
        TouchDispatcher::shared().ended(0, from + Vec2{0, 0.6f * H});
        frames(60);
        EXPECT_FALSE(scroll.isScrolling());
        EXPECT_NEAR(lowestShown(*scroll.container()), window.minY(), 0.02f * H);
    }
}

TEST_F(LevelListTest, AChapterButtonChangesChapterOnlyWhenOpenAndNotShown)
{
    showChapter(108);
    progress(2, {{201, {1, 0}}});
    map().getCopySceneGroupById(2)->setAsked(true);
    refresh();
    LevelListUIView& list = view();
    list.titleCallBack(list.chapterButtons()[0].get()); // the current one
    events->Tick(0);
    EXPECT_EQ(map().getCurSceneGroup()->getGroupID(), 1);
    list.titleCallBack(list.chapterButtons()[2].get()); // Third: closed
    events->Tick(0);
    EXPECT_EQ(map().getCurSceneGroup()->getGroupID(), 1);
    list.titleCallBack(list.chapterButtons()[1].get());
    events->Tick(0);
    EXPECT_EQ(map().getCurSceneGroup()->getGroupID(), 2);
    ASSERT_EQ(view().stageRows().size(), 1u);
    EXPECT_EQ(stageOf(*view().stageRows()[0])->getID(), 201);

    // Only the chapter shown wears the chosen tab; the other open one and the closed one do not.
    const auto picture = [](const MenuItem& button) {
        const auto* image = dynamic_cast<const MenuItemImage&>(button).normalImage();
        const auto* sprite = dynamic_cast<const Sprite*>(image);
        return sprite && sprite->texture() ? sprite->texture()->name() : std::string();
    };
    const auto& buttons = view().chapterButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(picture(*buttons[1]), "QV_ComTab_s.png");
    EXPECT_EQ(picture(*buttons[0]), "QV_ComTab_n.png");
    EXPECT_EQ(picture(*buttons[2]), "QV_ComTwoBtn_Gray.png");
}

void collectNamed(const Node& node, const std::string& prefix, std::vector<const Node*>& found)
{
    for (const auto& child : node.children()) {
        if (child->name().starts_with(prefix))
            found.push_back(child.get());
        collectNamed(*child, prefix, found);
    }
}

TEST_F(LevelListTest, AStagesNameAndStarsStandClearOfItsPictureAndItsFightButton)
{
    // The pictures at their published sizes.
    for (const auto& [name, size] :
         {std::pair{"row.png", Size{560, 120}}, std::pair{"QV_wupinkuang.png", Size{112, 112}},
          std::pair{"QV_ComName_BG.png", Size{260, 44}}, std::pair{"QV_star.png", Size{36, 36}},
          std::pair{"QV_star_null.png", Size{36, 36}}, std::pair{"QV_ComTwoBtn_Nor.png", Size{200, 76}}})
        keep(name, size);
    LevelListUIView& list = showChapter(103, 3);
    ASSERT_EQ(list.fightButtons().size(), 3u);
    for (const auto& fight : list.fightButtons()) {
        const int id = stageOf(*fight)->getID();
        std::vector<const Node*> words, frames, stars;
        collectNamed(list, "stage-name-" + std::to_string(id), words);
        collectNamed(list, "stage-frame-" + std::to_string(id), frames);
        ASSERT_EQ(words.size(), 1u);
        ASSERT_EQ(frames.size(), 1u);
        const Rect button = testing::windowBox(*fight);
        const Rect picture = testing::windowBox(*frames[0]);
        EXPECT_FALSE(testing::windowBox(*words[0]).intersects(button)) << id;
        EXPECT_FALSE(testing::windowBox(*words[0]).intersects(picture)) << id;
        // The stars stand in the same row as the name's plate: those of this row are the ones at its height.
        collectNamed(list, "stage-star", stars);
        int inRow = 0;
        for (const Node* star : stars) {
            const Rect box = testing::windowBox(*star);
            if (box.maxY() < picture.minY() || box.minY() > picture.maxY())
                continue;
            ++inRow;
            EXPECT_FALSE(box.intersects(picture)) << id;
            EXPECT_FALSE(box.intersects(button)) << id;
        }
        EXPECT_EQ(inRow, 5) << id;
    }
}

TEST_F(LevelListTest, AFightIsGatedByTheDailyLimitThenTheActionPoints)
{
    struct Case {
        int actionPoints, used;
        std::vector<int> dialogs;
        int pointsAfter;
        bool selected;
    };
    const Case cases[] = {
        {6, 0, {}, 0, true},
        {5, 0, {LevelListUIView::ACTION_POINTS_DIALOG}, -1, false},
        // The daily limit is asked first, whatever the action points.
        {0, 10, {LevelListUIView::REFRESH_DIALOG}, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actionPoints * 100 + c.used);
        LevelListUIView& list = showChapter(108);
        map().setCurScene(nullptr);
        pool->SetCurPointNum(99);
        player().SetActionPoint(c.actionPoints);
        stage(108).setServerState(CopyScene::STATUS_OPEN, 0, static_cast<uint8_t>(c.used));
        list.rushCallBack(list.fightButtons()[0].get());
        EXPECT_EQ(dialogs(), c.dialogs);
        EXPECT_EQ(pool->GetCurPointNum(), c.pointsAfter);
        EXPECT_EQ(map().getCurScene() == &stage(108), c.selected);
        raise(GAME_EVENT_LEVELLIST_SHOW); // a fresh list for the next case
    }
}

TEST_F(LevelListTest, ARefreshIsPaidInGoldAndFoughtWithoutAskingForActionPoints)
{
    for (const unsigned gold : {10u, 9u}) {
        SCOPED_TRACE(gold);
        LevelListUIView& list = showChapter(108);
        map().setCurScene(nullptr);
        player().SetActionPoint(0);
        player().SetGold(gold);
        stage(108).setServerState(CopyScene::STATUS_OPEN, 0, 10);
        list.rushCallBack(list.fightButtons()[0].get());
        list.dialogDidClick(0, dialog(LevelListUIView::REFRESH_DIALOG));
        frames(1);
        if (gold == 10) {
            EXPECT_EQ(dialogs(), std::vector<int>{});
            EXPECT_EQ(map().getCurScene(), &stage(108));
        } else {
            EXPECT_EQ(dialogs(), std::vector<int>{LevelListUIView::GOLD_DIALOG});
            EXPECT_EQ(map().getCurScene(), nullptr);
        }
        raise(GAME_EVENT_LEVELLIST_SHOW);
    }
}

TEST_F(LevelListTest, ASweepNeedsFiveStarsAndAVipAndWaitsForItsAnswerOrARefusal)
{
    for (const auto& [stars, vip, tip] : {std::tuple{5, 0, "VIP to sweep"}, std::tuple{4, 1, "Five stars to sweep"}}) {
        LevelListUIView& list = showChapter(108, stars);
        player().SetVipLevel(static_cast<int16_t>(vip));
        tips.clear();
        list.onButtonWipeOut(list.sweepButton());
        events->Tick(0);
        EXPECT_EQ(tips, std::vector<std::string>{tip});
        EXPECT_FALSE(list.sweepPending());
    }

    LevelListUIView& list = showChapter(108, 5);
    player().SetVipLevel(1);
    list.onButtonWipeOut(list.sweepButton());
    EXPECT_TRUE(list.sweepPending());
    tips.clear();
    list.onButtonWipeOut(list.sweepButton());
    events->Tick(0);
    EXPECT_TRUE(tips.empty());
    // The server says no: the buttons take taps again.
    raise(GAME_EVENT_TIP_UPDATA, {"No"});
    EXPECT_FALSE(view().sweepPending());

    // A sweep's answer lists its first five items.
    view().onButtonWipeOut(view().sweepButton());
    CopyScene& swept = stage(108);
    swept.SetAwardHumanExp(12);
    swept.SetAwardGold(34);
    swept.SetCount(7);
    for (int i = 0; i < 7; ++i)
        swept.AddAwardItem(i, i % 2 ? GEM : POTION, i + 1);
    swept.setWipeOut(1);
    map().setAwardScene(&swept);
    raise(GAME_EVENT_LEVELLIST_TIPS);
    EXPECT_FALSE(view().sweepPending());
    ModalDialogView* summary = dialog(-1);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->text(),
              "Sweep results\nExperience 12, gold 34\nPotion1\nEmerald2\nPotion3\nEmerald4\nPotion5\n");
}

/// The list at each window size the game supports.
class LevelListLook : public LevelListTest, public ::testing::WithParamInterface<Size> {
protected:
    LevelListLook() : LevelListTest(GetParam()) {}
};

/// The shown node of that name under `root`, or null.
const Node* shownNamed(const Node& root, std::string_view name)
{
    if (!root.isVisible())
        return nullptr;
    if (root.name() == name)
        return &root;
    for (const NodePtr& child : root.children())
        if (const Node* found = shownNamed(*child, name))
            return found;
    return nullptr;
}

TEST_P(LevelListLook, TheSweepsPriceStandsWithItsGoldBesideItOnThePanel)
{
    showChapter(108, 5);
    player().SetVipLevel(1);
    player().setfreeWipeOutTimes(0);
    map().setCurScene(&stage(105));
    refresh();
    frames(20); // the list slides in
    const Node* caption = shownNamed(*view().stageContent(), "sweep-cost");
    const Node* gold = shownNamed(*view().stageContent(), "sweep-cost-gold");
    ASSERT_TRUE(caption && gold);
    EXPECT_EQ(static_cast<const Label*>(caption)->string(), "Costs 1");
    const Rect words = windowBox(*caption), coin = windowBox(*gold), list = view().stageScroll()->viewRect();
    const float W = director->visibleSize().width;
    // On the list, on the caption's line, just right of its words.
    EXPECT_GE(coin.minX(), list.minX());
    EXPECT_LE(coin.maxX(), list.maxX());
    EXPECT_GE(coin.minX(), words.maxX());
    EXPECT_LE(coin.minX() - words.maxX(), 0.03f * W);
    EXPECT_NEAR(coin.center().y, words.center().y, 1);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LevelListLook,
                         ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}), [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
} // namespace zelt::testing
