/*
 * Runs hero inheritance, in which a giver's experience passes to a receiver: one screen shows the
 * pair with a forecast for each pill, and a picker fills either slot. The two views share their
 * state through DataPool, which holds the selected hero, the giver and the side being picked, and
 * through one GUID kept in this namespace. The screen writes the side and the hero to leave out
 * before it pushes the picker's show event. The picker stores the choice in the pool, then pushes
 * its close event and the update event, on which the screen reads both heroes again. The
 * inheritance itself is only requested from here, by a logic packet.
 */
#include "screens/hero/HeroToInheritUI.h"

#include "base/Format.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "model/HeroGrowth.h"
#include "model/ObjectHero.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/hero/GrowthKit.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "tables/rows/Herojingjie.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int NO_HERO_TEXT = 82;
constexpr int AT_CAP_TEXT = 95;
constexpr int NO_PERFECT_PILL_TEXT = 1106;
constexpr int NO_PILL_TEXT = 1107;
constexpr int NO_RECEIVER_TEXT = 941;
// The next five are format strings for getInheritTips: three take a value before and a value
// after, and the two cost lines take the pills needed and the pills owned.
constexpr int LEVEL_LINE = 948;
constexpr int RANK_LINE = 949;
constexpr int GRADE_LINE = 950;
constexpr int GENERAL_COST_LINE = 951;
constexpr int PERFECT_COST_LINE = 952;
// One text holds all grade names, separated by "|" and indexed by grade from zero.
constexpr int GRADE_NAMES = 959;
// The side tells the picker which list to build and where to store the choice, so it must be set
// in the pool before the picker is shown.
constexpr INHERIT RECEIVER_SIDE{0};
constexpr INHERIT GIVER_SIDE{1};
constexpr int CARD_PRIORITY = 10;
constexpr int EMPTY_PRIORITY = 20;
constexpr float SLOT_SCALE = 0.9f;
constexpr const char* EMPTY_CARD = "QV_HeroCardBG.png";
/// The table's mark of a card that is not an ordinary hero.
constexpr int NOT_A_HERO = 1;

/// The receiver while the picker chooses a new one, by GUID, so that cancelling the picker can give it back.
uint64_t s_receiverWhilePicking = 0;

// Gives rankWalk the experience a rank asks for. An empty result means the table has no row for
// that rank, which keeps it distinct from a row that asks for zero.
std::optional<int> rankNeed(int rank)
{
    const auto row = findRow<HerojingjieTable>(rank);
    return row ? std::optional(row->exp()) : std::nullopt;
}

// Finds the hero afresh in the present roster, so a hero that left it while the picker was open
// comes back as null and not as a stale pointer.
ObjectHero* rosterHero(uint64_t guid)
{
    for (ObjectHero* hero : growthKit::roster())
        if (hero->GetGuid() == guid)
            return hero;
    return nullptr;
}

// Builds callbacks that react only to the end of a touch. The card is a descendant of the view
// that owns it, so a strong pointer here would form a cycle and keep both alive; with the weak
// one, a touch that ends after the view is gone does nothing. The callback gets a plain Node and
// casts it statically, so the owner must really be the type it casts to.
template <class Callback>
LogicTouchItem::Callbacks endsWith(const std::shared_ptr<Node>& owner, Callback callback)
{
    const std::weak_ptr<Node> self = owner;
    return {.began = {}, .moved = {}, .ended = [self, callback](LogicTouchItem& item) {
                if (const auto view = self.lock())
                    callback(*view, item);
            }};
}

} // namespace

std::shared_ptr<HeroToInheritUIView> HeroToInheritUIView::create()
{
    auto view = std::make_shared<HeroToInheritUIView>();
    return view->init() ? view : nullptr;
}

bool HeroToInheritUIView::init()
{
    mScale = kit::uiScale();
    return true;
}

