/*
 * Runs the hero roster in three modes: looking through all heroes, picking the line-up and
 * choosing heroes to decompose. A full onDataUpdate throws the pages away, and buildList fills
 * mHeroList for the mode and makes a page view that calls back scrollViewInitPage for its cards. A
 * hero, its card and its check mark share one index, which the card carries as user data for the
 * touch hooks. Choices are kept as guids in m_selection, and selectedHeroes turns them into heroes
 * when a confirm sends them. Switching the mode or the quality filter goes through the same full
 * update.
 */
#include "screens/hero/HeroToAllOperateUI.h"

#include "base/Format.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/GetGoods.h"
#include "model/HeroGrowth.h"
#include "model/ObjectHero.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/hero/GrowthKit.h"
#include "services/SoundSystem.h"
#include "ui/GameData.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

#include <algorithm>
#include <cmath>

namespace zelt {
namespace {

constexpr int EMPTY_LIST_TEXT = 820;
constexpr int LINE_UP_FULL_TEXT = 2731;
constexpr int DECOMPOSE_EQUIPPED_TEXT = 1108;
/// Where the hero detail screen was opened from: the roster.
constexpr mHeroInfoUIType FROM_ROSTER{1};
constexpr mHeroShowUIType OPENED_FOR_FORMATION{1};
constexpr mMainNavgType TEAM_ENTRY{1};
// Page size as shares of the window. scrollViewInitPage spreads its columns over the same width,
// so both follow this value.
constexpr float PAGE_WIDTH = 0.88f;
constexpr float PAGE_HEIGHT = 0.43f;
constexpr int MARK_Z = 1;
constexpr float COUNT_SIZE = 24;

struct ModeLook {
    const char* title;
    const char* confirm;
    const char* hint; // none in the first mode
};
// Indexed by mOperateType, so the rows have to stay in the order of the modes. validMode guards
// the index.
constexpr ModeLook MODE_LOOKS[] = {
    {"QV_Txt_hero_all_title.png", "QV_Txt_ensure_fragment.png", nullptr},
    {"QV_Txt_hero_goBattle_title.png", "QV_Txt_Ensure_Battle.png", "QV_Txt_Go_Battle.png"},
    {"QV_Txt_ZhiNeng.png", "QV_Txt_ensure_resolve.png", "QV_Txt_GouXuanXuYao.png"},
};

bool validMode(int mode)
{
    return mode >= HeroToAllOperateUIView::ALL_HEROES && mode <= HeroToAllOperateUIView::DECOMPOSE;
}

bool inLineUp(const ObjectHero* hero)
{
    // Without a player object no hero counts as standing in the line-up.
    const ObjectSelf* me = growthKit::self();
    return me && me->HeroIsBattle(hero);
}

bool trained(const ObjectHero& hero)
{
    return hero.GetTrainAtt() || hero.GetTrainDef() || hero.GetTrainHP() || hero.GetTrainMP();
}

/// Only untouched heroes of level 1 outside the line-up may be decomposed.
bool _filtrateFun(const ObjectHero& hero)
{
    // True means the hero is left out of the decompose list, not that it passes. A level 1 hero
    // with a single point of experience is already left out, as is one with any trained attribute.
    return hero.GetExp() >= 1 || hero.GetLevel() >= 2 || inLineUp(&hero) || trained(hero);
}

bool higherFirst(const ObjectHero* a, const ObjectHero* b)
{
    // Level decides, and quality only breaks a tie. Heroes equal in both may come in either order,
    // since std::sort keeps no order among equals.
    if (a->GetLevel() != b->GetLevel())
        return a->GetLevel() > b->GetLevel();
    return a->GetQuality() > b->GetQuality();
}

bool __heroAllSort(const ObjectHero* a, const ObjectHero* b)
{
    // A line-up hero of level 5 comes before a level 60 hero outside it. Only within the two
    // groups do level and quality count.
    const bool battleA = inLineUp(a);
    if (battleA != inLineUp(b))
        return battleA;
    return higherFirst(a, b);
}

// The reverse of higherFirst: the lowest level comes first, and at the same level the lowest
// quality.
bool __heroResolveSort(const ObjectHero* a, const ObjectHero* b)
{
    if (a->GetLevel() != b->GetLevel())
        return a->GetLevel() < b->GetLevel();
    return a->GetQuality() < b->GetQuality();
}

/// The decomposition's rewards as the reward popup lists them.
RewardList rewardsOf(const GetGoods& goods)
{
    RewardList rewards;
    // Negative amounts are raised to 0, so the popup lists no loss.
    rewards.gold = std::max(goods.getGold(), 0);
    rewards.gems = std::max(goods.getJewel(), 0);
    rewards.exp = std::max(goods.getEXP(), 0);
    const GameData& data = GameData::shared();
    // An id is looked up among the common items first and then among the equipment. One found in
    // neither is dropped from the list.
    for (int i = 0; i < goods.getItemNum(); ++i) {
        const mResolveItem entry = goods.getResolveItem(i);
        if (auto common = data.findCommonItem(entry.tableId))
            rewards.items.push_back({.item = *common, .container = RewardList::COMMON, .count = entry.count});
        else if (auto equipment = data.findEquipment(entry.tableId))
            rewards.items.push_back({.item = *equipment, .container = RewardList::EQUIPMENT, .count = entry.count});
    }
    return rewards;
}

} // namespace

std::shared_ptr<HeroToAllOperateUIView> HeroToAllOperateUIView::create()
{
    auto view = std::make_shared<HeroToAllOperateUIView>();
    return view->init() ? view : nullptr;
}

bool HeroToAllOperateUIView::init()
{
    // -1 stands for a mode not chosen yet, and only then is the one asked for in the data pool
    // taken. Anything out of range falls back to ALL_HEROES, which keeps later uses as an array
    // index valid.
    if (mOperateType == -1)
        if (const DataPool* pool = DataPool::GetSingleton())
            mOperateType = pool->getShowHeroUI();
    if (!validMode(mOperateType))
        mOperateType = ALL_HEROES;
    mScale = kit::uiScale();
    addGuideSteps();
    return true;
}

void HeroToAllOperateUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("heroOperateNode", heroOperateNode);
    layout.member("notTipsMessage", notTipsMessage);
    layout.member("selectTips", selectTips);
    layout.member("rightBtnTxt", rightBtnTxt);
    layout.member("heroResolveBtn", heroResolveBtn);
    layout.member("heroAllBtn", heroAllBtn);
    layout.member("heroGoBattleBtn", heroGoBattleBtn);
    layout.member("mAction1", mAction1);
    layout.onTap("heroAllButton", &HeroToAllOperateUIView::onButtonHeroAll);
    // The layout's name for this button differs from its work: it opens the line-up mode.
    layout.onTap("heroCompoundButton", &HeroToAllOperateUIView::onButtonHeroGoBattle);
    layout.onTap("heroResolveButton", &HeroToAllOperateUIView::onButtonHeroResolve);
    layout.onTap("heroAllEnsure", &HeroToAllOperateUIView::onButtonEnsure);
    layout.onTap("heroFiltrate", &HeroToAllOperateUIView::onButtonFiltrate);
    layout.onTap("onButtonClose", &HeroToAllOperateUIView::onButtonClose);
}

