// The activity centre, the store, the recharge and the achievement screens over the published game, with the model
// filled as the server's answers fill it: every page at each window size, and what each page reckons.
#include "../HeadlessGame.h"
#include "screens/NodeSearch.h"

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/TableView.h"
#include "model/AchievementData.h"
#include "model/DataPool.h"
#include "model/GetGoods.h"
#include "model/HuoDongData.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "protocol/packets/Activity.h"
#include "screens/activity/AchievementNewUI.h"
#include "screens/activity/ActivityKit.h"
#include "screens/activity/CollectionToActivitiesUI.h"
#include "screens/activity/SecretStoreUI.h"
#include "screens/activity/rechargeUI.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/GuidelinesLayer.h"
#include "ui/Screen.h"

#include "engine/Sprite.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

namespace zelt {
namespace {

// The recharge screen finds this record by its id and not by its rank in the sorted list.
constexpr int FIRST_RECHARGE = 1001;

std::string sizeName(Size size)
{
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

/// How many pictures of that name are shown under `node`.
int picturesNamed(const Node& node, const std::string& name)
{
    int found = 0;
    // A std::function and not auto, because the lambda calls itself by name. The capture by
    // reference holds, since the walk ends before this function returns.
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&n);
            sprite && sprite->texture() && sprite->texture()->name() == name)
            ++found;
        for (const NodePtr& child : n.children())
            walk(*child);
    };
    walk(node);
    return found;
}

// Starts a whole game for each test and fills its model before any screen opens. A test then sets
// the page it wants in the pool, opens the screen by its event and looks at the view that came of
// it. GoogleTest makes a new fixture for every test and size, so records added by one test are not
// meant to serve another.
class ActivityScreens : public ::testing::TestWithParam<Size> {
protected:
    // The game starts in the initializer list, so Game::Initial has run before the body asks for
    // the data pool.
    ActivityScreens() : game(GetParam())
    {
        pool = DataPool::GetSingleton();
        pool->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, 1);
        // As the server lists them for the veteran: the first days signed in, a reached top-up award, the first
        // recharge waiting, the feasts' states.
        for (const AchieveData record :
             {AchieveData{1, 1, 1}, AchieveData{2, 0, 1}, AchieveData{7, 0, 7}, AchieveData{FIRST_RECHARGE, 1, 60},
              AchieveData{3000, 0, 0}, AchieveData{3001, 0, 0}, AchieveData{3003, 0, 0}, AchieveData{3101, 1, 1},
              AchieveData{3103, 0, 0}, AchieveData{3104, 0, 1}, AchieveData{5001, 1, 30}, AchieveData{5002, 2, 30},
              AchieveData{6001, 1, 1}, AchieveData{7001, 1, 60}, AchieveData{7002, 0, 60}, AchieveData{7003, 0, 60},
              AchieveData{8001, 0, 50}})
            pool->getAchievementData()->AddData(&record);
        pool->getAchievementData()->Sort();
        // The last argument tells whether the feast was eaten: 0 leaves the first one to be eaten,
        // 1 marks the second as done. The feast checks further down start from this.
        pool->getHuoDongData()->setHuoDong(1, HuoDong::SERVER_OPEN, 0);
        pool->getHuoDongData()->setHuoDong(2, HuoDong::SERVER_OPEN, 1);
        const char* shots = std::getenv("ZELT_SCREENSHOTS");
        if (shots) {
            // One folder for each size, since the three runs use the same shot names and would
            // overwrite each other's pictures.
            folder = std::filesystem::path(shots) / sizeName(GetParam());
            std::filesystem::create_directories(folder);
        }
    }

    // Finds a screen of the registry by its class name, shown or not. Gives null when no screen
    // has that name or when it is not a ScreenClass, so tests assert the result before using it.
    // The registry keeps the screen; the pointer is good only while the game runs.
    template <class ScreenClass>
    ScreenClass* screen(const char* className)
    {
        for (const auto& shown : UISystem::GetSingleton()->screens())
            if (shown->GetClassName() == std::string(className))
                return dynamic_cast<ScreenClass*>(shown.get());
        return nullptr;
    }

    /// Opens a screen by its event and lets it enter; false when anything was missing.
    bool open(GAME_EVENT_ID show, const std::string& shot)
    {
        // Read before the old screens are hidden, so anything missing while they close counts
        // against this opening as well.
        const int before = game.missing;
        game.hideAll();
        // Lets the hiding take effect before the event, so that the screen opens anew instead of
        // answering while it is still shown.
        game.frames(2);
        game.raise(show);
        // Long enough for the entry animations; positions read earlier could be those of a view
        // still moving.
        game.frames(60);
        if (!folder.empty())
            game.director->screenshot((folder / (shot + ".png")).string());
        return game.missing == before;
    }

    testing::HeadlessGame game;
    DataPool* pool = nullptr;
    std::filesystem::path folder;
};