// The names must match those in the layout. In the heroLevel labels the first digit is the slot
// and the second the value: 1 for level, 2 for grow rate, 3 for advanced level, the order drawSlot
// fills them in.
void HeroToInheritUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("heroInheritNode", heroInheritNode);
    layout.member("heroInfoArea", heroInfoArea);
    layout.member("heroIcon_1", heroIcon_1);
    layout.member("heroIcon_2", heroIcon_2);
    layout.member("herosp", herosp);
    layout.member("herosp1", herosp1);
    layout.member("heroName_1", heroName_1);
    layout.member("heroLevel_11", heroLevel_11);
    layout.member("heroLevel_12", heroLevel_12);
    layout.member("heroLevel_13", heroLevel_13);
    layout.member("heroName_2", heroName_2);
    layout.member("heroLevel_21", heroLevel_21);
    layout.member("heroLevel_22", heroLevel_22);
    layout.member("heroLevel_23", heroLevel_23);
    layout.member("genPill", genPill);
    layout.member("perPill", perPill);
    layout.member("mAction1", mAction1);
    layout.onTap("inheritBtn", &HeroToInheritUIView::onButtonInherit);
    layout.onTap("perfectInheritBtn", &HeroToInheritUIView::onButtonPerfect);
    layout.onTap("backBtn", &HeroToInheritUIView::onButtonBack);
    layout.onTap("addHeroBtn", &HeroToInheritUIView::addInheritHero);
}

void HeroToInheritUIView::onLayoutLoaded()
{
    slideIn(heroInheritNode.lock().get(), mAction1.lock().get());
}

// A partial update touches only the bars and the navigation; a full one reads both heroes from the
// pool again and rebuilds everything drawn for them.
void HeroToInheritUIView::onDataUpdate(bool full)
{
    refreshBars();
    setNavigationTouch(false);
    if (!full)
        return;
    // These sprites only mark places in the layout. They are hidden, but the icons' positions are
    // still read below to place the cards.
    for (const auto* hidden : {&herosp, &herosp1, &heroIcon_1, &heroIcon_2})
        if (const auto sprite = hidden->lock())
            sprite->setVisible(false);
    const DataPool* pool = DataPool::GetSingleton();
    mReceiver = pool ? pool->GetSelectHero() : nullptr;
    mGiver = pool ? pool->getInheritHero() : nullptr;
    // Cards and hint pictures all hang on the holder, so removing it clears the last refresh in
    // one step; without this they would pile up with every update.
    if (mHolder)
        mHolder->removeFromParent();
    const Size window = kit::windowSize();
    mHolder = Node::create();
    // Centred in the window and as large as it, the holder has its lower left corner at the
    // panel's origin, so panel coordinates serve its children unchanged.
    mHolder->setAnchorPoint({0.5f, 0.5f});
    mHolder->setContentSize(window);
    mHolder->setPosition(window.width / 2, window.height / 2);
    if (const auto panel = heroInheritNode.lock())
        panel->addChild(mHolder, 0);
    // The icons' positions count from the area's lower left corner, while the area's own position
    // is that of its anchor. An area of 600 by 400 at (320, 480) with anchor (0.5, 0.5) has its
    // corner at (20, 280), so an icon at (100, 200) lands at (120, 480).
    Vec2 origin{0, 0};
    if (const auto area = heroInfoArea.lock())
        origin = area->position() - Vec2{area->contentSize().width * area->anchorPoint().x,
                                         area->contentSize().height * area->anchorPoint().y};
    const auto at = [&](const std::weak_ptr<Sprite>& icon) {
        const auto sprite = icon.lock();
        return origin + (sprite ? sprite->position() : Vec2{0, 0});
    };
    drawSlot(1, mReceiver, at(heroIcon_1));
    drawSlot(2, mGiver, at(heroIcon_2));

    const auto general = genPill.lock();
    const auto perfect = perPill.lock();
    // The forecast needs both heroes. With either missing, the labels are hidden and a hint
    // picture takes the place of each.
    if (mReceiver && mGiver) {
        if (general) {
            general->setString(getInheritTips(true));
            general->setVisible(true);
        }
        if (perfect) {
            perfect->setString(getInheritTips(false));
            perfect->setVisible(true);
        }
        return;
    }
    const std::pair<const char*, std::shared_ptr<Label>> hints[] = {{"QV_Txt_genPillTips.png", general},
                                                                    {"QV_Txt_perPillTips.png", perfect}};
    for (const auto& [name, label] : hints) {
        if (!label)
            continue;
        label->setVisible(false);
        if (SpritePtr hint = kit::picture(name)) {
            hint->setPosition(label->position());
            hint->setScale(mScale * 0.9f);
            mHolder->addChild(hint, 1);
        }
    }
}