void HeroToAllOperateUIView::onLayoutLoaded()
{
    slideIn(heroOperateNode.lock().get(), mAction1.lock().get());
    // The filter becomes a child of this view and keeps the callback, so the callback holds the
    // view weakly. A strong pointer would tie the two together for good.
    const std::weak_ptr<HeroToAllOperateUIView> self =
        std::static_pointer_cast<HeroToAllOperateUIView>(shared_from_this());
    m_filter = QualityFilter::create([self](int tag) {
        if (const auto view = self.lock())
            view->onButtonHeroShowDialog(tag);
    });
    if (m_filter)
        addChild(m_filter, QualityFilter::Z_ORDER);
}

void HeroToAllOperateUIView::addGuideSteps()
{
    // The card is looked up when the step needs it, because it does not exist until its page is
    // made and each rebuild replaces it.
    addGuideStep(PICK_STEP, &HeroToAllOperateUIView::heroSelectGoBattle, [this] { return m_guideCard.lock(); });
    addGuideStep(CONFIRM_STEP, &HeroToAllOperateUIView::onButtonHeroGoBattleEnsure, std::string("roster-confirm"));
}

std::vector<NodePtr> HeroToAllOperateUIView::guideValues()
{
    // Returns the chosen cards, told by their visible marks, together with each card's direct
    // children. Cards of pages not made yet are null and skipped.
    std::vector<NodePtr> values;
    for (size_t k = 0; k < mHeroItems.size() && k < mCheckMarks.size(); ++k)
        if (mHeroItems[k] && mCheckMarks[k] && mCheckMarks[k]->isVisible()) {
            values.push_back(mHeroItems[k]);
            for (const NodePtr& part : mHeroItems[k]->children())
                values.push_back(part);
        }
    return values;
}

