/*
 * Runs the home page. The screen object reacts to events, and the view ties the layout's nodes to
 * its members and taps, then refreshes in two degrees: a light pass on loading, which unlocks the
 * navigation bar, and a full one that adds the tutorial step, the birds and the pulsing
 * highlights. Most taps first write the page or selection the next screen should start with into
 * the data pool and then push that screen's show event, so this order must be kept.
 */
#include "screens/home/MainPageUI.h"

#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/Label.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "screens/home/Bird.h"
#include "screens/home/HomePlayer.h"
#include "screens/home/MainNavgView.h"
#include "screens/home/MainStatusView.h"
#include "services/EventSystem.h"
#include "services/GlobalData.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zelt {
namespace {

/// The names of the tip marks in the layout, by index.
constexpr std::array<const char*, MainPageUIView::TIP_MARKS> TIP_NAMES{
    "tipsVip",     "tipsQianDao", "tipsChongZhi", "tipsTongGuan", "tipsLiBao",     "tipsRenWu",
    "tipsJiangLi", "tipsDaTing",  "tipsDaoJu",    "tipsMail",     "tipsZhuangBei", "tipsMaoXian",
};
constexpr std::array<const char*, MainPageUIView::HIGHLIGHTS> HIGHLIGHT_NAMES{"macti1", "macti2", "macti3", "macti4",
                                                                              "macti5"};
/// The groups of nodes laid out in points of the 768-point-wide design, which the view scales to the window.
constexpr std::array<const char*, 4> GROUP_NAMES{"mTopGroup", "mLeftGroup", "mRightGroup", "mBottomGroup"};
/// The feature buttons by their node names.
constexpr std::array<const char*, 13> FEATURE_NAMES{"vip-gifts", "sign-in",   "events", "top-up", "arena",
                                                    "recharge",  "mail",      "quests", "feats",  "inherit",
                                                    "heroes",    "equipment", "bag"};
// All of these lead to onMainPageBtn, which tells the buttons apart by their tag and not by the
// selector.
constexpr std::array<const char*, 12> FEATURE_SELECTORS{
    "onButton1", "onButton2", "onButton3", "onButton4",  "onButton5",  "onButton6",
    "onButton7", "onButton8", "onButton9", "onButton10", "onButton11", "onButton12",
};

constexpr int MOST_BIRDS = 8;
constexpr float BIRD_SPREAD = 100;
constexpr float HIGHLIGHT_FADE_SECONDS = 2.0f;
constexpr mShopShowUIType RECRUIT_TAB{0};
constexpr mEquipShowUIType EQUIPMENT_LIST{0};
constexpr mHeroShowUIType ROSTER_FROM_MAIN_PAGE{0};

/// A uniform number in [0, 1).
float unitRandom()
{
    return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f);
}

// May be null; callers then skip their write to the pool and carry on with the event.
DataPool* pool()
{
    return DataPool::GetSingleton();
}

/// The activity-centre page each activity button opens.
struct ActivityButton {
    int tag;
    int page;
};
// A tap on tag 3, for instance, stores page 0 and opens the activity centre. These tags must not
// also appear in the switch of onMainPageBtn, which would replace the event chosen here.
constexpr std::array<ActivityButton, 4> ACTIVITY_PAGES{{
    {MainPageUIView::RECHARGE_AWARDS, 7},
    {MainPageUIView::VIP_GIFTS, 2},
    {MainPageUIView::SIGN_IN, 0},
    {MainPageUIView::ATHLETICS, 3},
}};

} // namespace

const ScreenDescription MainPageUI::DESCRIPTION{
    .className = "MainPageUI",
    .name = "MainPage",
    .group = 0,
    .layout = "MainPage.layout",
    .viewClass = "MainPageUIView",
    .show = GAME_EVENT_MAINPAGE_SHOW,
    .refresh = GAME_EVENT_MAINPAGE_UPDATA,
    .guide = true,
    .refreshWhileShown = true,
};

// The show and chat events get their own handling in OnGameEvent; the refresh and guide events go
// on to the base class.
void MainPageUI::CareEvent()
{
    careAbout(GAME_EVENT_MAINPAGE_SHOW);
    careAbout(GAME_EVENT_MAINPAGE_UPDATA);
    careAbout(GAME_EVNET_GUIDE_SHOW);
    careAbout(GAME_EVENT_CHATMESSAGE_UPDATA);
}

