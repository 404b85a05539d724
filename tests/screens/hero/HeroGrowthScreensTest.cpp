// The hero growth screens over the published content and a player made here: what the roster lists in each mode,
// what the inheritance picker offers, and what the evolve screen lets through.
#include "../HeadlessGame.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "model/DataPool.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/hero/HeroCardZhaoUI.h"
#include "screens/hero/HeroToAllOperateUI.h"
#include "screens/hero/HeroToEvolveUI.h"
#include "screens/hero/HeroToInheritUI.h"
#include "screens/hero/HeroToJinJieUI.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"
#include "ui/UISystem.h"

#include <algorithm>
#include <functional>

namespace zelt::testing {
namespace {

// Builds a player by hand in the shared data pool, gives it heroes, opens screens by raising
// events on a headless game and inspects the views that appear. The fixture's helpers place
// heroes, write the line-up and find a view by its screen's class name. Tests mostly call a view's
// handlers directly and then read its lists, its selection or the tips gathered by the recorder.
// What a screen reads from the pool, such as the selected hero or the roster mode, is set before
// its event, and frames are run before the view is looked up.
constexpr int TOBIN = 3;  // white
constexpr int BRAM = 5;   // green
constexpr int VEY = 11;   // blue
constexpr int HROLF = 12; // blue

// The user value is the address of the fixture's tips vector, handed over as an integer at
// registration. A tip without arguments is stored as an empty string, so the number of tips still
// counts it.
void recordTip(const tGameEventData* event, std::uintptr_t user)
{
    reinterpret_cast<std::vector<std::string>*>(user)->push_back(event->arguments.empty() ? "" : event->arguments[0]);
}

class HeroGrowthScreens : public ::testing::Test {
protected:
    HeroGrowthScreens() : HeroGrowthScreens(Size{640, 960}) {}
    // Takes the window size so that a parameterised fixture can pass its own; the game is built
    // with it before SetUp runs.
    explicit HeroGrowthScreens(Size frame) : game(frame) {}

    void SetUp() override
    {
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(GAME_EVENT_TIP_UPDATA, recordTip,
                                                                 reinterpret_cast<std::uintptr_t>(&tips));
        pool = DataPool::GetSingleton();
        objects = pool->getObjectManager();
        self = static_cast<ObjectSelf*>(objects->CreateObject(OBJECT_TYPE_SELF, 1));
        // The roster gets its 128 places before add fills them by index.
        self->SetHeroVectorSize(128, EM_HERO_CONTAINER_ROSTER);
    }

    // The running number gives both the id and the roster place: the first hero is 1000 in place
    // 0, the second 1001 in place 1. It is raised only when the hero is placed, so the two stay in
    // step.
    ObjectHero* add(int tableId, int level)
    {
        auto* hero = static_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, 1000 + next));
        hero->SetTableID(tableId);
        hero->SetLevel(level);
        self->Add_Hero(next++, EM_HERO_CONTAINER_ROSTER, hero, 0);
        return hero;
    }
    // Replaces the whole line-up, leaving default ids in the places not named. The array has six
    // places, so no more than six heroes may be passed.
    void lineUp(std::initializer_list<const ObjectHero*> heroes)
    {
        std::array<X_GUID, 6> six{};
        size_t k = 0;
        for (const ObjectHero* hero : heroes)
            six[k++] = X_GUID(hero->GetGuid());
        self->playerData()->SetFightHero(six.data());
    }
    // Null means either that no screen has this class name or that its window is not of the type
    // asked for, so tests check the result before using it.
    template <class View>
    View* viewOf(const char* className)
    {
        for (const auto& screen : UISystem::GetSingleton()->screens())
            if (screen->GetClassName() == className)
                return dynamic_cast<View*>(screen->GetWindow());
        return nullptr;
    }
    // The mode goes into the pool before the event, because the screen is told what to list
    // through the pool and not by the event.
    HeroToAllOperateUIView* roster(int mode)
    {
        pool->setShowHeroUI(mHeroShowUIType{mode});
        game.raise(GAME_EVENT_HERO_OPERATE_SHOW);
        game.frames(2);
        return viewOf<HeroToAllOperateUIView>("HeroToAllOperateUI");
    }
    static std::vector<int> tableIds(const std::vector<ObjectHero*>& heroes)
    {
        std::vector<int> ids;
        for (const ObjectHero* hero : heroes)
            ids.push_back(hero->GetTableID());
        return ids;
    }