LogicTouchItem* HeroToAllOperateUIView::card(size_t index) const
{
    return index < mHeroItems.size() ? mHeroItems[index].get() : nullptr;
}

Sprite* HeroToAllOperateUIView::checkMark(size_t index) const
{
    return index < mCheckMarks.size() ? mCheckMarks[index].get() : nullptr;
}

// Gives the tab of a mode, or null for an unknown mode or a button the layout lacks, so callers
// test the result.
MenuItem* HeroToAllOperateUIView::tabOf(int mode) const
{
    switch (mode) {
    case ALL_HEROES: return heroAllBtn.lock().get();
    case FORMATION: return heroGoBattleBtn.lock().get();
    case DECOMPOSE: return heroResolveBtn.lock().get();
    default: return nullptr;
    }
}

void HeroToAllOperateUIView::onDataUpdate(bool full)
{
    refreshBars();
    setNavigationTouch(false);
    // A partial update stops after the bars and leaves cards, marks and choices as they are.
    if (!full)
        return;
    const UI* owner = screen();
    // At the confirm step of the tutorial the list must stand: a rebuild would set m_selection
    // back to the current line-up and lose the hero just picked.
    if (owner && owner->getTipId() == CONFIRM_STEP) {
        guidFUNC();
        return;
    }
    // Page view, dots and count label hang on layout nodes that outlive a refresh. Unless they are
    // taken down here, each rebuild would put a new set over the old one.
    if (mPageView) {
        mPageView->removeFromParent();
        mPageView.reset();
    }
    if (mPageControl) {
        mPageControl->removeFromParent();
        mPageControl.reset();
    }
    if (mCountLabel) {
        mCountLabel->removeFromParent();
        mCountLabel.reset();
    }
    // m_selection is not cleared here: the line-up and decompose lists start it afresh when they
    // are filled.
    mHeroList.clear();
    mHeroItems.clear();
    mCheckMarks.clear();
    if (!validMode(mOperateType))
        return;
    buildList();
    guidFUNC();
}

// Sets the captions for the mode, fills mHeroList and then shows either the pages or the empty
// message.
void HeroToAllOperateUIView::buildList()
{
    // The tab of the current mode is disabled to show where the player is. switchMode enables it
    // again on leaving.
    if (MenuItem* tab = tabOf(mOperateType))
        tab->setEnabled(false);
    const ModeLook& look = MODE_LOOKS[mOperateType];
    LoadPvrCczImage::GetSingleton()->addImage(look.title);
    if (const auto caption = rightBtnTxt.lock())
        growthKit::showPicture(*caption, look.confirm);
    switch (mOperateType) {
    case ALL_HEROES: getAllHeroList(); break;
    case FORMATION: getGoBattleHeroList(); break;
    default: getResolveHeroList(); break;
    }
    // The hint is shown again here because the first mode hides it. That mode has no hint picture
    // and so leaves it hidden.
    if (const auto hint = selectTips.lock(); hint && look.hint) {
        growthKit::showPicture(*hint, look.hint);
        hint->setVisible(true);
    }
    const auto message = notTipsMessage.lock();
    // With no hero to show, for instance when the filter matches none, no page view is made and
    // mPageView stays empty until the next full update.
    if (mHeroList.empty()) {
        if (message) {
            message->setString(kit::text(EMPTY_LIST_TEXT));
            message->setVisible(true);
        }
        return;
    }
    if (message)
        message->setVisible(false);
    createNavItem();
}