void MainPageUI::OnGameEvent(const tGameEventData* event)
{
    if (!event)
        return;
    switch (event->id()) {
    case GAME_EVENT_MAINPAGE_SHOW:
        // Cleared before the page shows, because this is the value for which the bar's home button
        // counts as current. A leftover campaign entry would make home look like a different
        // place.
        if (DataPool* data = pool())
            data->setMainNavgShowUI(MAIN_NAVG_NONE);
        Show(1);
        break;
    case GAME_EVENT_CHATMESSAGE_UPDATA:
        // When the page is hidden, has no view or may not update, the event is simply dropped.
        // Nothing is queued, since the next update reads the newest message from the pool anyway.
        if (const UISystem* system = UISystem::GetSingleton();
            IsShow() && view() && system && system->isCanUpdate(this))
            view()->updateChatMessageInfo();
        break;
    default: Screen::OnGameEvent(event);
    }
}

std::shared_ptr<MainPageUIView> MainPageUIView::create()
{
    auto view = std::make_shared<MainPageUIView>();
    return view->init() ? view : nullptr;
}

bool MainPageUIView::init()
{
    // Used for the node groups and again for the birds' offsets, so both follow the same design
    // scale.
    m_scale = GlobalData::GetSingleton()->getScale();
    // The birds fly from the shared sheets before the home scene has loaded them.
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    return true;
}

void MainPageUIView::bind(LayoutBinder& layout)
{
    layout.member(STATUS_BAR, mMainStatus);
    layout.member(NAVIGATION_BAR, mMainNavg);
    // The bars' slots too: the player's new figures reach the header at once, also while another screen, such as
    // the news board, holds the input and the page waits for its full refresh.
    bindBars(layout);
    layout.member("mBackdrop", mBackdrop);
    layout.member("mAction", mAction);
    layout.member("mMessage", mMessage);
    // The index is the link between name and mark, so TIP_NAMES must keep the order of the Mark
    // values: entry 9 is "tipsMail" and MARK_MAIL is 9.
    for (size_t k = 0; k < TIP_MARKS; ++k)
        layout.member(TIP_NAMES[k], m_tips[k]);
    for (size_t k = 0; k < HIGHLIGHTS; ++k)
        layout.member(HIGHLIGHT_NAMES[k], m_highlights[k]);
    for (size_t k = 0; k < GROUP_NAMES.size(); ++k)
        layout.member(GROUP_NAMES[k], m_groups[k]);
    layout.member("buttomMenu", buttomMenu);
    layout.member("mPosPanel", mPosPanel);
    layout.member("mMsgNotice", mMsgNotice);
    layout.member("mailicon", mailicon);
    layout.member("achicon", achicon);
    layout.member("mAchieve", mAchieve);
    layout.onTap("HeroLiaoTian", &MainPageUIView::onHeroLiaoTian);
    layout.onTap("mChatItem", &MainPageUIView::onHeroLiaoTian);
    layout.onTap("qiandaobtn", &MainPageUIView::onqiandao);
    for (const char* selector : FEATURE_SELECTORS)
        layout.onTap(selector, &MainPageUIView::onMainPageBtn);
}

// The first seven steps register a number alone; the others also give the handler to run and the
// name of the node they concern.
void MainPageUIView::addTutorialSteps()
{
    for (const int step : {1, 2, 88, 93, 98, 99, 100})
        addGuideStep(step);
    for (const int step : {3, 109})
        addGuideStep(step, &MainPageUIView::onGuideLevelList, std::string("nav-campaign"));
    addGuideStep(89, &MainPageUIView::onButtonJumpAchievent, std::string("feats"));
    addGuideStep(94, &MainPageUIView::onButtonJumpZhaoMu, std::string("nav-store"));
    addGuideStep(101, &MainPageUIView::onButtonJumpEquipList, std::string("equipment"));
}