// Slot 1 is the receiver and slot 2 the giver; the slot selects the labels, the touch handler and
// the card's name. A null hero gives an empty card that takes touches too, so a tap on an empty
// slot also reaches its handler. The holder must already have been created, since the card is
// added to it.
void HeroToInheritUIView::drawSlot(int slot, const ObjectHero* hero, Vec2 at)
{
    const auto self = shared_from_this();
    const auto callbacks = slot == 1 ? endsWith(self,
                                                [](Node& view, LogicTouchItem& item) {
                                                    static_cast<HeroToInheritUIView&>(view).heroItemTouchEndHook(&item);
                                                })
                                     : endsWith(self, [](Node& view, LogicTouchItem& item) {
                                           static_cast<HeroToInheritUIView&>(view).addInheritHero(&item);
                                       });
    const auto name = (slot == 1 ? heroName_1 : heroName_2).lock();
    const std::array numbers{(slot == 1 ? heroLevel_11 : heroLevel_21).lock(),
                             (slot == 1 ? heroLevel_12 : heroLevel_22).lock(),
                             (slot == 1 ? heroLevel_13 : heroLevel_23).lock()};
    std::shared_ptr<LogicTouchItem> card;
    int z = 1;
    if (hero) {
        card = heroCard(*hero, callbacks, CARD_PRIORITY, false, false);
        if (name) {
            name->setString(hero->GetName());
            name->setVisible(true);
        }
        // The order must follow that of the labels gathered in numbers, as the two are paired by
        // index.
        const int values[] = {hero->GetLevel(), hero->GetGrowRate(), hero->GetAdvancedLevel()};
        for (size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i])
                numbers[i]->setString(std::to_string(values[i]));
    } else {
        card = LogicTouchItem::createWithFile(EMPTY_CARD, callbacks, false, EMPTY_PRIORITY);
        if (const auto marker = (slot == 1 ? herosp : herosp1).lock())
            z = marker->localZOrder() - 1;
        if (name)
            name->setVisible(false);
        for (const auto& number : numbers)
            if (number)
                number->setString("0");
    }
    if (!card)
        return;
    card->setPosition(at);
    card->setScale(mScale * SLOT_SCALE);
    card->setName(slot == 1 ? "inherit-receiver" : "inherit-giver");
    mHolder->addChild(card, z);
}

int HeroToInheritUIView::getPillNumber(int id)
{
    return growth::firstStackCount(growthKit::stacksOf(growthKit::commonItems()), id);
}

// Both heroes must be set, for they are read here without a check; getInheritTips makes sure of
// that before it calls.
void HeroToInheritUIView::getevolveLvlString(std::string& now, std::string& after) const
{
    std::vector<std::string> names;
    UtilTools::ConvertStringToVector(UtilTools::GET_TEXT_FROM_LANG(GRADE_NAMES), names, "|");
    const auto nameOf = [&](int grade) {
        // A grade outside the list gives an empty name instead of reading past the end: with three
        // names, grade 2 gives the last and grade 3 gives nothing.
        return grade >= 0 && grade < static_cast<int>(names.size()) ? names[size_t(grade)] : std::string();
    };
    now = nameOf(mReceiver->GetGrowRate());
    // The receiver ends with the higher of the two grades and never drops: 2 with a giver of 4
    // becomes 4, while 5 with a giver of 3 stays 5.
    after = nameOf(std::max(mReceiver->GetGrowRate(), mGiver->GetGrowRate()));
}

