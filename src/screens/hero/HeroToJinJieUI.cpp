/*
 * Shows a chosen hero beside a preview of its rank after feeding it other heroes or soul stones,
 * and asks for the rank-up. onDataUpdate rebuilds the generated content and clears the ticks;
 * createNavItem then sets up pages that loadCardUI or loadYHUI fill with candidates. A tap or the
 * batch button changes the ticks and mSelectedExp, recompute turns that sum into mPreview, and
 * setCurLevelAttr and setExp draw it. Candidates, marks and the hero or unit lists share one
 * index, so they must stay in step. HeroAskJinJie ends in send, directly or by way of a confirming
 * dialog.
 */
#include "screens/hero/HeroToJinJieUI.h"

#include "base/Format.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/HeroGrowth.h"
#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ObjectSelf.h"
#include "screens/hero/GrowthKit.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Herojingjie.h"
#include "ui/Grades.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"
#include "ui/MenuEx.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int RANK_CAP_TEXT = 1016;
constexpr int ASK_RARE_TEXT = 1109;
constexpr int FIRST_SOUL_STONE = 12051166;
constexpr int LAST_SOUL_STONE = 12051170;
// Must match the tags of the two material buttons, because onButtonMaterial tells its sender apart
// by them.
constexpr int HEROES_TAG = 1;
constexpr int SOUL_STONES_TAG = 2;
constexpr int CARD_PRIORITY = 10;
constexpr int UNIT_PRIORITY = 9;
constexpr int MARK_Z = 10;
constexpr float BIG_CARD_SCALE = 0.85f;
constexpr float SMALL_CARD_SCALE = 0.9f;
/// Eighteen units to a page need smaller frames than the cards.
constexpr float UNIT_SCALE = 0.75f;
constexpr float PAGE_WIDTH = 0.83f;
constexpr float PAGE_HEIGHT = 0.38f;
constexpr float TEXT_SIZE = 24;
constexpr const char* BAR = "QV_BarOne_BGUp.png";
constexpr const char* UNIT_MARK = "QV_DuiHao.png";
constexpr Color3B TICKED_UNIT{80, 80, 90};
constexpr Color3B UNTICKED_UNIT{255, 255, 255};
constexpr const char* TITLE = "QV_TXT_JINJIE_EFF.png";

// True once one of the four training values is non-zero. The batch button passes over such heroes,
// while a tap can still tick them.
bool trained(const ObjectHero& hero)
{
    return hero.GetTrainAtt() || hero.GetTrainDef() || hero.GetTrainHP() || hero.GetTrainMP();
}

int rankCap()
{
    return ObjectHero::getAdvancedLevelMax();
}

// Empty when the table has no row for the rank, which lets callers tell a missing row from a need
// of 0.
std::optional<int> rankNeed(int rank)
{
    const auto row = findRow<HerojingjieTable>(rank);
    return row ? std::optional(row->exp()) : std::nullopt;
}

} // namespace

// The view has to be owned by a shared_ptr: createNavItem and the page loaders call
// shared_from_this, which throws without an owner.
std::shared_ptr<HeroToJinJieUIView> HeroToJinJieUIView::create()
{
    auto view = std::make_shared<HeroToJinJieUIView>();
    return view->init() ? view : nullptr;
}

bool HeroToJinJieUIView::init()
{
    mScale = kit::uiScale();
    if (const DataPool* pool = DataPool::GetSingleton(); pool && pool->GetSelectHero())
        mShownLevel = pool->GetSelectHero()->GetAdvancedLevel();
    return true;
}

void HeroToJinJieUIView::bind(LayoutBinder& layout)
{
    layout.member("jinJieNode", jinJieNode);
    layout.member("curJinjieLvl", curJinjieLvl);
    layout.member("heroCardIcon", heroCardIcon);
    layout.member("heroFightText", heroFightText);
    layout.member("heroLevelText", heroLevelText);
    layout.member("heroAddJie", heroAddJie);
    layout.member("heroCardIcon1", heroCardIcon1);
    layout.member("heroFightText1", heroFightText1);
    layout.member("heroLevelText1", heroLevelText1);
    layout.member("heroAddJie1", heroAddJie1);
    layout.member("mProgressPos", mProgressPos);
    layout.member("progressExp", progressExp);
    layout.member("leftMidBtn", leftMidBtn);
    layout.member("rightMidBtn", rightMidBtn);
    layout.member("getMaterial", getMaterial);
    layout.onTap("BackJinJie", &HeroToJinJieUIView::HeroClose);
    // Both material buttons lead to one handler, which reads the tag of the sender.
    layout.onTap("xhkpBtn", &HeroToJinJieUIView::onButtonMaterial);
    layout.onTap("xhyhBtn", &HeroToJinJieUIView::onButtonMaterial);
    layout.onTap("surePerBtn", &HeroToJinJieUIView::HeroAskJinJie);
    layout.onTap("datchSelBtn", &HeroToJinJieUIView::onButtonMaterialBatch);
    layout.onTap("getCardBtn", &HeroToJinJieUIView::onButtonGetMaterial);
}