// Gathers the feature buttons the layout really has, then walks the groups with an explicit stack
// to add each label at any depth. The labels come out in stack order, last group first, so callers
// should not rely on their sequence.
std::vector<NodePtr> MainPageUIView::guideValues()
{
    std::vector<NodePtr> values;
    for (const char* name : FEATURE_NAMES)
        if (NodePtr button = namedNode(name))
            values.push_back(std::move(button));
    // The names under the buttons.
    std::vector<Node*> pending;
    for (const auto& group : m_groups)
        if (group)
            pending.push_back(group.get());
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (const NodePtr& child : node->children()) {
            if (dynamic_cast<Label*>(child.get()))
                values.push_back(child);
            pending.push_back(child.get());
        }
    }
    return values;
}

void MainPageUIView::scaleToWindow()
{
    for (const auto& group : m_groups)
        if (group)
            group->setScale(m_scale);
    // The sky covers the whole window, cut at the sides of a narrow one rather than stretched. It is published at
    // the size a 640x960 window draws it, so that there it is copied unscaled.
    const Size window = kit::windowSize();
    // An empty picture is left alone, as its size is the divisor below.
    if (mBackdrop && !mBackdrop->contentSize().empty()) {
        const Size sky = mBackdrop->contentSize();
        // The larger factor makes the sky cover both directions. A 640x960 sky in a 640x1136
        // window has factors 1 and about 1.18; with 1.18 it is some 757 wide and loses about 117
        // at the sides.
        mBackdrop->setScale(std::max(window.width / sky.width, window.height / sky.height));
    }
}

void MainPageUIView::onLayoutLoaded()
{
    scaleToWindow();
    addTutorialSteps();
    // A light pass: it unlocks the navigation bar but adds no birds and no tutorial step.
    onDataUpdate(false);
    if (DataPool* data = pool())
        data->setMainNavgShowUI(MAIN_NAVG_NONE);
    updateChatMessageInfo();
    // Every mark is put out first, because updateTips leaves some of them untouched and may not
    // know about mail yet.
    for (int k = 0; k < TIP_MARKS; ++k)
        showorHideTips(k, false);
    updateTips();
}

// Any earlier flock is removed on both kinds of refresh, so a light one leaves the sky empty until
// the next full one.
void MainPageUIView::onDataUpdate(bool full)
{
    if (mMessage)
        mMessage->setLocalZOrder(MESSAGE_Z);
    if (mMainStatus)
        mMainStatus->onDataUpdate(full);
    if (mMainNavg)
        mMainNavg->setTouch(true);
    if (const auto holder = m_birdHolder.lock())
        holder->removeFromParent(true);
    m_birdHolder.reset();
    if (!full)
        return;
    if (mAction) {
        // The holder belongs to mAction and the view keeps a weak pointer, so removing it from its
        // parent frees the whole flock. With the chat background at 5 it is added at 4.
        auto holder = Node::create();
        holder->setPosition(0, 0);
        mAction->addChild(holder, (mMessage ? mMessage->localZOrder() : MESSAGE_Z) - 1);
        m_birdHolder = holder;
    }
    guidFUNC();
    // Must come after the holder is stored, since addeffect puts the birds into it.
    addeffect();
}

// Without a holder no birds are made, but the highlights still pulse.
void MainPageUIView::addeffect()
{
    const auto holder = m_birdHolder.lock();
    // A draw of 0 gives one bird and a draw of 0.5 gives 8 * 0.5 + 1 = 5.
    const int birds = static_cast<int>(MOST_BIRDS * unitRandom() + 1);
    for (int k = 0; k < birds && holder; ++k) {
        // Turns the draw into an offset to either side: 0.75 becomes 0.5 and so 50 design points,
        // before scaling.
        const float dx = (2 * unitRandom() - 1) * BIRD_SPREAD;
        const float dy = (2 * unitRandom() - 1) * BIRD_SPREAD;
        if (auto bird = Bird::creatBird()) {
            bird->setPosition(dx * m_scale, dy * m_scale);
            holder->addChild(std::move(bird));
        }
    }
    for (const auto& highlight : m_highlights) {
        if (!highlight)
            continue;
        // A new refresh starts the pulse afresh rather than piling another one on.
        highlight->stopAllActions();
        // Starting at 0 makes the first fade-out invisible: a highlight stays dark for two
        // seconds, then brightens over the next two.
        highlight->setOpacity(0);
        highlight->runAction(
            repeatForever(sequence(fadeTo(HIGHLIGHT_FADE_SECONDS, 0), fadeTo(HIGHLIGHT_FADE_SECONDS, 255))));
    }
}