    HeadlessGame game;
    DataPool* pool = nullptr;
    ObjectManager* objects = nullptr;
    ObjectSelf* self = nullptr;
    int next = 0;
    std::vector<std::string> tips;
};

TEST_F(HeroGrowthScreens, TheRosterPagesSixCardsAndFiltersByGrade)
{
    // Thirteen heroes at levels 1 to 13: the even steps add seven blue ones, the odd steps six
    // white ones. At six cards a page they fill two pages and put one card on a third.
    for (int k = 0; k < 13; ++k)
        add(k % 2 ? TOBIN : VEY, 1 + k);
    HeroToAllOperateUIView* view = roster(HeroToAllOperateUIView::ALL_HEROES);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->heroes().size(), 13u);
    ASSERT_NE(view->pages(), nullptr);
    EXPECT_EQ(view->pages()->pageCount(), 3);
    EXPECT_TRUE(std::ranges::is_sorted(view->heroes(), std::greater<>(), &ObjectHero::GetLevel)) << "highest first";
    ASSERT_NE(view->card(12), nullptr) << "the last page holds the thirteenth";
    // Card 12 is the first of the third page, as 12 is twice six, and its position matches card 0
    // because positions count from the card's own parent.
    EXPECT_EQ(view->card(12)->position(), view->card(0)->position()) << "in the first place of its page";

    view->onButtonHeroShowDialog(2);
    // Filter 2 drops the seven blue heroes and leaves the six white ones.
    EXPECT_EQ(view->heroes().size(), 6u) << "white and green only";
    ASSERT_NE(view->countLabel(), nullptr);
    EXPECT_EQ(view->countLabel()->string(), "6/" + std::to_string(self->playerData()->getFieldNum()));
    // The close button goes through the same handler as the grades, so its tag must not be taken
    // for a filter.
    view->onButtonHeroShowDialog(QualityFilter::CLOSE_TAG);
    EXPECT_EQ(view->qualityFilter(), 2) << "closing the panel changes nothing";
    view->onButtonHeroResolve(nullptr);
    EXPECT_EQ(view->qualityFilter(), 0) << "a tab resets the filter";
}

TEST_F(HeroGrowthScreens, ACardsLevelAndRankStandClearOfItsStarsAndGradeLetter)
{
    ObjectHero* hero = add(VEY, 100); // the widest level a card shows
    hero->SetAdvancedLevel(10);
    // Quality 6 goes one past the last grade letter: the card shows six stars, but its letter is
    // still the one for 5.
    for (const int quality : {1, 5, 6}) {
        hero->SetQuality(EM_HERO_QUALITY_TYPE{quality});
        const auto card = heroCard(*hero, {}, 10);
        ASSERT_NE(card, nullptr);
        std::vector<Rect> marks, numbers;
        for (const auto& child : card->children()) {
            if (child->name() == HeroHeadIcon::STAR_NAME || child->name() == HeroHeadIcon::GRADE_NAME)
                marks.push_back(child->boundingBox());
            if (child->name() == HeroHeadIcon::LEVEL_NAME || child->name() == HeroHeadIcon::RANK_NAME)
                numbers.push_back(child->boundingBox());
        }
        // One letter is added to the stars, so quality 1 gives two marks and quality 6 gives
        // seven.
        EXPECT_EQ(marks.size(), static_cast<size_t>(quality + 1)) << "the stars and the letter";
        const auto* letter = dynamic_cast<const Sprite*>(card->childByName(HeroHeadIcon::GRADE_NAME));
        ASSERT_NE(letter, nullptr);
        // The letter may be drawn from a sprite frame or from a texture of its own, so the name is
        // taken from whichever it has.
        const std::string shown = letter->spriteFrame() ? letter->spriteFrame()->name : letter->texture()->name();
        EXPECT_EQ(shown, GetQualityString(std::min(quality, 5))) << "a letter, never a type icon";
        ASSERT_EQ(numbers.size(), 2u);
        // Both numbers are tried against each mark. Bounding boxes can be compared directly
        // because all of them are children of the same card.
        for (const Rect& number : numbers)
            for (const Rect& mark : marks)
                EXPECT_FALSE(number.intersects(mark)) << "quality " << quality << ": " << number.origin.x << "+"
                                                      << number.size.width << " reaches " << mark.origin.x;
    }
}