void HeroToAllOperateUIView::getAllHeroList()
{
    for (ObjectHero* hero : growthKit::roster())
        if (growth::passesQualityFilter(mQualityFilter, hero->GetQuality()))
            mHeroList.push_back(hero);
    std::sort(mHeroList.begin(), mHeroList.end(), __heroAllSort);
    const auto hint = selectTips.lock();
    if (hint && hint->parent()) {
        const PlayerData* data = growthKit::player();
        // The first number counts the heroes that passed the filter, not the whole roster: 12 of
        // them with a field number of 50 read "12/50". Without player data the second number is 0.
        mCountLabel = kit::label(
            formatText("%d/%d", static_cast<int>(mHeroList.size()), data ? data->getFieldNum() : 0), COUNT_SIZE);
        // The label takes the place of the hint, which is hidden below. As a sibling of it the
        // label can use its position unchanged.
        mCountLabel->setPosition(hint->position());
        mCountLabel->setName("roster-count");
        hint->parent()->addChild(mCountLabel, hint->localZOrder() + 1);
    }
    if (hint)
        hint->setVisible(false);
}

void HeroToAllOperateUIView::getGoBattleHeroList()
{
    // The count and the choices restart from the current line-up and are filled side by side, so
    // that the limit on picks begins at the number of heroes already standing there.
    mBattleCount = 0;
    m_selection.clear();
    for (ObjectHero* hero : growthKit::roster()) {
        const bool battle = inLineUp(hero);
        // Line-up heroes are listed whatever the filter says. If one were skipped, it would be
        // missing from m_selection, and the next confirm would send a line-up without it.
        if (!battle && !growth::passesQualityFilter(mQualityFilter, hero->GetQuality()))
            continue;
        mHeroList.push_back(hero);
        if (battle) {
            m_selection.push_back(hero->GetGuid());
            ++mBattleCount;
        }
    }
    std::sort(mHeroList.begin(), mHeroList.end(), [this](const ObjectHero* a, const ObjectHero* b) {
        // Chosen heroes lead the list. The choices are complete before the sort begins, as the
        // comparison must not change while it runs.
        const bool chosenA = selected(*a);
        if (chosenA != selected(*b))
            return chosenA;
        return higherFirst(a, b);
    });
}

void HeroToAllOperateUIView::getResolveHeroList()
{
    // Choosing for decomposition always begins with nothing picked, so a choice made for the
    // line-up cannot carry over into it.
    m_selection.clear();
    for (ObjectHero* hero : growthKit::roster())
        if (!_filtrateFun(*hero) && !hero->ISEquiped() &&
            growth::passesQualityFilter(mQualityFilter, hero->GetQuality()))
            mHeroList.push_back(hero);
    std::sort(mHeroList.begin(), mHeroList.end(), __heroResolveSort);
}