// Works out a forecast for the labels and changes neither hero. The flag chooses the general or
// the perfect pill, and with it the share of the giver's experience that counts.
std::string HeroToInheritUIView::getInheritTips(bool general) const
{
    if (!mReceiver || !mGiver)
        return {};
    // The giver's total experience is cut to its share, then spent from the receiver's present
    // level and experience, with the receiver's level cap as the limit of the walk.
    const int levelAmount = growth::inheritedShare(mGiver->getHeroTotalLevelExp(), general);
    const growth::LevelExp level =
        growth::levelWalk({mReceiver->GetLevel(), mReceiver->GetExp()}, mReceiver->getHeroMaxLevel(0), levelAmount,
                          [](int n) { return GameHelper::GetHeroExpByLevel(n); });
    // Rank experience is a separate total with its own walk. No cap is passed here; rankNeed
    // reports where the table has no further row.
    const int rankAmount = growth::inheritedShare(mGiver->getHeroTotalJinJieExp(), general);
    const int rank =
        growth::rankWalk({mReceiver->GetAdvancedLevel(), mReceiver->GetAdvancedExp()}, rankAmount, rankNeed);
    std::string now;
    std::string after;
    getevolveLvlString(now, after);
    std::string text;
    text += formatText(kit::text(LEVEL_LINE), mReceiver->GetLevel(), level.level) + "\n";
    text += formatText(kit::text(RANK_LINE), mReceiver->GetAdvancedLevel(), rank) + "\n";
    text += formatText(kit::text(GRADE_LINE), now, after) + "\n";
    text += formatText(kit::text(general ? GENERAL_COST_LINE : PERFECT_COST_LINE), 1,
                       getPillNumber(general ? GENERAL_PILL : PERFECT_PILL)) +
            "\n";
    return text;
}

// Shows the tip for the first reason that applies and returns true, or returns false without a tip
// when the request may go out. The check for missing heroes must stay first, because the cap check
// reads the receiver. A receiver at its level cap is refused even if its rank or grade would still
// gain: at a cap of 50, level 50 is refused and level 49 passes.
bool HeroToInheritUIView::refused(bool general) const
{
    if (!mReceiver || !mGiver)
        kit::showTip(NO_HERO_TEXT);
    else if (getPillNumber(general ? GENERAL_PILL : PERFECT_PILL) < 1)
        kit::showTip(general ? NO_PILL_TEXT : NO_PERFECT_PILL_TEXT);
    else if (mReceiver->GetLevel() >= mReceiver->getHeroMaxLevel(0))
        kit::showTip(AT_CAP_TEXT);
    else
        return false;
    return true;
}

void HeroToInheritUIView::onButtonInherit(Node*)
{
    // The last argument tells the kinds apart: 0 for the general pill, 1 for the perfect one. The
    // view keeps its heroes const and the packet call takes them mutable, hence the casts. Nothing
    // is altered locally, so the screen shows the old values until its next full update.
    if (!refused(true))
        SendLogicPacket::ASKHeroInherit(const_cast<ObjectHero*>(mGiver), const_cast<ObjectHero*>(mReceiver), 0);
    kit::clickSound();
}

void HeroToInheritUIView::onButtonPerfect(Node*)
{
    if (!refused(false))
        SendLogicPacket::ASKHeroInherit(const_cast<ObjectHero*>(mGiver), const_cast<ObjectHero*>(mReceiver), 1);
    kit::clickSound();
}

void HeroToInheritUIView::onButtonBack(Node*)
{
    // The giver is dropped on leaving, so it does not stay in the pool for the next visit; the
    // selected hero is left as it is.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->setInheritHero(nullptr);
    kit::pushEvent(GAME_EVENT_INHERIT_CLOSE);
    kit::clickSound();
}

// Opens the picker for the giver, which needs a receiver first; without one a dialog says so and
// the picker stays shut.
void HeroToInheritUIView::addInheritHero(Node*)
{
    kit::clickSound();
    DataPool* pool = DataPool::GetSingleton();
    if (!mReceiver) {
        if (auto dialog = ModalDialogView::createDialog(kit::text(NO_RECEIVER_TEXT), this, DIALOG_CONFIRM))
            addChild(dialog, 1);
        return;
    }
    if (!pool)
        return;
    // The receiver remains the selected hero throughout this pick, so there is nothing to give
    // back on closing. Being selected is also what makes the picker leave it out.
    s_receiverWhilePicking = 0;
    pool->SetSelectHero(mReceiver);
    pool->setInherit(GIVER_SIDE);
    kit::pushEvent(GAME_EVENT_INHERIT_LIST_SHOW);
}

// Opens the picker for the receiver by putting the giver in the selected hero's place for a while.
// With receiver A and giver B, A's GUID is stored and B is selected; choosing C selects C, and
// closing selects A again. Without a giver the selection is null and the picker leaves nobody out.
void HeroToInheritUIView::heroItemTouchEndHook(Node*)
{
    kit::clickSound();
    DataPool* pool = DataPool::GetSingleton();
    if (!pool)
        return;
    // Cancelling the picker gives the receiver back; the picker leaves out the giver meanwhile.
    s_receiverWhilePicking = mReceiver ? mReceiver->GetGuid() : 0;
    pool->setInherit(RECEIVER_SIDE);
    pool->SetSelectHero(mGiver);
    kit::pushEvent(GAME_EVENT_INHERIT_LIST_SHOW);
}