TEST_F(HeroGrowthScreens, ACardsLevelAndRankTakeTurnsNeverDrawnOverEachOther)
{
    ObjectHero* hero = add(VEY, 12);
    // Left alone, and as a screen leaves it that rebuilds its cards every 0.3 s (the line-up during the tutorial).
    for (const int rebuildEvery : {0, static_cast<int>(0.3 / game.director->frameInterval())}) {
        SCOPED_TRACE(rebuildEvery);
        std::shared_ptr<LogicTouchItem> card;
        const Node* level = nullptr;
        const Node* rank = nullptr;
        // Takes the old card off the scene before adding the new one, and fetches both labels
        // again, since the earlier pointers belong to the card just replaced.
        const auto build = [&] {
            if (card)
                card->removeFromParent();
            card = heroCard(*hero, {}, 10);
            ASSERT_NE(card, nullptr);
            game.director->runningScene()->addChild(card);
            level = card->childByName(HeroHeadIcon::LEVEL_NAME);
            rank = card->childByName(HeroHeadIcon::RANK_NAME);
            ASSERT_TRUE(level && rank);
        };
        build();
        int levelAlone = 0, rankAlone = 0;
        const int steps = static_cast<int>(10 / game.director->frameInterval());
        for (int k = 0; k < steps; ++k) {
            // The test for zero comes first, as it also keeps the remainder from dividing by zero.
            if (rebuildEvery && k % rebuildEvery == 0)
                build();
            game.frames(1);
            const int a = level->opacity(), b = rank->opacity();
            // The smaller opacity must be 0, so one label is fully hidden in each frame. A
            // cross-fade with both half visible would fail here.
            EXPECT_EQ(std::min(a, b), 0) << "frame " << k << ": " << a << " and " << b;
            levelAlone += a == 255;
            rankAlone += b == 255;
        }
        EXPECT_GT(levelAlone, 0);
        // A rebuilt card starts its cycle afresh, so within 0.3 seconds the rank never reaches
        // full opacity. Left alone for ten seconds, it must get there at least once.
        EXPECT_EQ(rankAlone > 0, rebuildEvery == 0) << "a turn of its own, when the card stands long enough";
        card->removeFromParent();
    }
}

class HeroCardsAtSize : public HeroGrowthScreens, public ::testing::WithParamInterface<Size> {
protected:
    // The parameter is read during construction because the window size has to be known when the
    // game member is built.
    HeroCardsAtSize() : HeroGrowthScreens(GetParam()) {}
};