void HeroToAllOperateUIView::createNavItem()
{
    const int count = static_cast<int>(mHeroList.size());
    // Rounds up: with n cards per page, n heroes fill one page and n + 1 heroes need two.
    const int pageCount = (count + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE;
    // Both lists get their full length before the page view exists, since scrollViewInitPage
    // writes into them by index. Empty places stand for cards not made yet.
    mCheckMarks.assign(mHeroList.size(), nullptr);
    mHeroItems.assign(mHeroList.size(), nullptr);
    const Size window = kit::windowSize();
    const Size page{PAGE_WIDTH * window.width, PAGE_HEIGHT * window.height};
    const auto parent = heroOperateNode.lock();
    if (!parent)
        return;
    mPageView = ScrollViewPage::create();
    const auto self = std::static_pointer_cast<HeroToAllOperateUIView>(shared_from_this());
    // This view is handed over as the one that fills the pages, through scrollViewInitPage.
    mPageView->createContainer(self, pageCount, page);
    mPageView->setViewSize(page);
    mPageView->setContentOffset({0, 0}, false);
    mPageView->setDirection(ScrollDirection::Horizontal);
    mPageView->setPosition(0.06f * window.width, 0.252f * window.height);
    mPageView->setName("roster-pages");
    parent->addChild(mPageView, 1);

    mPageControl = PageControll::create(growthKit::PAGE_DOT, growthKit::PAGE_DOT_OFF, pageCount, {page.width, 30});
    mPageControl->setAnchorPoint({0.5f, 0});
    mPageControl->setPosition(0.06f * window.width, 0.222f * window.height);
    parent->addChild(mPageControl, 1);
}

// Makes the cards of page p, which holds the heroes from p x CARDS_PER_PAGE on. The last page ends
// with the list, so it may hold fewer.
void HeroToAllOperateUIView::scrollViewInitPage(Node& page, int p)
{
    const int count = static_cast<int>(mHeroList.size());
    const int first = p * CARDS_PER_PAGE;
    const int last = std::min(first + CARDS_PER_PAGE, count);
    const Size window = kit::windowSize();
    const std::weak_ptr<HeroToAllOperateUIView> self =
        std::static_pointer_cast<HeroToAllOperateUIView>(shared_from_this());
    const UI* owner = screen();
    for (int k = first; k < last; ++k) {
        const ObjectHero& hero = *mHeroList[static_cast<size_t>(k)];
        LogicTouchItem::Callbacks callbacks{
            .began =
                [self](LogicTouchItem& c) {
                    if (auto v = self.lock())
                        v->heroItemTouchBeginHook(c);
                },
            .moved =
                [self](LogicTouchItem& c) {
                    if (auto v = self.lock())
                        v->heroItemTouchMoveHook(c);
                },
            .ended =
                [self](LogicTouchItem& c) {
                    if (auto v = self.lock())
                        v->heroItemTouchEndHook(c);
                },
        };
        auto card = heroCard(hero, std::move(callbacks), CARD_PRIORITY);
        // The hero's places in mHeroItems and mCheckMarks stay null, which card and checkMark pass
        // on to their callers.
        if (!card)
            continue;
        const int slot = k - first;
        const int column = slot % COLUMNS;
        const int row = slot / COLUMNS;
        const float w = card->contentSize().width * mScale;
        // Card and gap together make up one COLUMNS-th of the page width, so the columns are
        // evenly spaced whatever the scale. The first row stands at 0.3 of the window height, the
        // second at 0.1.
        const float gap = (PAGE_WIDTH * window.width - COLUMNS * w) / COLUMNS;
        card->setPosition(static_cast<float>(column) * gap + w * 5 / 7 + static_cast<float>(column) * w,
                          window.height * (0.3f - static_cast<float>(row) * 0.2f));
        card->setScale(mScale);
        // The index is stored as an int and has to be read as one: any_cast with another type
        // gives null, and the touch would then be ignored.
        card->setUserData(k);
        card->setName("hero-" + std::to_string(hero.GetTableID()));
        page.addChild(card, 0);
        mHeroItems[static_cast<size_t>(k)] = card;
        // The tutorial points at the second hero of the sorted list. The weak pointer lapses when
        // a rebuild drops the card.
        if (k == 1 && owner && owner->getTipId() == PICK_STEP)
            m_guideCard = card;
        if (mOperateType == FORMATION || mOperateType == DECOMPOSE) {
            auto mark = kit::picture(growthKit::CHECK_MARK);
            if (mark) {
                // The mark is a sibling of the card, not its child, so it needs the position and
                // scale of its own. MARK_Z lifts it over the card at 0.
                mark->setPosition(card->position());
                mark->setScale(mScale);
                // In the line-up mode the marks start from the present choice. In the decompose
                // mode they start hidden, matching the emptied selection.
                mark->setVisible(mOperateType == FORMATION && (inLineUp(&hero) || selected(hero)));
                page.addChild(mark, MARK_Z);
            }
            mCheckMarks[static_cast<size_t>(k)] = mark;
        }
    }
}

void HeroToAllOperateUIView::scrollViewScrollEnd(Node*, int index)
{
    if (mPageControl)
        mPageControl->setPageNum(index);
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setAllNowPage(index);
}

void HeroToAllOperateUIView::scrollViewClick(Vec2, Vec2, Node*, int)
{
    // This flag tells a tap from a drag: the start of a touch clears it, a move sets it, and the
    // end of the touch selects nothing while it is set.
    mTouchMoved = false;
}

void HeroToAllOperateUIView::heroItemTouchBeginHook(LogicTouchItem&)
{
    mTouchMoved = false;
}

void HeroToAllOperateUIView::heroItemTouchMoveHook(LogicTouchItem&)
{
    mTouchMoved = true;
}

bool HeroToAllOperateUIView::selected(const ObjectHero& hero) const
{
    // Heroes are compared by guid, so a choice does not depend on the address of the hero object.
    return std::ranges::find(m_selection, hero.GetGuid()) != m_selection.end();
}

void HeroToAllOperateUIView::unselect(const ObjectHero& hero)
{
    if (const auto found = std::ranges::find(m_selection, hero.GetGuid()); found != m_selection.end())
        m_selection.erase(found);
}

// Looks each guid up in the roster of this moment, in the order of picking. A hero that has left
// the roster since it was picked is silently skipped, so no stale pointer is passed on.
std::vector<const ObjectHero*> HeroToAllOperateUIView::selectedHeroes() const
{
    std::vector<const ObjectHero*> heroes;
    const std::vector<ObjectHero*> all = growthKit::roster();
    for (const uint64_t guid : m_selection)
        if (const auto found = std::ranges::find(all, guid, &ObjectHero::GetGuid); found != all.end())
            heroes.push_back(*found);
    return heroes;
}

void HeroToAllOperateUIView::heroItemTouchEndHook(LogicTouchItem& card)
{
    SoundSystem::GetSingleton()->playClickEffect(CLICK_SELECT, false);
    // A touch that scrolled the pages, or one made while the filter is open, must not choose a
    // hero.
    if ((m_filter && m_filter->isOpen()) || mTouchMoved)
        return;
    const int* index = std::any_cast<int>(&card.userData());
    if (!index || *index < 0 || *index >= static_cast<int>(mHeroList.size()))
        return;
    const size_t k = static_cast<size_t>(*index);
    ObjectHero* hero = mHeroList[k];
    Sprite* mark = checkMark(k);
    switch (mOperateType) {
    case ALL_HEROES:
        if (DataPool* pool = DataPool::GetSingleton()) {
            // The hero and the origin are stored before the event, as the detail screen is asked
            // for without either.
            pool->SetSelectHero(hero);
            pool->setHeroInfoUIType(FROM_ROSTER);
        }
        kit::pushEvent(GAME_EVENT_HEROINFO_SHOW);
        return;
    case FORMATION:
        // In this mode the visible mark is what says a hero is picked, so without one the touch
        // has no effect.
        if (!mark)
            return;
        if (!mark->isVisible()) {
            // The count goes up first and is then tested: at MOST_PICKED it becomes one more, the
            // tip is shown, and the count is put back. The selection is not touched in that case.
            if (++mBattleCount <= MOST_PICKED) {
                mark->setVisible(true);
                m_selection.push_back(hero->GetGuid());
            } else {
                kit::showTip(LINE_UP_FULL_TEXT);
                mBattleCount = MOST_PICKED;
            }
        } else {
            --mBattleCount;
            mark->setVisible(false);
            unselect(*hero);
        }
        return;
    case DECOMPOSE:
        // Here m_selection itself decides, so picking works even without a mark picture, and no
        // limit applies.
        if (selected(*hero)) {
            unselect(*hero);
            if (mark)
                mark->setVisible(false);
        } else {
            m_selection.push_back(hero->GetGuid());
            if (mark)
                mark->setVisible(true);
        }
        return;
    default: return;
    }
}

void HeroToAllOperateUIView::heroSelectGoBattle(Node* card)
{
    SoundSystem::GetSingleton()->playClickEffect(CLICK_SELECT, false);
    const int* index = card ? std::any_cast<int>(&card->userData()) : nullptr;
    if (!index || *index < 0 || *index >= static_cast<int>(mHeroList.size()))
        return;
    const size_t k = static_cast<size_t>(*index);
    if (Sprite* mark = checkMark(k))
        mark->setVisible(true);
    if (!selected(*mHeroList[k]))
        m_selection.push_back(mHeroList[k]->GetGuid());
    ++mBattleCount;
    // The confirm sends a line-up only in the FORMATION mode, so the tutorial's pick sets it for
    // the step that follows.
    mOperateType = FORMATION;
}

void HeroToAllOperateUIView::switchMode(Mode mode)
{
    if (m_filter && m_filter->isOpen())
        return;
    mQualityFilter = 0;
    if (mOperateType == mode)
        return;
    // The old tab must be enabled before mOperateType changes, because tabOf would afterwards find
    // the new one. buildList then disables the new tab.
    if (MenuItem* old = tabOf(mOperateType))
        old->setEnabled(true);
    LoadPvrCczImage::GetSingleton()->addImage(MODE_LOOKS[mode].title);
    mOperateType = mode;
    onDataUpdate(true);
}

void HeroToAllOperateUIView::onButtonHeroAll(Node*)
{
    switchMode(ALL_HEROES);
}

void HeroToAllOperateUIView::onButtonHeroGoBattle(Node*)
{
    switchMode(FORMATION);
}

void HeroToAllOperateUIView::onButtonHeroResolve(Node*)
{
    switchMode(DECOMPOSE);
}

void HeroToAllOperateUIView::onButtonFiltrate(Node*)
{
    kit::clickSound();
    if (m_filter)
        m_filter->open();
}

void HeroToAllOperateUIView::onButtonHeroShowDialog(int tag)
{
    kit::clickSound();
    if (m_filter)
        m_filter->close();
    // The close button only shuts the filter and keeps the present one. Any other tag is itself
    // the new filter value, and the list is rebuilt with it.
    if (tag != QualityFilter::CLOSE_TAG) {
        mQualityFilter = tag;
        onDataUpdate(true);
    }
}

void HeroToAllOperateUIView::onButtonEnsure(Node* sender)
{
    // All modes share one confirm button: it opens the hero gain screen, sends the line-up or
    // starts the decomposition.
    switch (mOperateType) {
    case ALL_HEROES:
        kit::pushEvent(GAME_EVENT_HERO_GAIN_SHOW);
        kit::clickSound();
        return;
    case FORMATION: return onButtonHeroGoBattleEnsure(sender);
    case DECOMPOSE: return onButtonHeroResolveEnsure();
    default: return;
    }
}

void HeroToAllOperateUIView::onButtonHeroGoBattleEnsure(Node*)
{
    // The whole selection is sent, not just what changed, so heroes that stay in the line-up have
    // to be in it too. In another mode nothing is sent and only the team list opens.
    if (mOperateType == FORMATION)
        SendLogicPacket::SetMatrixHeros(selectedHeroes());
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setMainNavgShowUI(TEAM_ENTRY);
    kit::pushEvent(GAME_EVENT_TEAMLIST_SHOW);
    kit::clickSound();
}

void HeroToAllOperateUIView::onButtonHeroResolveEnsure()
{
    kit::clickSound();
    const std::vector<const ObjectHero*> heroes = selectedHeroes();
    // Equipped heroes were left out when the list was built, but the heroes are read anew here and
    // may have been equipped since. One such hero is enough to ask first.
    if (std::ranges::any_of(heroes, [](const ObjectHero* hero) { return hero->ISEquiped(); })) {
        auto dialog = ModalDialogView::createDialog(kit::text(DECOMPOSE_EQUIPPED_TEXT), this, DIALOG_CONFIRM_BACK);
        if (dialog) {
            // The pointer carries a small number, not an address. dialogDidClick casts it back to
            // tell its dialogs apart, and it must never be dereferenced.
            dialog->setDailogUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(DECOMPOSE_DIALOG)));
            addChild(dialog, DIALOG_Z);
        }
        return;
    }
    sendDecompose();
}