TEST_P(ActivityScreens, EveryPageOpensWithNothingMissing)
{
    auto* centre = screen<CollectionToActivitiesUI>("CollectionToActivitiesUI");
    ASSERT_TRUE(centre);
    // The numbers are cast to the page type, so the compiler does not notice a new page: it has to
    // be added to this list by hand.
    for (const int page : {0, 1, 2, 3, 7, 8}) {
        // The event carries no page. The screen takes it from the pool while opening, so this must
        // come first.
        pool->setActivityShowUI(static_cast<mActivityShowUIType>(page));
        EXPECT_TRUE(open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "activity-page-" + std::to_string(page))) << page;
        // Fatal, because the next line goes through the view. The view is asked for again after
        // each opening, while the screen pointer stays the same.
        ASSERT_TRUE(centre->IsShow() && centre->view());
        EXPECT_EQ(centre->view()->page(), page);
    }
    auto* store = screen<SecretStoreUI>("SecretStoreUI");
    ASSERT_TRUE(store);
    for (const int page : {0, 1, 2}) {
        pool->setShopShowUI(static_cast<mShopShowUIType>(page));
        EXPECT_TRUE(open(GAME_EVENT_SECRETSTORE_SHOW, "store-page-" + std::to_string(page))) << page;
        ASSERT_TRUE(store->IsShow() && store->view());
        // Page 1 alone has a shop list; on 0 and 2 the pointer must be null.
        EXPECT_EQ(store->view()->shopList() != nullptr, page == 1);
    }
    EXPECT_TRUE(open(GAME_EVENT_RECHARGE_SHOW, "recharge"));
    EXPECT_TRUE(open(GAME_EVENT_ACHIEVEMENTVIEW_SHOW, "achievements"));
}

/// The first node named `name` under `node`, or null.
Node* named(const Node& node, const std::string& name)
{
    // A child is tested before its own children, and the node passed in is not tested at all. When
    // a name occurs twice, the one met first in this order wins.
    for (const NodePtr& child : node.children()) {
        if (child->name() == name)
            return child.get();
        if (Node* found = named(*child, name))
            return found;
    }
    return nullptr;
}

// Adds to both lists without clearing them, so a caller passes fresh ones for each cell. Labels
// without text are left out, as they cover nothing a reader could see. The pointers last only as
// long as the nodes under `node`.
void collect(const Node& node, std::vector<const Label*>& labels, std::vector<const MenuItem*>& buttons)
{
    for (const auto& child : node.children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && !label->string().empty())
            labels.push_back(label);
        if (const auto* button = dynamic_cast<const MenuItem*>(child.get()))
            buttons.push_back(button);
        collect(*child, labels, buttons);
    }
}