// The dialog only informs, so whichever button is pressed just closes it.
void HeroToInheritUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (dialog)
        dialog->closeDialogView();
}

std::shared_ptr<HeroToInheritListUIView> HeroToInheritListUIView::create()
{
    auto view = std::make_shared<HeroToInheritListUIView>();
    return view->init() ? view : nullptr;
}

bool HeroToInheritListUIView::init()
{
    mScale = kit::uiScale();
    return true;
}

void HeroToInheritListUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("inheritListUITitle", inheritListUITitle);
    layout.member("inheritListTips", inheritListTips);
    layout.member("notTipsMessage", notTipsMessage);
    layout.member("mPageNum", mPageNum);
    layout.onTap("heroInheritListBtn", &HeroToInheritListUIView::onButtonClose);
    layout.onTap("heroResolveFiltrate", &HeroToInheritListUIView::onButtonHeroResolveFiltrate);
}

void HeroToInheritListUIView::onLayoutLoaded()
{
    const std::weak_ptr<HeroToInheritListUIView> self =
        std::static_pointer_cast<HeroToInheritListUIView>(shared_from_this());
    // The filter is a child of this view, so its callback holds the view weakly to avoid a cycle.
    mFilter = QualityFilter::create([self](int tag) {
        if (const auto view = self.lock())
            view->onButtonHeroShowDialog(tag);
    });
    if (mFilter)
        addChild(mFilter, QualityFilter::Z_ORDER);
    // Only the bars are refreshed here; the list is built by a full update.
    onDataUpdate(false);
}

// Decides who may be a giver: level 2 or higher, without equipment, of a quality the filter lets
// through, and not in the fight line-up. Without player data the line-up cannot be checked and the
// hero passes.
bool HeroToInheritListUIView::screenHero(const ObjectHero& hero) const
{
    if (hero.GetLevel() < 2 || hero.ISEquiped() || !growth::passesQualityFilter(mQualityFilter, hero.GetQuality()))
        return false;
    const PlayerData* data = growthKit::player();
    if (!data)
        return true;
    for (const ObjectHero* fighting : *data->GetFightHero())
        if (fighting && fighting->GetGuid() == hero.GetGuid())
            return false;
    return true;
}

// Collects the possible receivers, with looser rules than for givers: level, equipment and the
// fight line-up do not matter. A hero without a table row is kept, since the mark cannot be read.
// It appends to mHeroes, so the caller must clear that first.
void HeroToInheritListUIView::setInheritList(const ObjectHero* other)
{
    for (ObjectHero* hero : growthKit::roster()) {
        const HeroAttrTable* row = hero->getTableData();
        if ((row && row->heroKey() == NOT_A_HERO) || (other && other->GetGuid() == hero->GetGuid()) ||
            !growth::passesQualityFilter(mQualityFilter, hero->GetQuality()))
            continue;
        mHeroes.push_back(hero);
    }
}

void HeroToInheritListUIView::setInheritedList(const ObjectHero* other)
{
    for (ObjectHero* hero : growthKit::roster())
        if (!(other && other->GetGuid() == hero->GetGuid()) && screenHero(*hero))
            mHeroes.push_back(hero);
}