// Gives 0 for a rank without a row, so the bar code asks rankNeed first before it relies on this
// number.
int HeroToJinJieUIView::need(int rank) const
{
    return rankNeed(rank).value_or(0);
}

// Null for an index past the end, and also for a candidate whose card or button has not been
// built.
Node* HeroToJinJieUIView::candidate(size_t index) const
{
    return index < mCandidates.size() ? mCandidates[index].get() : nullptr;
}

// Runs for a refresh and for a change of material alike. Without a selected hero it stops early
// and leaves the earlier content standing; otherwise it starts over from the hero's present rank
// and exp.
void HeroToJinJieUIView::onDataUpdate(bool)
{
    DataPool* pool = DataPool::GetSingleton();
    mHero = pool ? pool->GetSelectHero() : nullptr;
    if (!mHero)
        return;
    if (mContent)
        mContent->removeFromParent();
    // These nodes hung under the old mContent. Dropping the pointers makes setExpProgress,
    // writeExpText and createNavItem build new ones instead of writing to detached nodes.
    mExpText.reset();
    mBar.reset();
    mPageView.reset();
    mPageControl.reset();
    mContent = Node::create();
    const auto parent = jinJieNode.lock();
    const auto barPlace = mProgressPos.lock();
    if (parent)
        parent->addChild(mContent, barPlace ? barPlace->localZOrder() : 0);
    mMaterial = emater;
    buildCards();
    // Has to come before setExpProgress, which copies mPreview.level into mShownLevel as the
    // starting point of later bar animations.
    mPreview = {mHero->GetAdvancedLevel(), mHero->GetAdvancedExp()};
    setCurLevelAttr(mHero->GetAdvancedLevel(), false);
    setCurLevelAttr(mHero->GetAdvancedLevel(), true);
    setExpProgress(mHero->GetAdvancedExp(), mHero->GetAdvancedLevel());
    if (const auto caption = curJinjieLvl.lock())
        caption->setString(formatText("%d/%d", mHero->GetAdvancedLevel(), rankCap()));

    // The lists hold raw pointers to heroes and items this view does not own, so they are emptied
    // and read again rather than carried over a refresh.
    mCurrentPage = 0;
    mHeroes.clear();
    mUnits.clear();
    mChosenHeroes.clear();
    mChosenUnits.clear();
    mCandidates.clear();
    mMarks.clear();
    const auto heroesTab = leftMidBtn.lock();
    const auto stonesTab = rightMidBtn.lock();
    // The tab of the material on show is disabled, leaving the other one to be tapped.
    if (heroesTab)
        heroesTab->setEnabled(mMaterial != HEROES);
    if (stonesTab)
        stonesTab->setEnabled(mMaterial == HEROES);
    if (const auto caption = getMaterial.lock())
        growthKit::showPicture(*caption,
                               mMaterial == HEROES ? "QV_Txt_prestige_getKP.png" : "QV_Txt_prestige_getYH.png");
    if (mMaterial == HEROES)
        getHeroList();
    else
        getItemCommonList();
    createNavItem();
    // The pool's flag asks for the celebration; clearing it here keeps the next refresh from
    // playing it again.
    if (pool->GetJinjie()) {
        addEffect();
        pool->SetJinjie(false);
    }
}

// Puts the same hero's card at both places, present and preview; the labels beside them carry the
// difference. The cards get no callbacks, and a place missing from the layout is skipped.
void HeroToJinJieUIView::buildCards()
{
    for (const auto* place : {&heroCardIcon, &heroCardIcon1}) {
        const auto at = place->lock();
        auto card = heroCard(*mHero, {}, CARD_PRIORITY);
        if (!at || !card)
            continue;
        card->setPosition(at->position());
        card->setScale(mScale * BIG_CARD_SCALE);
        mContent->addChild(card, at->localZOrder());
    }
}