TEST_P(ActivityScreens, NoOfferWordsStandUnderTheTopUpButton)
{
    auto* recharge = screen<rechargeUI>("rechargeUI");
    open(GAME_EVENT_RECHARGE_SHOW, "recharge-offers");
    ASSERT_TRUE(recharge->view() && recharge->view()->list());
    TableView& list = *recharge->view()->list();
    int rows = 0;
    for (unsigned index = 1; index < list.numberOfCells(); ++index) { // the offers, after the first-recharge row
        // Null for a row the table has not built, such as one out of sight. Those rows are passed
        // over and so not checked.
        const TableViewCell* cell = list.cellAtIndex(index);
        if (!cell)
            continue;
        ++rows;
        std::vector<const Label*> labels;
        std::vector<const MenuItem*> buttons;
        collect(*cell, labels, buttons);
        // Without a button the loops below would compare nothing and the row would pass unchecked.
        ASSERT_FALSE(buttons.empty());
        // Compared as boxes on the window, because a label and a button may have different parents
        // and their own coordinates would not be comparable.
        for (const Label* label : labels)
            for (const MenuItem* button : buttons)
                EXPECT_FALSE(testing::windowBox(*label).intersects(testing::windowBox(*button)))
                    << "row " << index << ": " << label->string();
    }
    // Had every row been passed over, the test would have proved nothing.
    EXPECT_GT(rows, 0);
}

TEST_P(ActivityScreens, PagesReckonFromAllTheirRowsAndFindTheFirstRechargeByItsId)
{
    auto* centre = screen<CollectionToActivitiesUI>("CollectionToActivitiesUI");
    pool->setActivityShowUI(static_cast<mActivityShowUIType>(0));
    open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "sign-in");
    ASSERT_TRUE(centre->view() && centre->view()->list());
    // The 7 is what the fixture's record {7, 0, 7} carries; the records of days 1 and 2 carry 1.
    // Reckoning from the first rows alone would miss it.
    EXPECT_EQ(centre->view()->signInDays(), 7) << "the seventh day's row counts, built or not";

    // The gift bags rank above the first recharge, which neither the gift-bag page nor its count shows.
    pool->setActivityShowUI(static_cast<mActivityShowUIType>(2));
    open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "gift-bags");
    ASSERT_TRUE(centre->view()->list());
    // The fixture's bags 3000, 3001 and 3003; record 1001 would make it four.
    EXPECT_EQ(centre->view()->list()->numberOfCells(), 3u);
    auto* recharge = screen<rechargeUI>("rechargeUI");
    open(GAME_EVENT_RECHARGE_SHOW, "recharge-first");
    ASSERT_TRUE(recharge->view() && recharge->view()->list());
    EXPECT_TRUE(recharge->view()->isRechage(true));
    // The additional row is the first recharge at index 0, which is why the offers are walked from
    // index 1.
    EXPECT_EQ(recharge->view()->list()->numberOfCells(), recharge->view()->offers().size() + 1);

    // The period spans every row, the running ones and the one still to come, and ends when the countdown does.
    pool->setActivityShowUI(static_cast<mActivityShowUIType>(7));
    open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "recharge-awards");
    EXPECT_EQ(centre->view()->period().start, 2026120100);
    EXPECT_EQ(centre->view()->period().end, 2027113023);
    EXPECT_TRUE(centre->view()->countdownRunning());
    // The same value as period().end: the page must not count down to an earlier row's end.
    EXPECT_EQ(centre->view()->countdownTarget(), 2027113023);

    // A feast open and not eaten can be eaten; the second, eaten, cannot.
    pool->setActivityShowUI(static_cast<mActivityShowUIType>(1));
    open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "feasts");
    EXPECT_TRUE(centre->view()->cheeseClaimable());
    // The last argument goes from 0 to 1, so the first feast is now eaten too and none is left.
    // The event redraws the open page; it is not opened again.
    pool->getHuoDongData()->setHuoDongState(1, HuoDong::SERVER_OPEN, 1);
    game.raise(GAME_EVENT_COLLECTION_ACTIVITY_UPDATA);
    EXPECT_FALSE(centre->view()->cheeseClaimable());
}

