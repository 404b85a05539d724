/*
 * Covers the tutorial overlay from its table to the end of a step. The fixture writes a small
 * Guide.tab, and tests either build a guidelinesLayer directly to check its layout or show a
 * HomeView at a step and tap through it. In the second way the view looks up the control of the
 * step, the overlay places mask, arrow and words around it, and a tap on the mask runs the
 * control's handler and completes the step. Two hooks join it together: currentTutorialStep
 * supplies the step and completeTip counts the endings.
 */
#include "UiStage.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/GameData.h"
#include "ui/GuidelinesLayer.h"
#include "ui/Kit.h"
#include "ui/ScreenView.h"

namespace zelt {
namespace {

/// Steps of every kind: 1 tap anywhere with speech, 2 to 5 an arrow each way without speech, 6 an unknown
/// direction, 7 the player speaking, 101 the player speaking in the mirrored step, 8 the guide speaking, 9 and 10
/// the guide speaking of a control at the height of the words' usual places.
constexpr std::string_view GUIDE_TABLE = "id\tgroup\tfinishes\tnote\tspeech\tdirection\tscreen\tx\ty\tspeaker\n"
                                         "INT\tINT\tINT\tSTRING\tSTRING\tINT\tSTRING\tFLOAT\tFLOAT\tINT\n"
                                         "1\t1\t-1\tn\tHello\t-1\tMainPage\t0.5\t0.5\t0\n"
                                         "2\t1\t-1\tn\t-1\t1\tMainPage\t0.5\t0.5\t0\n"
                                         "3\t1\t-1\tn\t-1\t2\tMainPage\t0.5\t0.5\t0\n"
                                         "4\t1\t-1\tn\t-1\t3\tMainPage\t0.5\t0.5\t0\n"
                                         "5\t1\t-1\tn\t-1\t4\tMainPage\t0.5\t0.5\t0\n"
                                         "6\t1\t-1\tn\t-1\t7\tMainPage\t0.5\t0.5\t0\n"
                                         "7\t1\t-1\tn\tMe\t2\tMainPage\t0.25\t0.75\t1\n"
                                         "8\t1\t-1\tn\tYou\t2\tMainPage\t0.25\t0.75\t0\n"
                                         "9\t1\t-1\tn\tYou\t2\tMainPage\t0.5\t0.54\t0\n"
                                         "10\t1\t-1\tn\tYou\t2\tMainPage\t0.5\t0.3\t0\n"
                                         "101\t1\t-1\tn\tMe\t2\tMainPage\t0.5\t0.5\t1\n";

constexpr ScreenDescription HOME{.className = "HomeUI", .name = "MainPage", .group = 0, .show = 9, .guide = true};

// Width and height differ on purpose of the checks: sideways arrows are offset by the 40 and
// upright ones by the 60, so mixing up the two shows.
constexpr Size ARROW{40, 60};
constexpr Size MASK{100, 100};

/// A home view whose step 7 stands for its button, which counts presses.
class HomeView : public ScreenView {
public:
    static std::shared_ptr<HomeView> create()
    {
        auto view = std::make_shared<HomeView>();
        // The getter reads button when it is called, so the node may be made two lines further
        // down. It captures a raw pointer because a shared one, stored in the view itself, would
        // keep the view alive for good.
        view->addGuideStep(7, &HomeView::onButton, [raw = view.get()] { return raw->button; });
        // Neither handler nor control: the step ends without a press.
        view->addGuideStep(1);
        view->button = Node::create();
        return view;
    }
    // A refresh runs guidFUNC(), which puts up the overlay of the current step. Tests call this
    // after changing the button or the values, to have the layout worked out again.
    void onDataUpdate(bool) override { guidFUNC(); }
    // Nodes the overlay has to leave in sight. Empty unless a test fills the list.
    std::vector<NodePtr> guideValues() override { return values; }
    void onButton(Node* sender)
    {
        ++presses;
        pressedWith = sender;
    }
    // Has no parent and no size until a test gives it both. Until then the mask stands at the
    // place given in the table.
    NodePtr button;
    std::vector<NodePtr> values;
    int presses = 0;
    Node* pressedWith = nullptr;
};

class TutorialOverlayTest : public testing::UiStage {
protected:
    ScreenList screens() override { return {screenOf<HomeView>(HOME)}; }