// Leaves out heroes for which ISEquiped holds, the hero being raised, and those HeroIsBattle
// reports. Without a player object that last test is dropped.
void HeroToJinJieUIView::getHeroList()
{
    const ObjectSelf* me = growthKit::self();
    for (ObjectHero* hero : growthKit::roster())
        if (!hero->ISEquiped() && hero->GetGuid() != mHero->GetGuid() && !(me && me->HeroIsBattle(hero)))
            mHeroes.push_back(hero);
    // Lowest level first, then lowest quality: level 1 of quality 3 stands before level 2 of
    // quality 1. The batch button walks in this order, so it reaches low heroes first.
    std::sort(mHeroes.begin(), mHeroes.end(), [](const ObjectHero* a, const ObjectHero* b) {
        if (a->GetLevel() != b->GetLevel())
            return a->GetLevel() < b->GetLevel();
        return a->GetQuality() < b->GetQuality();
    });
}

// The numbers from unitsOf are positions in items, so both calls have to work on the same vector.
void HeroToJinJieUIView::getItemCommonList()
{
    const std::vector<Item*> items = growthKit::commonItems();
    for (const size_t stack : growth::unitsOf(growthKit::stacksOf(items), FIRST_SOUL_STONE, LAST_SOUL_STONE))
        mUnits.push_back(items[stack]);
}

// Clears the selected exp and lays out the pages. With no candidates it returns before making a
// page view, and mPageView and mPageControl stay null.
void HeroToJinJieUIView::createNavItem()
{
    mSelectedExp = 0;
    mPreview.level = mShownLevel = mHero->GetAdvancedLevel();
    const int perPage = mMaterial == HEROES ? HEROES_PER_PAGE : UNITS_PER_PAGE;
    const int count = static_cast<int>(candidateCount());
    // Sized before the pages exist, because the loaders write into these slots by index. A slot
    // stays null until its card or mark is made, and taps and the batch button skip slots without
    // a mark.
    mCandidates.assign(candidateCount(), nullptr);
    mMarks.assign(candidateCount(), nullptr);
    if (count == 0)
        return;
    // Rounds up, then caps: 19 units at 18 to a page give (19 + 17) / 18 = 2 pages. Candidates
    // beyond MOST_PAGES get no page.
    const int pageCount = std::min((count + perPage - 1) / perPage, MOST_PAGES);
    const Size window = kit::windowSize();
    const Size page{PAGE_WIDTH * window.width, PAGE_HEIGHT * window.height};
    mPageView = ScrollViewPage::create();
    mPageView->createContainer(std::static_pointer_cast<HeroToJinJieUIView>(shared_from_this()), pageCount, page);
    mPageView->setViewSize(page);
    mPageView->setContentOffset({0, 0}, false);
    mPageView->setDirection(ScrollDirection::Horizontal);
    // A left margin of 0.085 with a page width of 0.83 leaves 0.085 on the right, which centres
    // the page. The height moves half as much as the scale: 0.185 of the window at scale 1, 0.1665
    // at 0.8.
    mPageView->setPosition(0.085f * window.width, 0.185f * window.height * (1 + mScale) / 2);
    mPageView->setName("rank-up-pages");
    mContent->addChild(mPageView, 1);
    mPageControl = PageControll::create(growthKit::PAGE_DOT, growthKit::PAGE_DOT_OFF, pageCount, {page.width, 30});
    mPageControl->setPosition(0.085f * window.width, window.height * (0.185f * (1 + mScale) / 2) - 34);
    mContent->addChild(mPageControl, 1);
    mScrolled = false;
}

void HeroToJinJieUIView::scrollViewInitPage(Node& page, int p)
{
    if (mMaterial == HEROES)
        loadCardUI(page, p);
    else
        loadYHUI(page, p);
}