// Rebuilds the list from the side and the selected hero in the pool. The selected hero is always
// the one to leave out: the giver while a receiver is picked, the receiver while a giver is
// picked.
void HeroToInheritListUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    // The old pages go before the list is cleared, because their cards hold indexes into mHeroes
    // that would point to other heroes after the rebuild.
    if (mPageView) {
        mPageView->removeFromParent();
        mPageView.reset();
    }
    mHeroes.clear();
    const DataPool* pool = DataPool::GetSingleton();
    // Without a pool the side is -1, which matches neither list, so the picker comes up empty.
    const int side = pool ? pool->getInherit() : -1;
    const ObjectHero* other = pool ? pool->GetSelectHero() : nullptr;
    if (side == RECEIVER_SIDE)
        setInheritList(other);
    else if (side == GIVER_SIDE)
        setInheritedList(other);
    const auto title = inheritListUITitle.lock();
    const auto hint = inheritListTips.lock();
    if (title && hint && (side == RECEIVER_SIDE || side == GIVER_SIDE)) {
        growthKit::showPicture(*title, side == RECEIVER_SIDE ? "QV_Title_YXXZ.png" : "QV_Title_YXXZD.png");
        growthKit::showPicture(*hint, side == RECEIVER_SIDE ? "QV_Txt_accept_inherit.png" : "QV_Txt_use_inherit.png");
    }
    // The picture for an empty list is found by its tag and removed, or repeated filter changes
    // would stack one upon another.
    removeChildByTag(EMPTY_TAG);
    const auto message = notTipsMessage.lock();
    if (message)
        message->setVisible(false);
    if (mHeroes.empty()) {
        if (SpritePtr empty =
                kit::picture(side == GIVER_SIDE ? "QV_Txt_tips_nouseHero.png" : "QV_Txt_tips_noHero.png")) {
            empty->setPosition(message ? message->position() : Vec2{});
            empty->setScale(mScale);
            addChild(empty, 1, EMPTY_TAG);
        }
        return;
    }
    const Size window = kit::windowSize();
    // Rounds up so that a last page which is only partly filled still counts: if a page held 6
    // cards, 13 heroes would give (13 + 5) / 6 = 3 pages.
    mPageCount = (static_cast<int>(mHeroes.size()) + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE;
    const Size page{0.96f * window.width, 0.39f * window.height};
    mPageView = ScrollViewPage::create();
    mPageView->createContainer(std::static_pointer_cast<HeroToInheritListUIView>(shared_from_this()), mPageCount, page);
    mPageView->setViewSize(page);
    mPageView->setContentOffset({0, 0}, false);
    mPageView->setDirection(ScrollDirection::Horizontal);
    mPageView->setPosition(0.02f * window.width, 0.265f * window.height);
    addChild(mPageView, 1);
    if (const auto number = mPageNum.lock())
        number->setString(formatText("%d/%d", 1, mPageCount));
}

// Fills one page, counted from zero, with its run of mHeroes; the last page stops at the end of
// the list. The cards share mMoved, by which a drag across the pages is told from a tap.
void HeroToInheritListUIView::scrollViewInitPage(Node& page, int p)
{
    const Size window = kit::windowSize();
    const std::weak_ptr<HeroToInheritListUIView> self =
        std::static_pointer_cast<HeroToInheritListUIView>(shared_from_this());
    const size_t first = size_t(p) * CARDS_PER_PAGE;
    for (size_t k = first; k < std::min(first + CARDS_PER_PAGE, mHeroes.size()); ++k) {
        LogicTouchItem::Callbacks callbacks{
            .began =
                [self](LogicTouchItem&) {
                    if (auto v = self.lock())
                        v->mMoved = false;
                },
            .moved =
                [self](LogicTouchItem&) {
                    if (auto v = self.lock())
                        v->mMoved = true;
                },
            .ended =
                [self](LogicTouchItem& c) {
                    if (auto v = self.lock())
                        v->onButtonInherit(c);
                },
        };
        auto card = heroCard(*mHeroes[k], std::move(callbacks), CARD_PRIORITY);
        if (!card)
            continue;
        const int slot = int(k - first);
        const float w = card->contentSize().width * mScale;
        // Three columns leave four equal gaps. In a window 1000 wide with w at 200, the gap is
        // (960 - 600) / 4 = 90 and the centres fall at 190, 480 and 770. The card is drawn at 0.9
        // of that width, so the visible gaps are a little wider.
        const float gap = (0.96f * window.width - 3 * w) / 4;
        const float column = float(slot % 3);
        card->setPosition((column + 1) * gap + w / 2 + column * w, window.height * (0.295f - 0.2f * float(slot / 3)));
        card->setScale(mScale * 0.9f);
        // The index is stored as size_t, and onButtonInherit must ask for exactly that type, or
        // the cast yields null and the tap does nothing.
        card->setUserData(k);
        card->setName("pick-" + std::to_string(mHeroes[k]->GetTableID()));
        page.addChild(card, 0);
    }
}

void HeroToInheritListUIView::scrollViewClick(Vec2, Vec2, Node*, int)
{
    mMoved = false;
}