TEST_P(ActivityScreens, AClaimedAwardSaysClaimedWhereOneNotYetReachedSaysInProgress)
{
    constexpr const char* CLAIMED = "QV_achieve_claimed.png";
    constexpr const char* IN_PROGRESS = "QV_achieve_runing.png";
    // The first day's award claimed, the second's not yet reached; of the feats, 5002 claimed.
    const AchieveData firstDayClaimed{1, 2, 1};
    // The second value of a record is its state: 0 not yet reached, 1 waiting to be claimed, 2
    // claimed. This takes day 1 from the fixture's 1 to 2, and adding an id that is already there
    // must update it, not make a second row.
    pool->getAchievementData()->AddData(&firstDayClaimed);
    pool->setActivityShowUI(static_cast<mActivityShowUIType>(0));
    open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "sign-in-claimed");
    auto* centre = screen<CollectionToActivitiesUI>("CollectionToActivitiesUI");
    ASSERT_TRUE(centre && centre->view());
    // Exactly one, for day 1: the claimed feat 5002 belongs to another page. The pictures in
    // progress are only counted as at least one, since their number depends on how many further
    // days have built rows.
    EXPECT_EQ(picturesNamed(*centre->view(), CLAIMED), 1);
    EXPECT_GE(picturesNamed(*centre->view(), IN_PROGRESS), 1);

    open(GAME_EVENT_ACHIEVEMENTVIEW_SHOW, "achievements-claimed");
    auto* feats = screen<AchievementNewUI>("AchievementNewUI");
    ASSERT_TRUE(feats && feats->view());
    // Feat 5002 alone; 5001 is reached but still waiting, so it must not carry the claimed
    // picture.
    EXPECT_EQ(picturesNamed(*feats->view(), CLAIMED), 1);
}

/// Every built row of `list`: its words lie inside its background and apart from each other, and a text in a box
/// of fixed height has room for all its lines. Gives the words of the rows.
std::vector<std::string> checkRows(TableView& list, const std::string& page)
{
    std::vector<std::string> words;
    for (unsigned index = 0; index < list.numberOfCells(); ++index) {
        const TableViewCell* cell = list.cellAtIndex(index);
        if (!cell)
            continue;
        std::optional<Rect> row;
        // The first nine-slice picture directly in the cell is taken as the row's background. One
        // nested deeper is not found, and one placed before the background would be taken for it.
        for (const auto& child : cell->children())
            if (!row && dynamic_cast<const NineSliceSprite*>(child.get()))
                row = testing::windowBox(*child);
        if (!row) {
            // Not fatal, for two reasons: GoogleTest's fatal assertions cannot stand in a function
            // that returns a value, and the other rows should still be checked.
            ADD_FAILURE() << page << " row " << index << " has no background";
            continue;
        }
        std::vector<const Label*> labels;
        std::vector<const MenuItem*> buttons;
        collect(*cell, labels, buttons);
        for (size_t i = 0; i < labels.size(); ++i) {
            const Label& label = *labels[i];
            // Kept before any check, so the caller also gets the words of a row that fails.
            words.push_back(label.string());
            const Rect box = testing::windowBox(label);
            const std::string where = page + " row " + std::to_string(index) + ": " + label.string();
            // Two opposite corners are enough for upright boxes. Each is drawn in by one unit to
            // allow for rounding: a label from 10 to 100 is tested at 11 and 99.
            EXPECT_TRUE(row->contains({box.minX() + 1, box.minY() + 1}) &&
                        row->contains({box.maxX() - 1, box.maxY() - 1}))
                << where;
            // A height of 0 means that no fixed box is set, so there is nothing the text could be
            // cut by.
            if (label.dimensions().height > 0) {
                // One line measured in the label's own font and size, with a letter that reaches
                // up and one that reaches down. If it is 20 high, three lines need 60, and a box
                // of 59 still passes through the one unit of tolerance.
                const auto line = Label::create("Ag", label.fontName(), label.fontSize());
                EXPECT_LE(static_cast<float>(label.lineCount()) * line->contentSize().height,
                          label.dimensions().height + 1)
                    << where << " is cut off";
            }
            // Starts behind i, so each pair is compared once and no label with itself.
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(box.intersects(testing::windowBox(*labels[j])))
                    << where << " over " << labels[j]->string();
        }
    }
    return words;
}