void HeroToJinJieUIView::loadCardUI(Node& page, int p)
{
    const Size window = kit::windowSize();
    // The callbacks hold the view weakly. A strong pointer would form a ring, since the view keeps
    // the cards in mCandidates and the cards keep their callbacks.
    const std::weak_ptr<HeroToJinJieUIView> self = std::static_pointer_cast<HeroToJinJieUIView>(shared_from_this());
    const size_t first = size_t(p) * HEROES_PER_PAGE;
    for (size_t k = first; k < std::min(first + HEROES_PER_PAGE, mHeroes.size()); ++k) {
        LogicTouchItem::Callbacks callbacks{
            .began =
                [self](LogicTouchItem&) {
                    if (auto v = self.lock())
                        v->mScrolled = false;
                },
            .moved = {},
            .ended =
                [self](LogicTouchItem& c) {
                    if (auto v = self.lock())
                        v->heroItemTouchEndHook(c);
                },
        };
        auto card = heroCard(*mHeroes[k], std::move(callbacks), CARD_PRIORITY);
        if (!card)
            continue;
        // Slot 4 falls in column 1 of row 1: x is 1.5 * 0.83 / 3 = 0.415 of the window's width, y
        // is 0.275 - 0.19 = 0.085 of its height.
        const int slot = int(k - first);
        // Each card stands in the middle of its third of the page.
        const float column = float(slot % 3);
        card->setPosition((column + 0.5f) * PAGE_WIDTH * window.width / 3,
                          window.height * (0.275f - 0.19f * float(slot / 3)));
        card->setScale(mScale * SMALL_CARD_SCALE);
        // Stored as size_t, the exact type heroItemTouchEndHook casts to; an int here would make
        // its any_cast return null and the tap do nothing.
        card->setUserData(k);
        card->setName("material-hero-" + std::to_string(mHeroes[k]->GetTableID()));
        page.addChild(card, 0);
        mCandidates[k] = card;
        if (auto mark = kit::picture(growthKit::CHECK_MARK)) {
            mark->setPosition(card->position());
            mark->setScale(mScale);
            // Visibility comes from the chosen list, so a page built after a hero was ticked still
            // shows the tick.
            mark->setVisible(std::ranges::find(mChosenHeroes, mHeroes[k]) != mChosenHeroes.end());
            page.addChild(mark, MARK_Z);
            mMarks[k] = mark;
        }
    }
}

// Fills a page with soul units in rows of six. The buttons sit in one menu per page, whereas their
// marks are added to the page itself, above that menu.
void HeroToJinJieUIView::loadYHUI(Node& page, int p)
{
    const Size window = kit::windowSize();
    const std::weak_ptr<HeroToJinJieUIView> self = std::static_pointer_cast<HeroToJinJieUIView>(shared_from_this());
    auto menu = MenuEx::create(UNIT_PRIORITY);
    menu->setPosition(0, 0);
    page.addChild(menu, 0);
    const size_t first = size_t(p) * UNITS_PER_PAGE;
    for (size_t k = first; k < std::min(first + UNITS_PER_PAGE, mUnits.size()); ++k) {
        const Item* unit = mUnits[k];
        const auto row = findRow<CommonItemTable>(unit->GetTableID());
        // An item without a table row gets the frame of grade 1.
        const std::string frame = gradeFrame(row ? row->quality() : 1);
        auto button = MenuItemImage::create(frame, frame, {}, [self](MenuItem& sender) {
            if (const auto view = self.lock())
                view->heroItemTouchEndHook(sender);
        });
        if (!button)
            continue;
        // Slot 7 falls in column 1 of row 1: x is 1.5 * 0.83 / 6 = 0.2075 of the window's width, y
        // is 0.29 - 0.11 = 0.18 of its height.
        const int slot = int(k - first);
        const float scale = mScale * UNIT_SCALE;
        const float column = float(slot % 6);
        const Vec2 at{(column + 0.5f) * PAGE_WIDTH * window.width / 6,
                      window.height * (0.29f - 0.11f * float(slot / 6))};
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(at);
        button->setScale(scale);
        button->setUserData(k);
        button->setName("material-unit-" + std::to_string(k));
        menu->addItem(button);
        mCandidates[k] = button;
        // The icon rides on its frame, so that a ticked unit is dimmed whole.
        button->setCascadeColorEnabled(true);
        if (SpritePtr icon = LoadPvrCczImage::GetSingleton()->CreateSprite(unit->GetIcon())) {
            icon->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
            button->addChild(icon, 1);
        }
        if (auto mark = kit::picture(UNIT_MARK)) {
            mark->setPosition(at);
            mark->setScale(scale * 0.6f);
            mark->setVisible(false);
            page.addChild(mark, 2);
            mMarks[k] = mark;
        }
    }
}