void HeroToAllOperateUIView::sendDecompose()
{
    SendLogicPacket::ASKHeroResolve(selectedHeroes());
}

void HeroToAllOperateUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    const auto tag = reinterpret_cast<std::intptr_t>(dialog->getDailogUserData());
    // The dialog holds no heroes: sendDecompose reads the selection again when the answer comes.
    if (tag == DECOMPOSE_DIALOG)
        sendDecompose();
    else if (tag == BUY_PLACES_DIALOG)
        SendLogicPacket::ASKBuyBoxNum();
    dialog->closeDialogView();
}

void HeroToAllOperateUIView::onButtonClose(Node*)
{
    if (m_filter && m_filter->isOpen())
        return;
    LoadPvrCczImage::GetSingleton()->loadingCartoon(nullptr);
    kit::pushEvent(GAME_EVENT_HERO_OPERATE_CLOSE);
    const DataPool* pool = DataPool::GetSingleton();
    // The way back depends on the mode the screen was opened with, not on the tab shown last.
    // Opened for the line-up it returns to the team list, otherwise, or without a data pool, to
    // the main page.
    kit::pushEvent(pool && pool->getShowHeroUI() == OPENED_FOR_FORMATION ? GAME_EVENT_TEAMLIST_SHOW
                                                                         : GAME_EVENT_MAINPAGE_SHOW);
    kit::clickSound();
}