TEST_P(ActivityScreens, RowsShowTheirWholeWordsApartAndProgressStopsAtTheGoal)
{
    auto* centre = screen<CollectionToActivitiesUI>("CollectionToActivitiesUI");
    for (const int page : {0, 2, 3, 7, 8}) {
        pool->setActivityShowUI(static_cast<mActivityShowUIType>(page));
        open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "rows-" + std::to_string(page));
        ASSERT_TRUE(centre->view() && centre->view()->list()) << page;
        // Only the checks inside matter here; the words it gives back are used for the feats
        // below.
        checkRows(*centre->view()->list(), "page " + std::to_string(page));
    }
    // The server counts the veteran's level, 30, against the feats of level 5 (5001), 10 (5002) and 20; the
    // chapter feats have the longest words.
    for (const AchieveData record : {AchieveData{5003, 1, 30}, AchieveData{5011, 1, 1}, AchieveData{5012, 0, 1}})
        pool->getAchievementData()->AddData(&record);
    // The new records are appended, so the list is put in order again before the screen reads it.
    pool->getAchievementData()->Sort();
    open(GAME_EVENT_ACHIEVEMENTVIEW_SHOW, "rows-feats");
    auto* feats = screen<AchievementNewUI>("AchievementNewUI");
    ASSERT_TRUE(feats->view() && feats->view()->list());
    const std::vector<std::string> words = checkRows(*feats->view()->list(), "feats");
    // The count shown is the smaller of level and goal: 30 against a goal of 5 reads 5/5, and
    // against 10 it reads 10/10. The last expectation makes sure that no row shows the bare count.
    EXPECT_NE(std::find(words.begin(), words.end(), "Progress: 5/5"), words.end());
    EXPECT_NE(std::find(words.begin(), words.end(), "Progress: 10/10"), words.end());
    EXPECT_EQ(std::find(words.begin(), words.end(), "Progress: 30/5"), words.end());
}

TEST_P(ActivityScreens, AGiftBagThePlayerCannotBuyLooksGreyAndStillAnswers)
{
    // A VIP 1 player with 100 jewels bought the VIP 0 bag today; the VIP 1 bag costs 50, the VIP 3 bag needs VIP 3.
    PlayerData* player = activity::player();
    ASSERT_TRUE(player);
    // Together with the record below, this makes each of the three bags a different case: one
    // already bought, one that can be had, one above the player's level.
    player->SetVipLevel(1);
    player->SetGem(100);
    const AchieveData bought{3000, 2, 0};
    pool->getAchievementData()->AddData(&bought);
    pool->setActivityShowUI(static_cast<mActivityShowUIType>(2));
    open(GAME_EVENT_COLLECTION_ACTIVITY_SHOW, "gift-bags-grey");
    auto* centre = screen<CollectionToActivitiesUI>("CollectionToActivitiesUI");
    ASSERT_TRUE(centre->view() && centre->view()->list());
    // Searches the view's tree by node name on every call and keeps no pointer, since a redraw may
    // put new buttons in place. A button that is absent or has no picture gives an empty string,
    // which fails the comparison instead of crashing.
    const auto pictureOf = [&](int id) -> std::string {
        const Node* found = named(*centre->view(), "gift-bag-" + std::to_string(id));
        const auto* button = dynamic_cast<const MenuItemImage*>(found);
        const auto* image = button ? dynamic_cast<const Sprite*>(button->normalImage()) : nullptr;
        if (!image)
            return {};
        return image->spriteFrame() ? image->spriteFrame()->name : image->texture() ? image->texture()->name() : "";
    };
    EXPECT_EQ(pictureOf(3000), "QV_ComTwoBtn_Gray.png") << "bought today";
    // Nothing stands against this one: not bought, level 1 reached, and 100 jewels cover the 50 it
    // costs.
    EXPECT_EQ(pictureOf(3001), "QV_ComTwoBtn_Nor.png");
    EXPECT_EQ(pictureOf(3003), "QV_ComTwoBtn_Gray.png") << "VIP too low";
    // One below the price of 50, so the limit itself is tested.
    player->SetGem(49);
    // The change of jewels alone does not repaint the page; this event does.
    game.raise(GAME_EVENT_COLLECTION_ACTIVITY_UPDATA);
    EXPECT_EQ(pictureOf(3001), "QV_ComTwoBtn_Gray.png") << "too few jewels";
    // Looked up after the redraw for the same reason as above.
    auto* refusing = dynamic_cast<MenuItem*>(named(*centre->view(), "gift-bag-3003"));
    ASSERT_TRUE(refusing);
    EXPECT_TRUE(refusing->isEnabled()) << "a grey bag still answers with its reason";
}