void HeroToJinJieUIView::scrollViewClick(Vec2, Vec2, Node*, int)
{
    mScrolled = false;
}

// Remembers the page the scroll came to rest on; the batch button ticks candidates of that page.
void HeroToJinJieUIView::scrollViewScrollEnd(Node*, int index)
{
    mCurrentPage = index;
    if (mPageControl)
        mPageControl->setPageNum(index);
}

// The rank exp a candidate is worth, by the current material. A bad index or a hero without table
// data counts as 0.
int HeroToJinJieUIView::expOf(size_t index) const
{
    if (mMaterial == HEROES) {
        const HeroAttrTable* row = index < mHeroes.size() ? mHeroes[index]->getTableData() : nullptr;
        return row ? row->rankExp() : 0;
    }
    return index < mUnits.size() ? Item::getExpById(mUnits[index]->GetTableID()) : 0;
}

// Ticks one candidate, or refuses with a tip when the preview already stands at the cap. The cap
// is tested before the tick, so the last material may bring more exp than the cap needs. The
// caller makes sure that the index is valid, has a mark and is not yet ticked.
bool HeroToJinJieUIView::select(size_t index)
{
    if (mPreview.level >= rankCap()) {
        kit::showTip(RANK_CAP_TEXT);
        return false;
    }
    setMarked(index, true);
    if (mMaterial == HEROES)
        mChosenHeroes.push_back(mHeroes[index]);
    else
        mChosenUnits.push_back(mUnits[index]);
    mSelectedExp += expOf(index);
    recompute();
    return true;
}

// Needs an existing mark at the index; both ways into it test that first.
void HeroToJinJieUIView::setMarked(size_t index, bool marked)
{
    mMarks[index]->setVisible(marked);
    // A tick is the colour of some grades: the soul unit under it is darkened, so that it reads as ticked on any.
    if (mMaterial == SOUL_STONES && index < mCandidates.size() && mCandidates[index])
        mCandidates[index]->setColor(marked ? TICKED_UNIT : UNTICKED_UNIT);
}

// Starts from the hero's real rank and exp with the whole selected sum, not from the last preview,
// so unticking works as well as ticking: 50 and 30 make 80, and taking back the 50 recomputes from
// 30.
void HeroToJinJieUIView::recompute()
{
    const growth::LevelExp preview =
        growth::rankUpPreview({mHero->GetAdvancedLevel(), mHero->GetAdvancedExp()}, rankCap(), mSelectedExp, rankNeed);
    mPreview = {preview.level, preview.exp};
}

// Toggles the tapped candidate. Unticking is possible at the cap too; a refused tick returns
// before the labels and bar are redrawn.
void HeroToJinJieUIView::heroItemTouchEndHook(Node& node)
{
    if (mScrolled)
        return;
    kit::clickSound();
    const size_t* found = std::any_cast<size_t>(&node.userData());
    if (!found || *found >= candidateCount() || !mMarks[*found])
        return;
    const size_t index = *found;
    Sprite& mark = *mMarks[index];
    bool removed = false;
    if (mark.isVisible()) {
        removed = true;
        setMarked(index, false);
        mSelectedExp -= expOf(index);
        if (mMaterial == HEROES) {
            std::erase(mChosenHeroes, mHeroes[index]);
        } else if (const auto same = std::ranges::find_if(
                       mChosenUnits, [&](const Item* unit) { return unit->GetGuid() == mUnits[index]->GetGuid(); });
                   same != mChosenUnits.end()) {
            mChosenUnits.erase(same);
        }
        recompute();
    } else if (!select(index)) {
        return;
    }
    setCurLevelAttr(mPreview.level, true);
    setExp(removed);
}

// Ticks what is left on the current page and redraws once at the end. On page 1 with 20 units the
// loop covers indexes 18 and 19.
void HeroToJinJieUIView::onButtonMaterialBatch(Node*)
{
    kit::clickSound();
    const size_t perPage = mMaterial == HEROES ? HEROES_PER_PAGE : UNITS_PER_PAGE;
    const size_t first = size_t(mCurrentPage) * perPage;
    if (first >= candidateCount())
        return;
    for (size_t k = first; k < std::min(first + perPage, candidateCount()); ++k) {
        if (!mMarks[k] || mMarks[k]->isVisible() || (mMaterial == HEROES && trained(*mHeroes[k])))
            continue;
        // A refusal means the cap is reached, so further candidates would be refused too, with
        // another tip for each. Ticks made so far stay.
        if (!select(k))
            break;
    }
    setCurLevelAttr(mPreview.level, true);
    setExp(false);
}