    void SetUp() override
    {
        // The table is written before the base set-up, so it is in the folder when the stage
        // starts.
        folder.write("Guide.tab", GUIDE_TABLE);
        UiStage::SetUp();
        for (const char* name : {guidelinesLayer::FIGURE, guidelinesLayer::BUBBLE})
            addPicture(name, {200, 120});
        addPicture(guidelinesLayer::ARROW, ARROW);
        addPicture(guidelinesLayer::MASK, MASK);
        // Steps 2 to 6, 9 and 10 have no picture of their words.
        for (const int tip : {1, 7, 8, 101})
            addPicture("QV_guide_model_" + std::to_string(tip) + ".png", {180, 60});
        GameData::shared().playerName = [] { return std::string("Ayla"); };
        GameData::shared().completeTip = [this] { ++finished; };
    }

    void TearDown() override
    {
        // The hooks capture the fixture or values of one test and live outside it, so they are
        // cleared here or they would reach into the next test.
        GameData::reset();
        currentTutorialStep = nullptr;
        UiStage::TearDown();
    }

    /// Shows the home screen at tutorial step `tip`.
    HomeView& homeAt(int tip)
    {
        // Captured by value, because the hook is called after this function has returned.
        currentTutorialStep = [tip] { return tip; };
        raise(GAME_EVNET_GUIDE_SHOW, {"MainPage"});
        return *static_cast<HomeView*>(screen(0)->GetWindow());
    }