TEST_P(ActivityScreens, AChestResultShowsTenUnitsAtMostAndItsConfirmRebuildsThePage)
{
    auto* store = screen<SecretStoreUI>("SecretStoreUI");
    pool->setShopShowUI(static_cast<mShopShowUIType>(2));
    open(GAME_EVENT_SECRETSTORE_SHOW, "chests");
    SecretStoreUIView::isten = true;
    auto goods = std::make_unique<GetGoods>();
    Item* tonic = pool->getObjectManager()->FindFakeItem(12021001, ObjectManager::FAKE_COMMON);
    ASSERT_TRUE(tonic);
    // Twelve units of one item, two more than the result has room for. The result gives each unit
    // a cell of its own, so one entry is enough to pass the limit.
    goods->addResolveItem(tonic, 12, EM_ITEM_CONTAINER_COMMON);
    pool->setGetGoods(std::move(goods));
    game.raise(GAME_EVENT_ITEM_BOX_TIP);
    // A reply that comes meanwhile replaces the reward record; the chest keeps what it opened with.
    pool->setGetGoods(std::make_unique<GetGoods>());
    ASSERT_TRUE(store->view()->opening());
    // The result appears only when the opening has played out; before that resultNode would still
    // be null.
    game.frames(90);
    Node* result = store->view()->resultNode();
    ASSERT_TRUE(result);
    int cells = 0;
    // Only boxes directly under the result are cells. Its other children, such as the confirm
    // dialog, add 0.
    for (const auto& child : result->children())
        cells += dynamic_cast<Box*>(child.get()) ? 1 : 0;
    EXPECT_EQ(cells, SecretStoreUIView::RESULT_SLOTS);
    // A shared pointer and not a bare one: the click below takes the result away together with its
    // children, and the dialog must live until that call returns.
    std::shared_ptr<ModalDialogView> confirm;
    for (const auto& child : result->children())
        if (auto dialog = std::dynamic_pointer_cast<ModalDialogView>(child))
            confirm = dialog;
    ASSERT_TRUE(confirm);
    // Calls what a press on the dialog's first button would call, without going through touches.
    store->view()->dialogDidClick(0, confirm.get());
    EXPECT_FALSE(store->view()->resultNode());
    EXPECT_FALSE(store->view()->resultShown());
}

TEST_P(ActivityScreens, TutorialStepsAnswerTheirEvents)
{
    auto* store = screen<SecretStoreUI>("SecretStoreUI");
    // Starts on a page other than 0, so that the change made by the tutorial step can be seen.
    pool->setShopShowUI(static_cast<mShopShowUIType>(1));
    // The screens ask this function which step is due. It is set before the event, because they
    // ask while answering it.
    currentTutorialStep = [] { return 17; };
    game.raise(GAME_EVNET_GUIDE_SHOW, {"secretStore"});
    game.frames(5);
    EXPECT_EQ(static_cast<int>(pool->getShopShowUI()), 0) << "step 17 turns the store to recruiting";
    ASSERT_TRUE(store->IsShow() && store->view());
    EXPECT_TRUE(store->view()->guide());

    auto* feats = screen<AchievementNewUI>("AchievementNewUI");
    currentTutorialStep = [] { return AchievementNewUIView::STEP_CLAIM; };
    // Closes the store first, so that the feats open with nothing else shown.
    game.hideAll();
    game.raise(GAME_EVNET_GUIDE_SHOW, {"Achievement"});
    game.frames(5);
    ASSERT_TRUE(feats->IsShow() && feats->view());
    EXPECT_TRUE(feats->view()->guide()) << "the claim step stands on achievement 5001's button";
    // The function is global and outlives the fixture; left set, it would bring the tutorial into
    // the tests that follow.
    currentTutorialStep = {};
}