void HeroToAllOperateUIView::onTipResult()
{
    const DataPool* pool = DataPool::GetSingleton();
    const GetGoods* goods = pool ? pool->getGetGoods() : nullptr;
    // The event may come with no goods stored, and then there is nothing to list.
    if (!goods)
        return;
    const auto self = std::static_pointer_cast<BaseView>(shared_from_this());
    if (auto popup = GetGoodsListUIView::createGoodsList(rewardsOf(*goods), self))
        addChild(popup, GetGoodsListUIView::Z_ORDER);
}

// Ties the screen to its events: the close event here is the one onButtonClose pushes, and the
// tips event is taken by OnGameEvent before the base class sees it.
const ScreenDescription HeroToAllOperateUI::DESCRIPTION = {
    .className = "HeroToAllOperateUI",
    .name = "HeroToAllOperate",
    .group = 1,
    .layout = "heroToAllOperate.layout",
    .viewClass = "HeroToAllOperateUIView",
    .show = GAME_EVENT_HERO_OPERATE_SHOW,
    .close = GAME_EVENT_HERO_OPERATE_CLOSE,
    .refresh = GAME_EVENT_HERO_OPERATE_UPDATA,
    .tips = GAME_EVENT_HERO_OPERATE_TIPS,
    .guide = true,
};

void HeroToAllOperateUI::OnGameEvent(const tGameEventData* event)
{
    // The definition is checked before the id is asked for. An event without one is dropped.
    if (!event || !event->definition)
        return;
    if (event->id() == GAME_EVENT_HERO_OPERATE_TIPS)
        return getTip();
    Screen::OnGameEvent(event);
}

void HeroToAllOperateUI::getTip()
{
    // Rewards are shown only while the screen is up and has its view, since the popup is added to
    // that view.
    if (IsShow() && view())
        view()->onTipResult();
}

ScreenFactory heroRosterScreen()
{
    return screenOfClass<HeroToAllOperateUI>();
}

} // namespace zelt