// An event of -1 means that the tag opens nothing; the click sounds even then.
void MainPageUIView::onMainPageBtn(Node* item)
{
    const int tag = item ? item->tag() : 0;
    DataPool* data = pool();
    int event = -1;
    for (const ActivityButton& button : ACTIVITY_PAGES)
        if (button.tag == tag) {
            if (data)
                data->setActivityShowUI(static_cast<mActivityShowUIType>(button.page));
            event = GAME_EVENT_COLLECTION_ACTIVITY_SHOW;
        }
    switch (tag) {
    case INHERIT:
        // Drops a hero selected earlier, so that the inherit screen does not start with one.
        if (data)
            data->SetSelectHero(nullptr);
        event = GAME_EVENT_INHERIT_SHOW;
        break;
    case HEROES:
        if (data)
            data->setShowHeroUI(ROSTER_FROM_MAIN_PAGE);
        event = GAME_EVENT_HERO_OPERATE_SHOW;
        break;
    case ACHIEVEMENTS: event = GAME_EVENT_ACHIEVEMENTVIEW_SHOW; break;
    case TASKS:
        SendLogicPacket::AskQuest();
        event = GAME_EVENT_TASKINFO_SHOW;
        break;
    case MAIL: event = GAME_EVENT_MESSAGE_SHOW; break;
    case EQUIPMENT:
        // The mark goes out on the tap itself, without waiting for the screen to open.
        showorHideTips(MARK_EQUIPMENT, false);
        if (data)
            data->setEquipShowUI(EQUIPMENT_LIST);
        event = GMAE_EVENT_EQUIP_STRENGTHEN_SHOW;
        break;
    case BAG:
        showorHideTips(MARK_ITEMS, false);
        event = GAME_EVENT_BAGOWN_SHOW;
        break;
    case RECHARGE: event = GAME_EVENT_RECHARGE_SHOW; break;
    default: break;
    }
    if (event != -1)
        home::push(event);
    home::playClick();
}

void MainPageUIView::onHeroLiaoTian(Node*)
{
    home::push(GAME_EVENT_CHATMESSAGE_SHOW);
}

// Writes no page into the pool, unlike the activity buttons, so the page stored last stays in
// force.
void MainPageUIView::onqiandao(Node*)
{
    home::push(GAME_EVENT_COLLECTION_ACTIVITY_SHOW);
    SendLogicPacket::AskHuoDong();
    home::playClick();
}

// Stores the campaign's entry, 2, before the event, just as the navigation bar does, so that the
// bar's campaign button counts as current on that screen.
void MainPageUIView::onGuideLevelList(Node*)
{
    if (DataPool* data = pool())
        data->setMainNavgShowUI(static_cast<mMainNavgType>(2));
    home::push(GAME_EVENT_LEVELLIST_SHOW);
    home::playClick();
}

void MainPageUIView::onButtonJumpAchievent(Node*)
{
    home::push(GAME_EVENT_ACHIEVEMENTVIEW_SHOW);
    home::playClick();
}

// The tab is stored before the event so that the store finds it when it opens.
void MainPageUIView::onButtonJumpZhaoMu(Node*)
{
    if (DataPool* data = pool())
        data->setShopShowUI(RECRUIT_TAB);
    home::push(GAME_EVENT_SECRETSTORE_SHOW);
    home::playClick();
}

void MainPageUIView::onButtonJumpEquipList(Node*)
{
    if (DataPool* data = pool())
        data->setEquipShowUI(EQUIPMENT_LIST);
    home::push(GMAE_EVENT_EQUIP_STRENGTHEN_SHOW);
    home::playClick();
}

// Null for an index out of range as well as for a mark that the layout lacks.
Sprite* MainPageUIView::tipMark(int index) const
{
    return index >= 0 && index < TIP_MARKS ? m_tips[static_cast<size_t>(index)].get() : nullptr;
}

} // namespace zelt