TEST_P(HeroCardsAtSize, TheLineUpsCardsNeverDrawTheirLevelAndRankOverEachOther)
{
    ObjectHero* first = add(VEY, 10);
    ObjectHero* second = add(TOBIN, 100);
    for (ObjectHero* hero : {first, second})
        hero->SetDataReady();
    lineUp({first, second});
    game.raise(GAME_EVENT_TEAMLIST_SHOW);
    game.frames(2);
    // The plain node type is enough here, as the cards are found by name below it.
    Node* view = viewOf<Node>("TeamListUI");
    ASSERT_NE(view, nullptr);
    // Searches depth first, the node itself before its children. It is held in a std::function so
    // that the lambda can call itself by name.
    std::function<const Node*(const Node&, const std::string&)> find = [&](const Node& node, const std::string& name) {
        if (node.name() == name)
            return &node;
        for (const NodePtr& child : node.children())
            if (const Node* found = find(*child, name))
                return found;
        // A bare nullptr would give the lambda a second return type and stop it compiling.
        return static_cast<const Node*>(nullptr);
    };
    // Converts two opposite corners to world space, so that offsets and scales of the parents
    // count as well. This gives the true box only for nodes that are not rotated.
    const auto box = [](const Node& node) {
        const Rect local{{0, 0}, node.contentSize()};
        const Vec2 low = node.convertToWorldSpace(local.origin);
        const Vec2 high = node.convertToWorldSpace({local.maxX(), local.maxY()});
        return Rect{low, Size{high.x - low.x, high.y - low.y}};
    };
    const int steps = static_cast<int>(6 / game.director->frameInterval());
    for (int k = 0; k < steps; ++k) {
        game.frames(1);
        // The cards are looked up again in each frame, so a card that the screen rebuilt in
        // between is not read through an old pointer.
        for (const char* name : {"team-card-0", "team-card-1"}) {
            const Node* card = find(*view, name);
            ASSERT_NE(card, nullptr) << name;
            const Node* level = card->childByName(HeroHeadIcon::LEVEL_NAME);
            const Node* rank = card->childByName(HeroHeadIcon::RANK_NAME);
            const Node* grade = card->childByName(HeroHeadIcon::GRADE_NAME);
            ASSERT_TRUE(level && rank && grade) << name;
            EXPECT_EQ(std::min(level->opacity(), rank->opacity()), 0) << name << " at frame " << k;
            for (const Node* number : {level, rank})
                EXPECT_FALSE(box(*number).intersects(box(*grade))) << name << ": " << number->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HeroCardsAtSize,
                         ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}), [](const auto& info) {
                             // The cast to int gives names like 640x960; a float would print with
                             // a decimal point, which test names may not contain.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST_F(HeroGrowthScreens, TheRankBarFillsFromTheLeftEndOfItsTrack)
{
    ObjectHero* hero = add(TOBIN, 30);
    hero->SetAdvancedExp(10);
    pool->SetSelectHero(hero);
    game.raise(GAME_EVENT_HERORTOJINJIE_SHOW);
    game.frames(60);
    auto* view = viewOf<HeroToJinJieUIView>("HeroToJinJieUI");
    ASSERT_TRUE(view && view->rankBar() && view->rankBar()->bar() && view->rankTrack());
    const Node& track = *view->rankTrack();
    const ProgressBar& fill = *view->rankBar()->bar();
    // The track and the fill may hang under different parents, so their ends are compared in world
    // space. Checking the right end too catches a bar that starts in the right place but has the
    // wrong length.
    const float trackLeft = track.convertToWorldSpace({0, 0}).x;
    const float trackRight = track.convertToWorldSpace({track.contentSize().width, 0}).x;
    EXPECT_NEAR(fill.convertToWorldSpace({0, 0}).x, trackLeft, 1);
    EXPECT_NEAR(fill.convertToWorldSpace({fill.contentSize().width, 0}).x, trackRight, 1);
}

TEST_F(HeroGrowthScreens, AFlickTurnsTheRosterPage)
{
    for (int k = 0; k < 13; ++k)
        add(TOBIN, 1 + k);
    HeroToAllOperateUIView* view = roster(HeroToAllOperateUIView::ALL_HEROES);
    ASSERT_NE(view, nullptr);
    game.frames(60);
    ScrollViewPage* pages = view->pages();
    ASSERT_NE(pages, nullptr);
    const Size window = kit::windowSize();
    // The finger starts at 80% of the page's width and moves left by 60% of the window's, leaving
    // it room to travel. In a window 640 wide, each of the eight steps is 48.
    const Vec2 from = pages->convertToWorldSpace({0.8f * pages->viewSize().width, 0.45f * pages->viewSize().height});
    auto& touches = TouchDispatcher::shared();
    touches.began(1, from);
    for (int step = 1; step <= 8; ++step) {
        touches.moved(1, from - Vec2{0.6f * window.width * float(step) / 8, 0});
        // A frame between moves spreads the drag over time, so it arrives as a flick and not as
        // one jump.
        game.frames(1);
    }
    touches.ended(1, from - Vec2{0.6f * window.width, 0});
    game.frames(60);
    // Pages count from 0, so this is the second one.
    EXPECT_EQ(pages->currentPage(), 1);
}

// Six heroes are added and four fail one condition each: one is in the line-up, one is level 2,
// one has experience and one has trained health. The two left come out with the white one first,
// although the blue one was added before it.
TEST_F(HeroGrowthScreens, OnlyUntouchedHeroesOfLevelOneOutsideTheLineUpMayBeDecomposed)
{
    ObjectHero* fighting = add(TOBIN, 1);
    add(VEY, 1);
    add(TOBIN, 1);
    add(BRAM, 2);
    ObjectHero* experienced = add(TOBIN, 1);
    experienced->SetExp(1);
    ObjectHero* trained = add(TOBIN, 1);
    trained->SetTrainHP(4);
    lineUp({fighting});
    HeroToAllOperateUIView* view = roster(HeroToAllOperateUIView::DECOMPOSE);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(tableIds(view->heroes()), (std::vector<int>{TOBIN, VEY})) << "the lower quality first";
    view->heroItemTouchEndHook(*view->card(1));
    view->heroItemTouchEndHook(*view->card(0));
    EXPECT_EQ(view->selection().size(), 2u);
    // A second tap on a chosen card takes it out again, which leaves only the hero of card 0
    // selected.
    view->heroItemTouchEndHook(*view->card(1));
    EXPECT_EQ(view->selection(), (std::vector<uint64_t>{view->heroes()[0]->GetGuid()}));
    EXPECT_FALSE(view->checkMark(1)->isVisible());
}

TEST_F(HeroGrowthScreens, TheLineUpTakesFivePicksAtMost)
{
    std::vector<ObjectHero*> heroes;
    for (int k = 0; k < 7; ++k)
        heroes.push_back(add(TOBIN, 10 + k));
    // Four places are taken from the start, so the first tap below makes the fifth pick and the
    // next one goes over the limit.
    lineUp({heroes[0], heroes[1], heroes[2], heroes[3]});
    HeroToAllOperateUIView* view = roster(HeroToAllOperateUIView::FORMATION);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->battleCount(), 4);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(view->checkMark(k)->isVisible()) << "the line-up comes first, ticked";
    view->heroItemTouchEndHook(*view->card(4));
    game.frames(1);
    EXPECT_TRUE(tips.empty());
    view->heroItemTouchEndHook(*view->card(5));
    // A tip reaches the recorder through the event system, so a frame is run before the tips are
    // counted.
    game.frames(1);
    EXPECT_EQ(tips.size(), 1u) << "the sixth pick is refused";
    EXPECT_FALSE(view->checkMark(5)->isVisible());
    EXPECT_EQ(view->battleCount(), 5);
    EXPECT_EQ(view->selection().size(), 5u);
}

// The four heroes differ in what bars them from giving: the receiver itself, one at level 1 and
// one in the line-up. Being young or in the line-up does not bar a hero from receiving, so the
// second picker lists all but the chosen giver.
TEST_F(HeroGrowthScreens, ThePickerOffersReceiversAndGiversApartAndCancellingKeepsTheReceiver)
{
    ObjectHero* receiver = add(BRAM, 30);
    ObjectHero* giver = add(VEY, 30);
    ObjectHero* young = add(HROLF, 1);
    ObjectHero* fighting = add(TOBIN, 20);
    lineUp({fighting});
    pool->SetSelectHero(receiver);
    game.raise(GAME_EVENT_INHERIT_SHOW);
    game.frames(2);
    auto* inherit = viewOf<HeroToInheritUIView>("HeroToInheritUI");
    ASSERT_NE(inherit, nullptr);

    inherit->addInheritHero(nullptr);
    game.frames(2);
    auto* picker = viewOf<HeroToInheritListUIView>("HeroToInheritListUI");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->heroes(), (std::vector<ObjectHero*>{giver})) << "no receiver, young or fighting giver";
    // Takes the first card of the first page, which is the only giver on offer.
    picker->onButtonInherit(
        *static_cast<LogicTouchItem*>(picker->pages()->container()->childByTag(0)->children()[0].get()));
    game.frames(2);
    EXPECT_EQ(pool->getInheritHero(), giver);
    // The view is fetched again because the picker was opened over it in the meantime.
    inherit = viewOf<HeroToInheritUIView>("HeroToInheritUI");
    ASSERT_NE(inherit, nullptr);
    EXPECT_EQ(inherit->receiver(), receiver);
    EXPECT_NE(inherit->getInheritTips(true), inherit->getInheritTips(false));

    inherit->heroItemTouchEndHook(nullptr);
    game.frames(2);
    picker = viewOf<HeroToInheritListUIView>("HeroToInheritListUI");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(tableIds(picker->heroes()), (std::vector<int>{BRAM, HROLF, TOBIN})) << "all but the giver";
    // The pick is dropped, so both the pool's selection and the reopened view must still name the
    // first receiver.
    picker->onButtonClose(nullptr);
    game.frames(2);
    EXPECT_EQ(pool->GetSelectHero(), receiver) << "a cancelled pick keeps the receiver";
    ASSERT_NE(viewOf<HeroToInheritUIView>("HeroToInheritUI"), nullptr);
    EXPECT_EQ(viewOf<HeroToInheritUIView>("HeroToInheritUI")->receiver(), receiver);
    (void)young;
}