TEST_P(ActivityScreens, TheRewardsConfirmStepStandsOnThePopupsConfirmWhenTheRewardComesAfterIt)
{
    auto* feats = screen<AchievementNewUI>("AchievementNewUI");
    // The step is due before there is anything to confirm. Its frame can find its place only once
    // the popup has come, which is the order tested here.
    currentTutorialStep = [] { return AchievementNewUIView::STEP_CONFIRM; };
    game.raise(GAME_EVNET_GUIDE_SHOW, {"Achievement"});
    game.frames(5);
    ASSERT_TRUE(feats->IsShow() && feats->view());
    auto goods = std::make_unique<GetGoods>();
    goods->setJewel(300);
    pool->setGetGoods(std::move(goods));
    game.raise(GAME_EVENT_ACHIEVEMENTVIEW_TIPS);
    // Gives the popup time to finish entering; the button's place is compared with the frame's at
    // rest.
    game.frames(60);
    // The popup's button is found through the view that shows it, under the name the popup gives
    // it.
    const NodePtr confirm = feats->view()->namedNode(GetGoodsListUIView::CONFIRM_NAME);
    const guidelinesLayer* step = feats->view()->guide();
    // Also fails when the step is there but has no frame, since the lines below read the frame's
    // position and size.
    ASSERT_TRUE(confirm && step && step->mask());
    const Size box = confirm->contentSize();
    const Vec2 centre = confirm->convertToWorldSpace({box.width / 2, box.height / 2});
    // The distance between the button's left and right edge on the window. It includes the scale
    // of all its parents, which contentSize leaves out.
    const float width = confirm->convertToWorldSpace({box.width, 0}).x - confirm->convertToWorldSpace({0, 0}).x;
    EXPECT_NEAR(step->mask()->position().x, centre.x, 1);
    EXPECT_NEAR(step->mask()->position().y, centre.y, 1);
    // The frame is a stretched picture, so its width on the window is its own width times its
    // scale: 100 at a scale of 1.5 covers 150.
    EXPECT_GE(step->mask()->contentSize().width * step->mask()->scaleX(), width) << "the frame rounds the whole button";
    currentTutorialStep = {};
}

// Feats and Daily looked the same whichever page was open.
TEST_P(ActivityScreens, TheOpenFeatsPagesTabIsGoldAndTheOtherNightBlue)
{
    auto* feats = screen<AchievementNewUI>("AchievementNewUI");
    ASSERT_TRUE(open(GAME_EVENT_ACHIEVEMENTVIEW_SHOW, "feats-tabs"));
    ASSERT_TRUE(feats->view());
    AchievementNewUIView& view = *feats->view();
    // Reads both tabs at once, so each comparison proves that the open one is gold and also that
    // the other is not.
    const auto tabs = [&view] {
        return std::pair{testing::pictureOf(view, "feats-normal"), testing::pictureOf(view, "feats-daily")};
    };
    const std::pair normalOpen{std::string(activity::OPEN_TAB), std::string(activity::TAB)};
    // The same two pictures the other way round.
    const std::pair dailyOpen{normalOpen.second, normalOpen.first};
    EXPECT_EQ(tabs(), normalOpen);
    // Calls the button's handler directly; null stands for the sender, which a touch would supply.
    view.pageTwoFunction(nullptr);
    game.frames(2);
    EXPECT_EQ(view.shownGroup(), AchievementNewUIView::DAILY_GROUP);
    EXPECT_EQ(tabs(), dailyOpen);
    // A redraw builds the tabs again and must take the page from the view's state; falling back to
    // the first page would show here.
    view.onDataUpdate(true);
    EXPECT_EQ(tabs(), dailyOpen) << "a redraw keeps the page";
    view.pageOneFunction(nullptr);
    game.frames(2);
    EXPECT_EQ(tabs(), normalOpen);
    // The close button wears the picture of a tab that is not open, whichever page is shown.
    EXPECT_EQ(testing::pictureOf(view, "feats-close"), activity::TAB);
}

// Each test above runs once for each of the three sizes, and its name ends in the size, as in
// 640x1136.
INSTANTIATE_TEST_SUITE_P(WindowSizes, ActivityScreens,
                         ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& info) { return sizeName(info.param); });

} // namespace
} // namespace zelt