// Writes the present column, or with preview set the right-hand one and the rank caption. Below
// rank 1 the bonus is 0% without a table lookup; a rank of 1 or more without a row leaves the
// bonus label as it was.
void HeroToJinJieUIView::setCurLevelAttr(int level, bool preview)
{
    const auto write = [](const std::weak_ptr<Label>& field, const std::string& text) {
        if (const auto label = field.lock())
            label->setString(text);
    };
    write(preview ? heroLevelText1 : heroLevelText, std::to_string(level));
    if (level < 1) {
        write(preview ? heroAddJie1 : heroAddJie, "0%");
    } else if (const auto row = findRow<HerojingjieTable>(level)) {
        write(preview ? heroAddJie1 : heroAddJie, formatText("%d%s", row->fightBonusPercent(), "%"));
    }
    write(preview ? heroFightText1 : heroFightText, std::to_string(mHero->getHeroFightValue(preview ? level : -1)));
    if (preview)
        write(curJinjieLvl, formatText("%d/%d", level, rankCap()));
}

// Builds the bar at the hero's present state, without animation. At the cap it measures against
// the rank below, so with a cap of 50 a hero of rank 50 uses row 49.
void HeroToJinJieUIView::setExpProgress(int exp, int level)
{
    const auto place = mProgressPos.lock();
    if (!place || !rankNeed(std::clamp(level, 0, rankCap() - 1)))
        return;
    const int needed = need(std::clamp(level, 0, rankCap() - 1));
    mBar = ProgressView::createProgress(BAR);
    if (!mBar)
        return;
    mBar->stretchTo(place->contentSize().width * place->scaleX());
    // The bar is placed by its left edge, worked out from the placeholder's anchor: x 300, width
    // 400, anchor 0.5 and scale 1 give 100.
    mBar->setPosition(place->position().x - place->contentSize().width * place->anchorPoint().x * place->scaleX(),
                      place->position().y);
    mBar->setProgressValue(growth::barPercent(exp, needed), 0, PROGRESS_GROW, false);
    mShownLevel = mPreview.level;
    place->setVisible(false);
    mContent->addChild(mBar, place->localZOrder());
    writeExpText(exp, needed);
}

// Animates the bar from the last shown rank to the preview, with down choosing the direction.
// Going from rank 3 to 5, or back, passes a difference of 2. Without a row for the preview rank,
// the bar and its text keep their last state.
void HeroToJinJieUIView::setExp(bool down)
{
    if (!mBar || !rankNeed(mPreview.level))
        return;
    const int needed = need(mPreview.level);
    mBar->setProgressValue(growth::barPercent(mPreview.exp, needed), std::abs(mPreview.level - mShownLevel),
                           down ? PROGRESS_SHRINK : PROGRESS_GROW, true);
    mShownLevel = mPreview.level;
    writeExpText(mPreview.exp, needed);
}

// Makes the label on first use after a refresh, in place of the layout's own, which is hidden;
// later calls just change the text.
void HeroToJinJieUIView::writeExpText(int exp, int needed)
{
    if (!mExpText) {
        const auto place = progressExp.lock();
        mExpText = kit::label("", TEXT_SIZE);
        mExpText->setName("rank-exp");
        if (place) {
            mExpText->setPosition(place->position());
            place->setVisible(false);
        }
        mContent->addChild(mExpText, 20);
    }
    mExpText->setString(formatText("%d/%d", exp, needed));
}

void HeroToJinJieUIView::HeroAskJinJie(Node*)
{
    if (mSelectedExp < 1)
        return;
    // Only chosen heroes can call for the question, and only above ASK_ABOVE_QUALITY; a hero of
    // exactly that quality goes without asking.
    const bool rare = mMaterial == HEROES && std::ranges::any_of(mChosenHeroes, [](const ObjectHero* hero) {
                          return hero->GetQuality() > ASK_ABOVE_QUALITY;
                      });
    if (rare) {
        if (auto dialog = ModalDialogView::createDialog(kit::text(ASK_RARE_TEXT), this, DIALOG_CONFIRM_BACK)) {
            // A small number carried in the pointer, not an address: it must not be dereferenced,
            // just cast back as dialogDidClick does.
            dialog->setDailogUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(CONFIRM_DIALOG)));
            addChild(dialog, DIALOG_Z);
        }
    } else {
        send();
    }
    kit::pushEvent(GAME_EVENT_HERO_TRAIN_PROPERTY_CLOSE);
}