// A level 1 hero with an empty bag fails on both counts. Exactly one tip must appear, and its text
// shows which check comes first.
TEST_F(HeroGrowthScreens, EvolvingIsRefusedForMaterialsBeforeTheLevel)
{
    pool->SetSelectHero(add(VEY, 1));
    game.raise(GAME_EVENT_HERO_EVOLVE_SHOW);
    game.frames(2);
    auto* view = viewOf<HeroToEvolveUIView>("HeroToEvolveUI");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->allMaterialsEnough()) << "an empty bag";
    EXPECT_EQ(view->materialId(0), 12050011);
    EXPECT_EQ(view->materialId(2), -1) << "two materials in this grade";
    view->onEnsureButton(nullptr);
    game.frames(1);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], kit::text(300));
}

TEST_F(HeroGrowthScreens, TheFightValueAnEvolvePromisesIsTheOneTheEvolvedHeroHas)
{
    for (const auto& [tableId, level] : {std::pair{TOBIN, 1}, {TOBIN, 10}, {BRAM, 18}, {VEY, 30}}) {
        ObjectHero* hero = add(tableId, level);
        pool->SetSelectHero(hero);
        game.raise(GAME_EVENT_HERO_EVOLVE_SHOW);
        game.raise(GAME_EVENT_HERO_EVOLVE_UPDATA);
        game.frames(2);
        auto* view = viewOf<HeroToEvolveUIView>("HeroToEvolveUI");
        ASSERT_NE(view, nullptr);
        // The promise is copied out before the growth rate changes, so it cannot follow the hero's
        // new value.
        const std::string promised = view->fightAfter();
        // Stands in for the evolve itself: one step more of growth rate, after which the hero's
        // own fight value is the measure.
        hero->SetGrowRate(hero->GetGrowRate() + 1);
        EXPECT_EQ(promised, std::to_string(hero->getHeroFightValue(-1))) << tableId << " at level " << level;
        game.raise(GAME_EVENT_HERO_EVOLVE_CLOSE);
        game.frames(1);
    }
}