    int finished = 0;
};

TEST_F(TutorialOverlayTest, TheArrowTurnsTowardsTheStepAndStandsBesideIt)
{
    struct Case {
        int tip;
        float rotation;
        Vec2 near; // from the step position, in arrow sizes
    };
    const Vec2 step = kit::atWindow(0.5f, 0.5f);
    const float s = kit::uiScale();
    // The rotation and the side go together. Step 2 has direction 1: turned by -90, the arrow
    // stands one scaled width to the left, at x - 40 × s. Step 3 has direction 2: unturned, it
    // stands 0.85 × 60 = 51 scaled points above.
    for (const Case& c :
         {Case{2, -90, {-1, -0.005f}}, Case{3, 0, {0, 0.85f}}, Case{4, 90, {1, -0.005f}}, Case{5, 180, {0, -0.85f}}}) {
        auto layer = guidelinesLayer::createLayer(c.tip, nullptr, false);
        ASSERT_TRUE(layer && layer->arrow() && layer->mask()) << c.tip;
        EXPECT_FLOAT_EQ(layer->arrow()->rotation(), c.rotation) << c.tip;
        EXPECT_NEAR(layer->arrow()->position().x, step.x + c.near.x * ARROW.width * s, 0.01f) << c.tip;
        EXPECT_NEAR(layer->arrow()->position().y, step.y + c.near.y * ARROW.height * s, 0.01f) << c.tip;
        EXPECT_EQ(layer->mask()->position(), step) << c.tip;
        EXPECT_FALSE(layer->dimLayer()->isVisible()) << c.tip;
        EXPECT_EQ(layer->figure(), nullptr) << c.tip; // "-1": no speech
        EXPECT_EQ(layer->bubble(), nullptr) << c.tip;
        EXPECT_EQ(layer->nameLabel(), nullptr) << c.tip;
    }
    // Direction 7 is none of the four: the arrow is made but neither turned nor placed, and stays
    // at the origin.
    auto unknown = guidelinesLayer::createLayer(6, nullptr, false);
    ASSERT_TRUE(unknown->arrow());
    EXPECT_EQ(unknown->arrow()->rotation(), 0);
    EXPECT_EQ(unknown->arrow()->position(), Vec2{});
    // A step of -1 means there is none, so no layer is made at all. A step that is merely absent
    // from the table does get one.
    EXPECT_EQ(guidelinesLayer::createLayer(-1, nullptr, true), nullptr);
}

TEST_F(TutorialOverlayTest, TheWordsStandClearOfTheControlTheStepPointsAt)
{
    const float height = kit::windowSize().height;
    // The steps point at heights 0.75, 0.54 and 0.3 of the window. The bubble's middle must keep
    // at least 0.12 of the height away, above or below, so no single fixed place would do for the
    // three.
    for (const int tip : {8, 9, 10}) {
        auto layer = guidelinesLayer::createLayer(tip, nullptr, false);
        ASSERT_TRUE(layer->bubble()) << tip;
        EXPECT_GE(std::abs(layer->bubble()->position().y - layer->stepPosition().y), 0.12f * height) << tip;
    }
}

TEST_F(TutorialOverlayTest, TheSpeakerDecidesTheFigureTheNameAndTheBubblesSide)
{
    auto player = guidelinesLayer::createLayer(7, nullptr, false);
    ASSERT_TRUE(player->bubble() && player->nameLabel() && player->stepPicture());
    // Speaker 1 is the player: no figure, a mirrored bubble and the name on its left. Speaker 0,
    // the guide, has a figure, an unmirrored bubble and the name on its right.
    EXPECT_EQ(player->figure(), nullptr);
    EXPECT_TRUE(static_cast<Sprite*>(player->bubble())->isFlippedX());
    EXPECT_EQ(static_cast<Label*>(player->nameLabel())->string(), "Ayla");
    EXPECT_LT(player->nameLabel()->position().x, player->bubble()->position().x);
    // The name is drawn over the picture of the words, which could cover it otherwise.
    EXPECT_GT(player->nameLabel()->localZOrder(), player->stepPicture()->localZOrder());

    auto guide = guidelinesLayer::createLayer(8, nullptr, false);
    ASSERT_TRUE(guide->figure() && guide->bubble());
    EXPECT_FALSE(static_cast<Sprite*>(guide->bubble())->isFlippedX());
    EXPECT_GT(guide->nameLabel()->position().x, guide->bubble()->position().x);
    EXPECT_GT(guide->bubble()->localZOrder(), guide->figure()->localZOrder());

    auto mirrored = guidelinesLayer::createLayer(101, nullptr, false);
    EXPECT_TRUE(static_cast<Sprite*>(mirrored->bubble())->isFlippedX());
    EXPECT_LT(mirrored->nameLabel()->position().x, mirrored->bubble()->position().x);
}

TEST_F(TutorialOverlayTest, OnlyATapOnTheMaskRunsTheControlThenEndsTheStep)
{
    HomeView& view = homeAt(7);
    // The shared pointer lives for this statement alone, so overlay expires as soon as the view
    // lets the layer go.
    const std::weak_ptr<guidelinesLayer> overlay =
        std::static_pointer_cast<guidelinesLayer>(view.guide()->shared_from_this());
    ASSERT_FALSE(overlay.expired());
    EXPECT_EQ(overlay.lock()->localZOrder(), guidelinesLayer::Z_ORDER);
    const Vec2 mask = kit::atWindow(0.25f, 0.75f);

    // A button of the screen under the overlay is not reached.
    int under = 0;
    auto item = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [&](MenuItem&) { ++under; });
    item->setContentSize({200, 200});
    item->setPosition(kit::atWindow(0.75f, 0.25f));
    view.addChild(Menu::create({item}));
    // Moved by half of the item's 200 by 200 size. The spot is far from the mask, so the overlay
    // swallows the touch and the step goes on.
    tap(kit::atWindow(0.75f, 0.25f) + Vec2{100, 100});
    EXPECT_EQ(under, 0);
    EXPECT_EQ(view.presses, 0);
    EXPECT_FALSE(overlay.expired());