void HeroToInheritListUIView::scrollViewScrollEnd(Node*, int index)
{
    // The index counts from zero and the label from one.
    if (const auto number = mPageNum.lock())
        number->setString(formatText("%d/%d", index + 1, mPageCount));
}

void HeroToInheritListUIView::onButtonInherit(LogicTouchItem& card)
{
    SoundSystem::GetSingleton()->playClickEffect(CLICK_SELECT, false);
    // A touch that moved was a scroll, and one made while the filter is open is not meant for the
    // cards; neither may choose a hero.
    if ((mFilter && mFilter->isOpen()) || mMoved)
        return;
    const size_t* index = std::any_cast<size_t>(&card.userData());
    if (!index || *index >= mHeroes.size())
        return;
    DataPool* pool = DataPool::GetSingleton();
    // A giver has its own place in the pool, so the receiver stays selected; a new receiver
    // replaces the giver that stood in as the selected hero. The pool is written before the events
    // are pushed, because the screen reads the choice from it when it updates.
    if (pool && pool->getInherit() == GIVER_SIDE)
        pool->setInheritHero(mHeroes[*index]);
    else if (pool && pool->getInherit() == RECEIVER_SIDE)
        pool->SetSelectHero(mHeroes[*index]);
    mChosen = true;
    // The choice is final, so the stored receiver is forgotten and a later close cannot bring it
    // back.
    s_receiverWhilePicking = 0;
    kit::pushEvent(GAME_EVENT_INHERIT_LIST_CLOSE);
    kit::pushEvent(GAME_EVENT_INHERIT_UPDATA);
    kit::clickSound();
}

void HeroToInheritListUIView::onButtonClose(Node*)
{
    DataPool* pool = DataPool::GetSingleton();
    // Closing the receiver's picker without a choice gives the receiver back, and the screen beneath redraws.
    if (pool && pool->getInherit() == RECEIVER_SIDE && s_receiverWhilePicking != 0)
        pool->SetSelectHero(rosterHero(s_receiverWhilePicking));
    s_receiverWhilePicking = 0;
    kit::pushEvent(GAME_EVENT_INHERIT_LIST_CLOSE);
    kit::pushEvent(GAME_EVENT_INHERIT_UPDATA);
    kit::clickSound();
}

void HeroToInheritListUIView::onButtonHeroResolveFiltrate(Node*)
{
    kit::clickSound();
    if (mFilter)
        mFilter->open();
}

// The close tag only shuts the filter. Any other tag becomes the new quality filter, and the full
// update builds the list again for the same side, since the pool has not changed meanwhile.
void HeroToInheritListUIView::onButtonHeroShowDialog(int tag)
{
    kit::clickSound();
    if (mFilter)
        mFilter->close();
    if (tag != QualityFilter::CLOSE_TAG) {
        mQualityFilter = tag;
        onDataUpdate(true);
    }
}

namespace {

// The refresh event is the one the picker pushes after its close event, and that is how a choice
// or a cancelled pick reaches this screen.
const ScreenDescription INHERIT_SCREEN = {
    .className = "HeroToInheritUI",
    .name = "heroToInherit",
    .group = 2,
    .layout = "HeroToInherit.layout",
    .viewClass = "HeroToInheritUIView",
    .show = GAME_EVENT_INHERIT_SHOW,
    .close = GAME_EVENT_INHERIT_CLOSE,
    .refresh = GAME_EVENT_INHERIT_UPDATA,
};

// The picker names no refresh event: it rebuilds itself directly when its filter changes.
const ScreenDescription INHERIT_LIST = {
    .className = "HeroToInheritListUI",
    .name = "heroToInheritList",
    .group = 3,
    .layout = "HeroToInheritList.layout",
    .viewClass = "HeroToInheritListUIView",
    .show = GAME_EVENT_INHERIT_LIST_SHOW,
    .close = GAME_EVENT_INHERIT_LIST_CLOSE,
};

} // namespace

ScreenFactory heroInheritScreen()
{
    return screenOf<HeroToInheritUIView>(INHERIT_SCREEN);
}

ScreenFactory heroInheritListScreen()
{
    return screenOf<HeroToInheritListUIView>(INHERIT_LIST);
}

} // namespace zelt