void HeroToJinJieUIView::send()
{
    // A refresh can clear mHero while the confirming dialog is still open.
    if (!mHero)
        return;
    // The preview may be stale by now: only what the cap still needs goes.
    std::vector<int> exps;
    if (mMaterial == HEROES)
        for (const ObjectHero* hero : mChosenHeroes)
            exps.push_back(hero->getTableData() ? hero->getTableData()->rankExp() : 0);
    else
        for (const Item* unit : mChosenUnits)
            exps.push_back(Item::getExpById(unit->GetTableID()));
    const size_t used = growth::materialsConsumed(
        exps, growth::rankExpToCap({mHero->GetAdvancedLevel(), mHero->GetAdvancedExp()}, rankCap(), rankNeed));
    // One of the two lists stays empty; mMaterial, sent along, tells which one counts.
    std::vector<const ObjectHero*> heroes;
    std::vector<const Item*> units;
    if (mMaterial == HEROES)
        heroes.assign(mChosenHeroes.begin(), mChosenHeroes.begin() + std::ptrdiff_t(used));
    else
        units.assign(mChosenUnits.begin(), mChosenUnits.begin() + std::ptrdiff_t(used));
    SendLogicPacket::ASKHeroJinJie(mHero->GetPos(), X_GUID(mHero->GetGuid()), mMaterial, heroes, units);
}

// Serves both the confirming dialog and the bare one over the celebration; the number in the user
// data tells them apart, so closing the celebration sends nothing.
void HeroToJinJieUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (dialog && reinterpret_cast<std::intptr_t>(dialog->getDailogUserData()) == CONFIRM_DIALOG)
        send();
    if (dialog)
        dialog->closeDialogView();
    if (mEffect)
        mEffect->setVisible(false);
}

// The celebration is built once and afterwards hidden and shown again. It hangs on the view, not
// on mContent, so a refresh does not remove it. Its dialog is made anew for each showing, as
// dialogDidClick closes it.
void HeroToJinJieUIView::addEffect()
{
    if (!mEffect) {
        mEffect = growthKit::celebration(TITLE, *mHero, false);
        mEffect->setName("rank-up-celebration");
        addChild(mEffect, EFFECT_Z);
    }
    SoundSystem::GetSingleton()->playClickEffect(CLICK_BUY_BEAR_TOO, false);
    if (auto dialog = ModalDialogView::createDialog("", this, DIALOG_BARE_CONFIRM))
        mEffect->addChild(dialog, EFFECT_Z);
    mEffect->setVisible(true);
}

void HeroToJinJieUIView::HeroClose(Node*)
{
    kit::pushEvent(GAME_EVENT_HERORTOJINJIE_CLOSE);
    kit::pushEvent(GAME_EVENT_HEROINFO_SHOW);
    kit::clickSound();
}

// Sets emater before the refresh, because onDataUpdate takes the material from there. Changing the
// tab drops the ticks made so far.
void HeroToJinJieUIView::onButtonMaterial(Node* sender)
{
    if (sender && sender->tag() == HEROES_TAG)
        emater = HEROES;
    else if (sender && sender->tag() == SOUL_STONES_TAG)
        emater = SOUL_STONES;
    onDataUpdate(true);
    kit::clickSound();
}

void HeroToJinJieUIView::onButtonGetMaterial(Node*)
{
    kit::pushEvent(GAME_EVENT_HERO_GAIN_SHOW);
    kit::clickSound();
}

namespace {

// The close event here is the one HeroClose pushes, so the back button and this description have
// to name the same event.
const ScreenDescription RANK_UP = {
    .className = "HeroToJinJieUI",
    .group = 3,
    .layout = "HeroToJinJie.layout",
    .viewClass = "HeroToJinJie",
    .show = GAME_EVENT_HERORTOJINJIE_SHOW,
    .close = GAME_EVENT_HERORTOJINJIE_CLOSE,
    .refresh = GAME_EVENT_HERORTOJINJIE_UPDATA,
};

} // namespace

ScreenFactory heroRankUpScreen()
{
    return screenOf<HeroToJinJieUIView>(RANK_UP);
}

} // namespace zelt