    // A cancelled touch on the mask counts as an ended one.
    TouchDispatcher::shared().began(0, mask);
    TouchDispatcher::shared().cancelled(0);
    EXPECT_EQ(view.presses, 1);
    // The handler gets the control itself as its sender, just as if the control had been pressed.
    EXPECT_EQ(view.pressedWith, view.button.get());
    // Ending a step resets the screen's step to -1, reports it once and makes the view forget its
    // overlay.
    EXPECT_EQ(screen(0)->getTipId(), -1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(overlay.expired());
    EXPECT_EQ(view.guide(), nullptr);
}

TEST_F(TutorialOverlayTest, AMaskOverADialogsButtonEndsTheStepAndLeavesTheButtonUntouched)
{
    // A dialog's menu takes touches before the screen's own; the step's mask still comes first.
    HomeView& view = homeAt(7);
    const Vec2 mask = kit::atWindow(0.25f, 0.75f);
    int dialogButton = 0;
    auto item = MenuItemImage::create(Sprite::create(), nullptr, nullptr, [&](MenuItem&) { ++dialogButton; });
    item->setContentSize({120, 60});
    item->setPosition(mask);
    auto dialog = Menu::create({item});
    // A lower number is served earlier, so this menu would get the touch ahead of menus at the
    // default. The mask has to come before it still.
    dialog->setTouchPriority(-130);
    view.addChild(dialog);
    tap(mask);
    EXPECT_EQ(dialogButton, 0);
    EXPECT_EQ(view.presses, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialOverlayTest, ATapAnywhereStepEndsOnceWhereverTheFingerLifts)
{
    // Step 1 has direction -1: no arrow and no mask, but the window is dimmed and a tap in any
    // place ends the step.
    HomeView& view = homeAt(1);
    ASSERT_TRUE(view.guide());
    EXPECT_TRUE(view.guide()->tapsAnywhere());
    EXPECT_TRUE(view.guide()->dimLayer()->isVisible());
    EXPECT_EQ(view.guide()->arrow(), nullptr);
    EXPECT_EQ(view.guide()->mask(), nullptr);
    tap({10, 10});
    // By now the overlay is gone, so the second tap must not report the step again.
    tap({10, 10});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(view.presses, 0);
    EXPECT_EQ(view.guide(), nullptr);

    // A step the table lacks is passed the same way, with nothing drawn but the dim.
    auto missing = guidelinesLayer::createLayer(55, nullptr, false);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->tapsAnywhere());
    EXPECT_EQ(missing->bubble(), nullptr);
}

TEST_F(TutorialOverlayTest, TheMaskAndTheArrowFollowAControlThatMovesAfterTheStepWasBuilt)
{
    // The control slides in with its panel: built off the window, it comes to rest where the player taps it.
    currentTutorialStep = [] { return 7; };
    raise(GAME_EVNET_GUIDE_SHOW, {"MainPage"});
    HomeView& view = *static_cast<HomeView*>(screen(0)->GetWindow());
    view.button->setContentSize({80, 40});
    view.button->setPosition(-500, 300);
    view.addChild(view.button);
    // The overlay from the event was built while the button had no parent. This refresh builds it
    // again around the button, whose middle is at x -460, hence the negative mask position.
    view.onDataUpdate(true);
    ASSERT_TRUE(view.guide() && view.guide()->mask() && view.guide()->arrow());
    EXPECT_LT(view.guide()->mask()->position().x, 0);
    const Vec2 rest{320, 300};
    // The button is placed by its lower-left corner, so half of 80 by 40 is taken off to bring its
    // middle to rest.
    view.button->setPosition(rest - Vec2{40, 20});
    // No refresh is called here: the overlay follows the control by itself as frames run.
    frames(2);
    ASSERT_TRUE(view.guide() && view.guide()->mask() && view.guide()->arrow());
    EXPECT_EQ(view.guide()->mask()->position(), rest);
    // The mask is fitted to the control with a margin of 12 percent: 80 × 1.12 = 89.6, not the 100
    // of its picture.
    EXPECT_NEAR(view.guide()->mask()->boundingBox().size.width, 80 * 1.12f, 0.5f);
    EXPECT_GT(view.guide()->arrow()->position().y, rest.y);
    EXPECT_NEAR(view.guide()->arrow()->position().x, rest.x, 0.01f);
    tap(rest);
    EXPECT_EQ(view.presses, 1);
}

TEST_F(TutorialOverlayTest, TheWordsLeaveFreeTheControlTheStepAsksFor)
{
    // Their place over a pointer in the lower half would be the middle of the window, where the button stands.
    currentTutorialStep = [] { return 7; };
    raise(GAME_EVNET_GUIDE_SHOW, {"MainPage"});
    HomeView& view = *static_cast<HomeView*>(screen(0)->GetWindow());
    view.button->setContentSize({160, 60});
    // Half the size comes off so that the button's middle lies at 0.52 of the height, where the
    // words would go by default.
    view.button->setPosition(kit::atWindow(0.5f, 0.52f) - Vec2{80, 30});
    view.addChild(view.button);
    view.onDataUpdate(true);
    ASSERT_TRUE(view.guide() && view.guide()->bubble() && view.guide()->nameLabel());
    EXPECT_FALSE(view.guide()->bubble()->boundingBox().intersects(view.button->boundingBox()));
    // Stricter than not overlapping: the top of the bubble has to be under the lower edge of the
    // button.
    EXPECT_LT(view.guide()->bubble()->boundingBox().maxY(), view.button->boundingBox().minY()) << "below the button";
    EXPECT_GT(view.guide()->nameLabel()->position().y, view.guide()->bubble()->position().y) << "the name goes along";
}

TEST_F(TutorialOverlayTest, TheGuideAndTheWordsLeaveTheValuesOfTheStepInSight)
{
    // Two rows of figures stand where the guide and its words usually go, a row of a popup above its button.
    HomeView& view = homeAt(8);
    // Adds a control to step 8, which the view does not know by itself. It takes effect with the
    // refresh further down.
    view.addGuideStep(8, &HomeView::onButton, [raw = &view] { return raw->button; });
    view.button->setContentSize({160, 60});
    view.button->setPosition(kit::atWindow(0.25f, 0.75f) - Vec2{80, 30});
    view.addChild(view.button);
    for (const float y : {0.3f, 0.45f}) {
        auto value = Node::create();
        value->setContentSize({60, 30});
        value->setPosition(kit::atWindow(0.7f, y) - Vec2{30, 15});
        view.addChild(value);
        // The same nodes stand in the view and in the list that guideValues() returns, so the
        // overlay measures what the player sees.
        view.values.push_back(value);
    }
    view.onDataUpdate(true);
    // Fetched after the refresh, because the refresh replaces the layer homeAt() put up.
    const guidelinesLayer* guide = view.guide();
    ASSERT_TRUE(guide && guide->bubble() && guide->figure() && guide->stepPicture());
    const float height = kit::windowSize().height;
    for (const Node* piece : {guide->bubble(), guide->figure()}) {
        const Rect box = piece->boundingBox();
        EXPECT_FALSE(box.intersects(view.button->boundingBox()));
        // Dodging the rows must not push a piece out of the window at the bottom or the top.
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxY(), height);
        // Compares heights alone: a piece may not share a row's band even where it stands to the
        // side of the figures. Touching edges are allowed.
        for (const NodePtr& value : view.values)
            EXPECT_TRUE(box.maxY() <= value->boundingBox().minY() || box.minY() >= value->boundingBox().maxY())
                << "a piece at " << box.minY() << " - " << box.maxY() << " covers the row at "
                << value->boundingBox().minY();
    }
    EXPECT_NEAR(guide->stepPicture()->position().x, guide->bubble()->position().x, 0.01f) << "the words go along";
}

TEST_F(TutorialOverlayTest, ARefreshReplacesTheOverlayThatIsStillUp)
{
    HomeView& view = homeAt(7);
    // Expires only if the refresh really removes the old layer, rather than hiding it or leaving
    // it under the new one.
    const std::weak_ptr<Node> first = view.guide()->shared_from_this();
    view.onDataUpdate(true);
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(view.guide());
    EXPECT_EQ(view.guide()->tipId(), 7);
    size_t overlays = 0;
    // Each comparison adds 1 for a guidelinesLayer and 0 for another child.
    for (const NodePtr& child : view.children())
        overlays += dynamic_cast<guidelinesLayer*>(child.get()) != nullptr;
    EXPECT_EQ(overlays, 1u);

    // An overlay that ended itself is not taken down again when the view refreshes for the next step.
    tap(kit::atWindow(0.25f, 0.75f));
    EXPECT_EQ(view.presses, 1);
    // The hook still answers 7, so the overlay for step 1 shows that the refresh goes by the step
    // set on the screen.
    screen(0)->setTipId(1);
    view.onDataUpdate(true);
    ASSERT_TRUE(view.guide());
    EXPECT_EQ(view.guide()->tipId(), 1);
}

} // namespace
} // namespace zelt