TEST_F(HeroGrowthScreens, TheTutorialStepsOfTheRecruitAndTheRosterTakeTheirControls)
{
    // A case without a control checks only whether the overlay is there and which step it shows.
    struct Case {
        const char* screen;
        const char* className;
        int step;
        bool overlay;
        const char* control = nullptr; // what the step's highlight stands on
    };
    // The evolve screen needs a selected hero and the roster a mode, so both are in the pool
    // before the loop opens any screen.
    pool->SetSelectHero(add(TOBIN, 3));
    add(BRAM, 2);
    pool->setShowHeroUI(static_cast<mHeroShowUIType>(HeroToAllOperateUIView::FORMATION));
    for (const Case c :
         {Case{"HeroCardZhao", "HeroCardZhaoUI", 14, true}, Case{"HeroCardZhao", "HeroCardZhaoUI", 15, false},
          Case{"HeroToAllOperate", "HeroToAllOperateUI", 23, true}, Case{"heroToEvolve", "HeroToEvolveUI", 44, true},
          Case{"heroToEvolve", "HeroToEvolveUI", 49, true, "drop-fight"}}) {
        // The step is captured by value, since the function outlives this expression and is called
        // while the screen is shown.
        currentTutorialStep = [step = c.step] { return step; };
        game.raise(GAME_EVNET_GUIDE_SHOW, {c.screen});
        game.frames(2);
        auto* view = viewOf<ScreenView>(c.className);
        ASSERT_NE(view, nullptr) << c.className;
        EXPECT_EQ(view->guide() != nullptr, c.overlay) << c.className << " " << c.step;
        if (view->guide())
            EXPECT_EQ(view->guide()->tipId(), c.step);
        if (c.control && view->guide()) {
            game.frames(60); // the dialog that holds the control pops in
            const NodePtr control = view->namedNode(c.control);
            ASSERT_NE(control, nullptr) << c.control;
            const Size box = control->contentSize();
            // The highlight must stand on the centre of the control, given in world space.
            EXPECT_EQ(view->guide()->stepPosition(), control->convertToWorldSpace({box.width / 2, box.height / 2}))
                << c.step << " stands beside " << c.control;
        }
        // Screens are cleared between cases, as the same one is opened for two steps in a row and
        // must show the overlay of the new step.
        game.hideAll();
    }
    // The recruit step's overlay stands for the gold recruit button, which records its kind.
    pool->SetZmindex(-1);
    currentTutorialStep = [] { return 14; };
    game.raise(GAME_EVNET_GUIDE_SHOW, {"HeroCardZhao"});
    game.frames(2);
    auto* recruit = viewOf<ScreenView>("HeroCardZhaoUI");
    ASSERT_NE(recruit, nullptr);
    ASSERT_NE(recruit->guide(), nullptr);
    // The pool's value was set to -1 beforehand, so finding the gold kind afterwards proves that
    // this call recorded it.
    recruit->guide()->guideMenuItemCallback(nullptr);
    EXPECT_EQ(pool->GetZmindex(), HeroCardZhaoUIView::RECORDED_GOLD);
    // The step function is shared beyond this test, so it is cleared to keep later tests from
    // seeing a tutorial in progress.
    currentTutorialStep = nullptr;
}

} // namespace
} // namespace zelt::testing
