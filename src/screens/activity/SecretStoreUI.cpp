/*
 * Draws the store screen and carries out the player's actions on its three pages: hero
 * recruitment, an item shop and key chests. The page number lives in the data pool: a tab handler
 * writes it and calls onDataUpdate(true), which reads it back and rebuilds the page. Recruiting,
 * buying and opening a chest check the player's funds here, then send a request packet. A chest
 * runs in stages: Ontip keeps the contents and starts the shake, the timed updata opens the chest
 * and pushes an event, OnTip throws the contents out, and closing the result dialog resets the
 * page. The chest kind, the one-or-ten choice and the tick counters are static, so they outlive a
 * view.
 */
#include "screens/activity/SecretStoreUI.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Saturate.h"
#include "engine/ActionEase.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionTween.h"
#include "logic/SendLogicPacket.h"
#include "model/AwardRules.h"
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "screens/activity/ActivityKit.h"
#include "services/SoundSystem.h"
#include "ui/DialogBuyView.h"
#include "ui/EffectAnimation.h"
#include "ui/ItemLookup.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/MenuEx.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr int NOT_ENOUGH_GOLD_TEXT = 3;
constexpr int ROSTER_FULL_TEXT = 86;
constexpr int PRICE_TEXT = 713;
constexpr int CHEST_OPENED_TEXT = 918;
constexpr int TOO_FEW_GEMS_TEXT = 1012;
constexpr int RECHARGE_QUESTION_TEXT = 1103;
constexpr int ROW_MENU_PRIORITY = 9;
constexpr int DIALOG_Z = 10;
// One above DIALOG_Z: when a purchase costs too much, the gem question is added while the buy
// dialog still stands at 10, and it has to cover that dialog.
constexpr int SECOND_DIALOG_Z = 11;
constexpr int CLICK_CHEST = 2;
constexpr int CLICK_OPENED = 5;
// updata counts its stages in these ticks, not in seconds, so a change here also stretches or
// shortens the chest's opening.
constexpr float TICK_SECONDS = 0.5f;
constexpr const char* TICK_KEY = "store-chest";
constexpr Color3B WHITE{255, 255, 255};
constexpr float TEXT_SIZE = 24;

// What differs between the two chests: the key's table id counted in the bag, the price onBox
// passes to keyCost, the number sent with the opening request, the pictures, and a size factor
// that is multiplied by the view's own scale.
struct KeyKind {
    int keyId;
    int price;
    int boxType;
    const char* key;
    const char* title;
    const char* closed;
    const char* open;
    float boxScale;
};
constexpr KeyKind SILVER{
    SecretStoreUIView::SILVER_KEY, 5,   1, "QV_KEY_YIN.png", "QV_Box_AgDec.png", "QV_BOX_YIN_CLOSE.png",
    "QV_BOX_YIN_OPEN.png",         1.1f};
constexpr KeyKind GOLD{
    SecretStoreUIView::GOLD_KEY, 10,  2, "QV_KEY_GOLD.png", "QV_Box_GoldDec.png", "QV_BOX_GOLD_CLOSE.png",
    "QV_BOX_GOLD_OPEN.png",      1.0f};

// Reads the static index afresh at each call, so a kind chosen in one view still holds when the
// next one is created.
const KeyKind& kind()
{
    return SecretStoreUIView::index > 0 ? GOLD : SILVER;
}

void setPicture(Sprite* sprite, const char* name)
{
    activity::showPicture(sprite, name);
}

// Gives -1 when there is no data pool, which onDataUpdate treats like the recruit page.
int storePage()
{
    const DataPool* data = activity::pool();
    return data ? static_cast<int>(data->getShopShowUI()) : -1;
}

// Writes the page number and redraws nothing. The tab handlers therefore call onDataUpdate(true)
// straight afterwards; without a pool the write is dropped.
void setStorePage(int page)
{
    if (DataPool* data = activity::pool())
        data->setShopShowUI(static_cast<mShopShowUIType>(page));
}

void playClick(int kind)
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(static_cast<GAME_CLICK_EFFECT>(kind), false);
}

/// The frames of the burst the chest opens with: the level-up effect's, up to the first one missing.
FrameList openingFrames()
{
    constexpr int MOST_FRAMES = 30;
    LoadPvrCczImage& sheets = *LoadPvrCczImage::GetSingleton();
    sheets.loadPng("levelup", true);
    FrameList frames;
    for (int i = 0; i < MOST_FRAMES; ++i) {
        // The number is padded to five digits, so i = 7 asks for levelup_00007.png. The frames
        // must be numbered without a gap from 0, since the loop ends at the first name not found.
        SpriteFramePtr frame = sheets.getSpriteFrameByName(formatText("%s_%05d.png", "levelup", i));
        if (!frame)
            break;
        frames.push_back(std::move(frame));
    }
    return frames;
}

/// The ten places a ten-chest result flies to, from the window's size at the first use.
const std::array<Vec2, SecretStoreUIView::RESULT_SLOTS>& resultSlots()
{
    static const std::array<Vec2, SecretStoreUIView::RESULT_SLOTS> slots = [] {
        const Size window = kit::windowSize();
        std::array<Vec2, SecretStoreUIView::RESULT_SLOTS> places{};
        constexpr std::array<float, 5> columns{8, 23, 38, 53, 68};
        // Slots 0 to 4 make the upper row at 0.8 of the height, slots 5 to 9 the lower one at
        // 0.65. Slot 6, for example, takes column 6 % 5 = 1, so it stands at 23/77, about 0.30 of
        // the width.
        for (size_t i = 0; i < places.size(); ++i)
            places[i] = {window.width * columns[i % 5] / 77, window.height * (i < 5 ? 0.8f : 0.65f)};
        return places;
    }();
    return slots;
}

} // namespace

const ScreenDescription SecretStoreUI::DESCRIPTION{.className = "SecretStoreUI",
                                                   .name = "secretStore",
                                                   .group = 0,
                                                   .layout = "SecretStore.layout",
                                                   .viewClass = "SecretStoreUIView",
                                                   .show = GAME_EVENT_SECRETSTORE_SHOW,
                                                   .guide = true};

// An id must be listed here as well as handled in OnGameEvent. GAME_EVENT_SECRETSTORE_SHOW has no
// case of its own there and falls through to the base screen.
void SecretStoreUI::CareEvent()
{
    for (const GAME_EVENT_ID id : {GAME_EVENT_SECRETSTORE_SHOW, GAME_EVENT_SECRETSTORE_UPDATA, GAME_EVENT_ITEM_BOX_TIPS,
                                   GAME_EVENT_ITEM_BOX_TIP, GAME_EVNET_GUIDE_SHOW})
        careAbout(id);
}

void SecretStoreUI::OnGameEvent(const tGameEventData* event)
{
    // Null while the store is hidden, so an update that arrives then is dropped.
    SecretStoreUIView* shown = IsShow() ? view() : nullptr;
    switch (event->id()) {
    case GAME_EVENT_SECRETSTORE_UPDATA:
        if (shown)
            shown->UpdateStates(true);
        return;
    case GAME_EVENT_ITEM_BOX_TIPS: return Tips();
    case GAME_EVENT_ITEM_BOX_TIP: return Tip();
    case GAME_EVNET_GUIDE_SHOW:
        // The page is set before the base class gets the event, so whatever the base does with it
        // already finds the recruit page in the pool. The test on the first argument leaves other
        // screens' guide events alone.
        if (!event->arguments.empty() && event->arguments[0] == GetName() && tutorialStep() == 17)
            setStorePage(SecretStoreUIView::RECRUIT_PAGE);
        break;
    default: break;
    }
    Screen::OnGameEvent(event);
}

void SecretStoreUI::Tips()
{
    if (SecretStoreUIView* shown = IsShow() ? view() : nullptr)
        shown->OnTip();
}

void SecretStoreUI::Tip()
{
    if (SecretStoreUIView* shown = IsShow() ? view() : nullptr)
        shown->Ontip();
}

ScreenFactory secretStoreScreen()
{
    return screenOfClass<SecretStoreUI>();
}

// The view.

std::shared_ptr<SecretStoreUIView> SecretStoreUIView::create()
{
    // The view must belong to a shared_ptr before init runs, because init calls weak_from_this,
    // which would give an empty pointer on an object not yet owned.
    auto view = std::make_shared<SecretStoreUIView>();
    return view->init() ? view : nullptr;
}

bool SecretStoreUIView::init()
{
    m_scale = kit::uiScale();
    for (const int step : {9, 10, 11, 12, 13, 17})
        addGuideStep(step);
    // These four steps name a control and the handler to run for it, while the steps in the loop
    // above are added by number alone.
    addGuideStep<SecretStoreUIView>(14, &SecretStoreUIView::onButtonGeneralRecruit, std::string("recruit-gold"));
    addGuideStep<SecretStoreUIView>(18, &SecretStoreUIView::onButtonJumpTeam, std::string("nav-team"));
    addGuideStep<SecretStoreUIView>(95, &SecretStoreUIView::onButtonAdvancedRecruit, std::string("recruit-gems"));
    addGuideStep<SecretStoreUIView>(97, &SecretStoreUIView::onButtonJumpMainPage, std::string("nav-home"));
    const std::weak_ptr<Node> weak = weak_from_this();
    schedule(
        TICK_KEY,
        [this, weak](float dt) {
            // The callback captures a bare this, so the weak pointer is tested first and a tick
            // that comes after the view is gone does nothing.
            if (weak.lock())
                updata(dt);
        },
        TICK_SECONDS);
    return true;
}

std::vector<NodePtr> SecretStoreUIView::guideValues()
{
    std::vector<NodePtr> values;
    // Prices and named nodes that are absent are left out, so the list can be shorter than nine
    // but holds no null entry.
    for (const auto& price : m_recruitPrices)
        if (price)
            values.push_back(price);
    // Each call by its title and its picture, which the steps' words explain.
    for (const char* part : {"recruit-title-gold", "recruit-title-gems", "recruit-title-ten", "recruit-picture-gold",
                             "recruit-picture-gems", "recruit-picture-ten"})
        if (NodePtr shown = namedNode(part))
            values.push_back(std::move(shown));
    return values;
}

void SecretStoreUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member(NAVIGATION_BAR, mMainNavg);
    // The pairs hold the addresses of the members, so the loop fills the members themselves and
    // not copies.
    for (const auto& [name, item] :
         {std::pair{"onBtnRecruitHero", &onBtnRecruitHero}, std::pair{"onBtnStore", &onBtnStore},
          std::pair{"onBtnBox", &onBtnBox}, std::pair{"onAgBtn", &onAgBtn}, std::pair{"onAuBtn", &onAuBtn}})
        layout.member(name, *item);
    layout.member("HeroNode", HeroNode);
    layout.member("ShopNode", ShopNode);
    layout.member("BoxNode", BoxNode);
    layout.member("mAction1", mAction1);
    layout.member("mTopPanel", m_topPanel);
    // Panels are indexed by page number. Index 1, the shop, is not bound, so its weak pointer
    // stays empty and the scaling loop in onLayoutLoaded passes over it.
    layout.member("mHeroPanel", m_pagePanels[0]);
    layout.member("mBoxPanel", m_pagePanels[2]);
    for (const auto& [name, sprite] :
         {std::pair{"key2", &key2}, std::pair{"key3", &key3}, std::pair{"titlesp", &titlesp},
          std::pair{"itembox", &itembox}, std::pair{"itemeff", &itemeff}})
        layout.member(name, *sprite);
    layout.member("mlayer", mlayer);
    layout.member("mplayer", mplayer);
    for (const auto& [name, label] : {std::pair{"onekeyNum", &onekeyNum}, std::pair{"tenkeyNum", &tenkeyNum},
                                      std::pair{"oneCost", &oneCost}, std::pair{"tenCost", &tenCost}})
        layout.member(name, *label);
    layout.member("mGoldPrice", m_recruitPrices[0]);
    layout.member("mGemPrice", m_recruitPrices[1]);
    layout.member("mTenPrice", m_recruitPrices[2]);
    layout.onTap("onButtonRecruitHero", &SecretStoreUIView::onButtonRecruitHero);
    layout.onTap("onButtonStore", &SecretStoreUIView::onButtonStore);
    layout.onTap("onButtonBox", &SecretStoreUIView::onButtonBox);
    layout.onTap("normalRec", &SecretStoreUIView::onButtonGeneralRecruit);
    layout.onTap("perfectRec", &SecretStoreUIView::onButtonAdvancedRecruit);
    layout.onTap("perfectRecNT", &SecretStoreUIView::onButtonAdvancedRecruitNT);
    // Both chest-kind buttons share one handler, and so do the two opening buttons below. The
    // handlers tell them apart by the sender's tag, so the tags set in the layout are part of how
    // this works.
    layout.onTap("onAgButton", &SecretStoreUIView::onButtonBoxTag);
    layout.onTap("onAuButton", &SecretStoreUIView::onButtonBoxTag);
    layout.onTap("openOne", &SecretStoreUIView::onButtonGoldActivie);
    layout.onTap("openTen", &SecretStoreUIView::onButtonGoldActivie);
    layout.onTap("onButtonHeroBook", &SecretStoreUIView::onButtonHeroBook);
    layout.onTap("onButtonCharge", &SecretStoreUIView::onButtonCharge);
}

void SecretStoreUIView::onLayoutLoaded()
{
    // The order must match the labels bound to m_recruitPrices: gold, gems, then ten for gems.
    const int32_t prices[] = {RecruitPrices::GOLD, RecruitPrices::GEMS, RecruitPrices::TEN_FOR_GEMS};
    for (size_t i = 0; i < std::size(prices); ++i)
        if (m_recruitPrices[i])
            m_recruitPrices[i]->setString(std::to_string(prices[i]));
    if (const auto panel = m_topPanel.lock())
        panel->setScale(m_scale);
    for (const auto& page : m_pagePanels)
        if (const auto panel = page.lock())
            panel->setScale(m_scale);
    // Isfirst is static and cleared here, so later views appear without the slide until
    // setIsfirst(true) is called. A page number that is neither the shop nor the chests slides in
    // the recruit page.
    if (Isfirst) {
        const int page = storePage();
        const auto first = (page == SHOP_PAGE ? ShopNode : page == BOX_PAGE ? BoxNode : HeroNode).lock();
        slideIn(first.get(), mAction1.lock().get());
        Isfirst = false;
    }
    // The partial update refreshes the bars and clears the veil and chest; the page itself is
    // built by a call with true.
    onDataUpdate(false);
}

void SecretStoreUIView::onExit()
{
    // Stops the tick, so a chest opening does not advance once the view has left.
    unschedule(TICK_KEY);
    ScreenView::onExit();
}

// Refreshes the bars whatever the argument, so a GAME_EVENT_SECRETSTORE_UPDATA leaves the current
// page and its list as they are.
void SecretStoreUIView::UpdateStates(bool full)
{
    (void)full;
    refreshBars();
}

void SecretStoreUIView::onDataUpdate(bool full)
{
    // The veil goes back to fully clear, so that the next fade in Ontip starts from 0.
    if (mlayer)
        mlayer->setOpacity(0);
    // While a result is shown the chest stays visible, even if the page is rebuilt under it.
    // Otherwise it is hidden here and onBox shows it again on its own page.
    if (itembox && !m_resultShown)
        itembox->setVisible(false);
    UpdateStates(full);
    if (!full)
        return;
    if (onAgBtn && onAuBtn) {
        // The button of the kind already chosen is disabled, which marks it as the current one.
        onAgBtn->setEnabled(index != 0);
        onAuBtn->setEnabled(index == 0);
    }
    // onShop adds a new list without looking for an old one, so the old list has to go first; this
    // also takes it away when another page is chosen.
    if (m_shopList) {
        m_shopList->removeFromParent();
        m_shopList.reset();
    }
    switch (storePage()) {
    // A store opened before any page was chosen shows the recruitment, its first page.
    case -1:
    case RECRUIT_PAGE:
        showPage(HeroNode.lock().get());
        if (onBtnRecruitHero)
            onBtnRecruitHero->setEnabled(false);
        break;
    case SHOP_PAGE: onShop(); break;
    case BOX_PAGE: onBox(); break;
    default: break;
    }
    guidSteps();
}

// Enables all three tabs, so a caller must disable its own tab after this call, or the choice
// would be undone. A null argument hides all three pages.
void SecretStoreUIView::showPage(Node* shown)
{
    for (MenuItem* tab : {onBtnRecruitHero.get(), onBtnStore.get(), onBtnBox.get()})
        if (tab)
            tab->setEnabled(true);
    for (const auto& page : {HeroNode, ShopNode, BoxNode})
        if (const auto node = page.lock())
            node->setVisible(node.get() == shown);
    if (itemeff)
        itemeff->setVisible(false);
    if (shown) {
        shown->setPosition(0, 0);
        // The page goes one step below the navigation bar, so the bar stays drawn on top of it.
        if (const auto bar = mMainNavg.lock())
            shown->setLocalZOrder(bar->localZOrder() - 1);
    }
}

void SecretStoreUIView::guidSteps()
{
    guidFUNC();
}

// The recruit page.

void SecretStoreUIView::onButtonGeneralRecruit(Node*)
{
    const PlayerData* player = activity::player();
    DataPool* data = activity::pool();
    if (!player || !data)
        return;
    // A first check that spares a request which could not be paid for; the gold is not deducted
    // here.
    if (player->GetGold() < GOLD_RECRUIT)
        return kit::showTip(NOT_ENOUGH_GOLD_TEXT);
    data->SetZmindex(0);
    SendLogicPacket::ASKHeroCard(0);
    kit::clickSound();
    data->setHeroInfoUIType(static_cast<mHeroInfoUIType>(3));
}

void SecretStoreUIView::onButtonAdvancedRecruit(Node*)
{
    const PlayerData* player = activity::player();
    DataPool* data = activity::pool();
    if (!player || !data)
        return;
    if (player->GetGem() < GEM_RECRUIT)
        return askForGems(DIALOG_Z);
    // The pool gets 0, 1 or 2 for the three recruit buttons, but the request gets 0, 2 or 3. The
    // two series differ, so one cannot stand in for the other.
    data->SetZmindex(1);
    SendLogicPacket::ASKHeroCard(2);
    kit::clickSound();
    data->setHeroInfoUIType(static_cast<mHeroInfoUIType>(3));
}

void SecretStoreUIView::onButtonAdvancedRecruitNT(Node*)
{
    const PlayerData* player = activity::player();
    DataPool* data = activity::pool();
    const ObjectManager* objects = data ? data->getObjectManager() : nullptr;
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    // self is found through the pool, so it is null whenever data is null; past this test data can
    // be used without one of its own.
    if (!player || !self)
        return;
    // The heroes held, not the places of the container, which the server sizes to its most.
    int heroes = 0;
    for (unsigned i = 0; i < self->GetHeroVectorSize(EM_HERO_CONTAINER_ROSTER); ++i)
        heroes += self->getHero(i, EM_HERO_CONTAINER_ROSTER) ? 1 : 0;
    // The limit is the player's field number plus ten. With a field number of 50, 59 heroes still
    // pass and 60 bring the tip.
    if (heroes >= saturatingAdd(player->getFieldNum(), TEN_HEROES))
        return kit::showTip(ROSTER_FULL_TEXT);
    if (player->GetGem() < TEN_RECRUIT)
        return askForGems(DIALOG_Z);
    data->SetZmindex(2);
    SendLogicPacket::ASKHeroCard(3);
    kit::clickSound();
}

void SecretStoreUIView::askForGems(int z)
{
    auto dialog = ModalDialogView::createDialog(kit::text(RECHARGE_QUESTION_TEXT), this, DIALOG_CONFIRM_BACK);
    if (!dialog)
        return;
    // The tag is what dialogDidClick goes by. Without it the answer would match no case there, and
    // the recharge screen would not open.
    dialog->setTag(GEMS_DIALOG);
    addChild(dialog, z);
}

void SecretStoreUIView::onButtonRecruitHero(Node*)
{
    setStorePage(RECRUIT_PAGE);
    onDataUpdate(true);
}

void SecretStoreUIView::onButtonStore(Node*)
{
    setStorePage(SHOP_PAGE);
    onDataUpdate(true);
}

void SecretStoreUIView::onButtonBox(Node*)
{
    setStorePage(BOX_PAGE);
    onDataUpdate(true);
}

void SecretStoreUIView::onButtonHeroBook(Node*)
{
    kit::pushEvent(GAME_EVENT_HEROBOOK_SHOW);
    kit::clickSound();
}

void SecretStoreUIView::onButtonCharge(Node*)
{
    kit::pushEvent(GAME_EVENT_RECHARGE_SHOW);
    kit::clickSound();
}

void SecretStoreUIView::onButtonJumpTeam(Node*)
{
    kit::pushEvent(GAME_EVENT_TEAMLIST_SHOW);
    kit::clickSound();
}

void SecretStoreUIView::onButtonJumpMainPage(Node*)
{
    kit::pushEvent(GAME_EVENT_MAINPAGE_SHOW);
    kit::clickSound();
}

// The item shop.

void SecretStoreUIView::onShop()
{
    showPage(ShopNode.lock().get());
    if (onBtnStore)
        onBtnStore->setEnabled(false);
    // With no goods the page is shown without a list, and m_shopList stays null.
    if (activity::shopSize() == 0)
        return;
    const Size window = kit::windowSize();
    const auto self = std::static_pointer_cast<SecretStoreUIView>(shared_from_this());
    // The list is 0.558 of the window's height and a row takes 0.135, so a little over four rows
    // are in view at once.
    m_shopList = activity::listFor(self, {window.width, 0.558f * window.height},
                                   {0.0075f * window.width, 0.1385f * window.height});
    m_shopList->setName("shop-list");
    if (const auto holder = ShopNode.lock())
        holder->addChild(m_shopList, 1);
    m_shopList->reloadData();
}

unsigned SecretStoreUIView::numberOfCellsInTableView(TableView&)
{
    // The count comes from the same kit that shopGood reads its rows from, so row numbers and
    // goods agree.
    return activity::shopSize();
}

Size SecretStoreUIView::tableCellSizeForIndex(TableView&, unsigned)
{
    const Size window = kit::windowSize();
    return {0.98f * window.width, 0.135f * window.height};
}

// Touching a row has no effect beyond the log line; buying goes through the row's own button.
void SecretStoreUIView::tableCellTouched(TableView&, TableViewCell& cell)
{
    log::debug("cell touched at index: {}", cell.index());
}

TableViewCellPtr SecretStoreUIView::tableCellAtIndex(TableView& table, unsigned row)
{
    TableViewCellPtr cell = table.dequeueCell();
    if (!cell)
        cell = TableViewCell::create();
    // A cell taken back from the table still carries the previous row's children, which would show
    // through the new ones. If there is no good for the row, the cell stays empty.
    cell->removeAllChildren();
    if (Item* item = activity::shopGood(row))
        shopRow(*cell, *item);
    return cell;
}

void SecretStoreUIView::shopRow(TableViewCell& cell, Item& item)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height, s = m_scale;
    // The centre of the cell: half of the 0.98 by 0.135 that tableCellSizeForIndex returns. The
    // offsets below are measured from it, so the two must change together.
    const Vec2 c{0.49f * W, 0.0675f * H};
    const std::optional<ItemLook> look = lookUpItem(item.GetTableID());
    // An item the lookup does not know is drawn with quality 0.
    const int quality = look ? look->grade : 0;
    if (NodePtr background = activity::rowBackground({0.98f * W, 0.135f * H}, c))
        cell.addChild(background, 0);
    if (SpritePtr frame = activity::pictureAt(qualityFrame(quality), c + Vec2{-0.38f * W, 0}, s))
        cell.addChild(frame, 1);
    if (SpritePtr icon = activity::pictureAt(item.GetIcon(), c + Vec2{-0.38f * W, 0}, s))
        cell.addChild(icon, 2);

    auto name = activity::leftLabel(item.GetName(), TEXT_SIZE, qualityColour(quality), c + Vec2{-0.28f * W, 0.03f * H});
    name->setScale(s);
    cell.addChild(name, 2);
    auto description = activity::leftLabel(item.GetInfo(), TEXT_SIZE, WHITE, c + Vec2{-0.28f * W, -0.025f * H});
    // The box is divided by s because the label is scaled afterwards. At 0.8 * s the text fills
    // 0.45 * 0.8 = 0.36 of the window's width, from 0.21 to 0.57, which ends before the buy
    // button's centre at 0.82.
    description->setDimensions({0.45f * W / s, 0.05f * H / s});
    description->setHorizontalAlignment(TextAlign::Left);
    description->setScale(0.8f * s);
    cell.addChild(description, 2);
    if (SpritePtr gem = activity::pictureAt("QV_charge_gem_60.png", c + Vec2{0.03f * W, 0.03f * H}, 0.6f))
        cell.addChild(gem, 2);
    auto price = activity::leftLabel(formatText(kit::text(PRICE_TEXT), item.GetPrice()), TEXT_SIZE, WHITE,
                                     c + Vec2{0.07f * W, 0.032f * H});
    price->setScale(s);
    cell.addChild(price, 2);

    auto menu = MenuEx::create(ROW_MENU_PRIORITY);
    // At the origin the menu shares the cell's coordinates, so the button's position also serves
    // for the caption, which is added to the cell above the menu.
    menu->setPosition(0, 0);
    const auto self = std::static_pointer_cast<SecretStoreUIView>(shared_from_this());
    if (auto buy = activity::buttonFor(self, "QV_ComTwoBtn_Nor.png", "QV_ComTwoBtn_Sel.png",
                                       &SecretStoreUIView::buyCallBack)) {
        buy->setPosition(c + Vec2{0.33f * W, -0.005f * H});
        buy->setScale(s);
        // Stored as a plain Item pointer. buyCallBack asks for exactly that type, so storing a
        // const Item pointer, say, would make its cast give null and the button do nothing.
        buy->setUserData(&item);
        buy->setName("buy-" + std::to_string(item.GetTableID()));
        menu->addItem(buy);
        if (SpritePtr caption = activity::pictureAt("QV_Txt_GouMai.png", buy->position(), 0.9f * s))
            cell.addChild(caption, 6);
    }
    cell.addChild(menu, 5);
}

void SecretStoreUIView::buyCallBack(Node* sender)
{
    // any_cast on a pointer gives null instead of throwing when the stored type differs, so a
    // sender without an Item ends in the return below.
    Item* const* item = sender ? std::any_cast<Item*>(&sender->userData()) : nullptr;
    if (!item || !*item)
        return;
    ItemLook look = lookUpItem((*item)->GetTableID()).value_or(ItemLook{});
    // Table id and price are set from the good itself, so they are right even when the lookup
    // fails and the look is otherwise empty.
    look.tableId = (*item)->GetTableID();
    // A negative price is raised to 0 before the cast; -1 would otherwise turn into 4294967295.
    look.price = static_cast<unsigned>(std::max(0, (*item)->GetPrice()));
    auto dialog = DialogBuyView::createDialog(look, this, 2);
    if (!dialog)
        return;
    dialog->setTag(BUY_DIALOG);
    // The dialog hands this pointer back to dialogDidClick, so the good has to live at least as
    // long as the dialog.
    dialog->setDailogUserData(*item);
    addChild(dialog, DIALOG_Z);
    kit::clickSound();
}

// Answers for all the dialogs this view opens. The tag picks the case and the button number is not
// read.
void SecretStoreUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    switch (dialog->tag()) {
    case BUY_DIALOG: {
        const auto* buy = dynamic_cast<DialogBuyView*>(dialog);
        const auto* item = static_cast<const Item*>(dialog->getDailogUserData());
        const PlayerData* player = activity::player();
        if (!buy || !item || !player)
            break;
        // The first factor is 64 bits wide, so the product is too. 100000 pieces at 50000 make
        // 5000000000, which would wrap in 32 bits and could then pass the gem check.
        const auto total = static_cast<unsigned long long>(std::max(0, buy->getMatNum())) *
                           static_cast<unsigned>(std::max(0, item->GetPrice()));
        if (player->GetGem() < total)
            askForGems(SECOND_DIALOG_Z);
        else
            SendLogicPacket::BuyItem(EM_SHOP_NEW, item, buy->getMatNum());
        break;
    }
    case GEMS_DIALOG: kit::pushEvent(GAME_EVENT_RECHARGE_SHOW); break;
    case RESULT_DIALOG: {
        // The dialog goes first: it stands in the result node that goes next.
        dialog->closeDialogView();
        setPicture(itembox.get(), kind().closed);
        if (itemeff)
            itemeff->setVisible(false);
        if (mlayer)
            mlayer->setVisible(false);
        if (const auto result = m_result.lock())
            result->removeFromParent();
        m_result.reset();
        // Must be cleared before onDataUpdate(true): both that method and onBox read it, and while
        // it is set onBox leaves the chest's picture and size alone.
        m_resultShown = false;
        // The keys and costs changed with the opening.
        onDataUpdate(true);
        // Returns instead of breaking, because the dialog is already closed and the shared close
        // at the end would close it a second time.
        return;
    }
    default: break;
    }
    dialog->closeDialogView();
}

// The key chests.

void SecretStoreUIView::onBox()
{
    // Comes before the two lines that follow, since it re-enables every tab and hides the glow
    // behind the chest.
    showPage(BoxNode.lock().get());
    if (itembox)
        itembox->setVisible(true);
    if (onBtnBox)
        onBtnBox->setEnabled(false);
    const KeyKind& keys = kind();
    setPicture(key2.get(), keys.key);
    setPicture(key3.get(), keys.key);
    const DataPool* data = activity::pool();
    const SelfBagData* bag = data ? data->getBagData() : nullptr;
    // Count and price are kept in members, so onButtonGoldActivie checks against the same figures
    // the labels show. Without a bag the count is 0.
    m_keysHeld = bag ? bag->getItemNumByTableId(keys.keyId) : 0;
    m_keyPrice = keys.price;
    if (onekeyNum)
        onekeyNum->setString(formatText("%d/%d", m_keysHeld, KEYS_FOR_ONE));
    // The count is not capped by the need: 7 keys read 7/5 here for one chest and 7/45 for ten.
    if (tenkeyNum)
        tenkeyNum->setString(formatText("%d/%d", m_keysHeld, KEYS_FOR_TEN));
    if (oneCost)
        oneCost->setString(std::to_string(award_rules::keyCost(m_keysHeld, KEYS_FOR_ONE, m_keyPrice)));
    if (tenCost)
        tenCost->setString(std::to_string(award_rules::keyCost(m_keysHeld, KEYS_FOR_TEN, m_keyPrice)));
    setPicture(titlesp.get(), keys.title);
    // An opened chest keeps its picture until its result is closed, even if the page is rebuilt
    // meanwhile.
    if (itembox && !m_resultShown) {
        setPicture(itembox.get(), keys.closed);
        itembox->setScale(keys.boxScale * m_scale);
    }
}

void SecretStoreUIView::onButtonBoxTag(Node* sender)
{
    if (!sender)
        return;
    // Tag 1 gives 0, silver, and tag 2 gives 1, gold. The clamp holds any other tag to the nearer
    // of the two.
    index = std::clamp(sender->tag() - 1, 0, 1);
    setStorePage(BOX_PAGE);
    onDataUpdate(true);
}

void SecretStoreUIView::onButtonGoldActivie(Node* sender)
{
    // Ontip sets both flags, so presses are ignored from the start of the shake until the result
    // dialog is closed.
    if (!sender || m_opening || m_resultShown)
        return;
    // Kept for the reply as well: OnTip reads it to decide how many entries to show and where they
    // fly.
    isten = sender->tag() != 1;
    const PlayerData* player = activity::player();
    if (!player)
        return;
    const int needed = isten ? KEYS_FOR_TEN : KEYS_FOR_ONE;
    // With enough keys the gems are not looked at. Otherwise the gems must cover what keyCost asks
    // for the keys held, the same sum the cost label shows.
    if (m_keysHeld < needed &&
        player->GetGem() < static_cast<unsigned>(award_rules::keyCost(m_keysHeld, needed, m_keyPrice)))
        return kit::showTip(formatText(kit::text(TOO_FEW_GEMS_TEXT), KEYS_FOR_ONE));
    playClick(CLICK_CHEST);
    SendLogicPacket::ASKItemBox(index > 0 ? GOLD.boxType : SILVER.boxType, isten ? 1 : 0);
}

void SecretStoreUIView::Ontip()
{
    const DataPool* data = activity::pool();
    m_contents = activity::rewardsOf(data ? data->getGetGoods() : nullptr);
    m_opening = true;
    // Set at the shake and not when the contents appear, so that a refresh in between does not
    // hide the chest or swap its picture.
    m_resultShown = true;
    if (mlayer) {
        mlayer->setVisible(true);
        mlayer->runAction(fadeTo(1.5f, 220));
    }
    if (!itembox)
        return;
    if (mlayer)
        itembox->setLocalZOrder(mlayer->localZOrder() + 1);
    itembox->setVisible(true);
    const Vec2 at = itembox->position();
    // One round takes 0.05 + 0.05 + 0 = 0.1 seconds and ends at the starting point, so the rounds
    // do not drift. It repeats until updata stops the chest's actions.
    itembox->runAction(
        repeatForever(sequence(moveTo(0.05f, at - Vec2{6, 0}), moveTo(0.05f, at + Vec2{6, 0}), moveTo(0, at))));
}

void SecretStoreUIView::updata(float)
{
    // The count moves only while a chest is opening, and the second tick opens it. The timer runs
    // on its own beat, so with half-second ticks that is between 0.5 and 1 second after the shake
    // starts.
    if (m_opening && ++second >= 2) {
        if (itembox) {
            // The shake repeats forever, so it has to be stopped here or the open chest would go
            // on shaking.
            itembox->stopAllActions();
            // If the open picture cannot be had, the chest keeps its closed one and the opening
            // sound is left out.
            if (kit::picture(kind().open)) {
                setPicture(itembox.get(), kind().open);
                playClick(CLICK_OPENED);
            }
            if (auto effect = EffectAnimation::createWith(openingFrames(), 2.2f, 0.03f, true, false, 0)) {
                effect->setPosition(itembox->position());
                effect->setScale(1.5f);
                if (Node* parent = itembox->parent())
                    parent->addChild(effect, itembox->localZOrder() + 1);
                effect->playAnimation();
                effect->stopAnimation();
            }
            if (itemeff) {
                itemeff->setVisible(true);
                // The glow turns one step behind the chest, while the burst above was added one
                // step in front of it.
                itemeff->setLocalZOrder(itembox->localZOrder() - 1);
                itemeff->runAction(repeatForever(rotateBy(4, 45)));
            }
        }
        second = 0;
        m_openDone = true;
        m_opening = false;
    }
    // Reached in the same tick that opened the chest: sec goes from 0 to 1 and meets the limit at
    // once, so the event is pushed without a further wait. It comes back through
    // SecretStoreUI::Tips to OnTip.
    if (m_openDone && ++sec >= 1) {
        kit::pushEvent(GAME_EVENT_ITEM_BOX_TIPS);
        sec = 0;
        m_openDone = false;
    }
}

void SecretStoreUIView::OnTip()
{
    const auto holder = mplayer.lock();
    if (!holder || !itembox)
        return;
    // Takes away a result still standing, so that two sets of contents do not overlap.
    if (const auto old = m_result.lock())
        old->removeFromParent();
    auto result = Node::create();
    holder->addChild(result, mlayer ? mlayer->localZOrder() : 0);
    m_result = result;
    kit::showTip(CHEST_OPENED_TEXT);

    const Size window = kit::windowSize();
    // The chest and the holder may have different parents, so the chest's position goes through
    // world coordinates into the holder's own.
    const Vec2 box = holder->convertToNodeSpace(itembox->parent()->convertToWorldSpace(itembox->position()));
    const Vec2 from{box.x, 0.91f * box.y};
    const auto& slots = resultSlots();
    int unit = 0;
    // A single opening shows just the first entry; an empty list gives 0, and then the dialog
    // comes up with no units.
    const size_t entries = isten ? m_contents.items.size() : std::min<size_t>(1, m_contents.items.size());
    for (size_t e = 0; e < entries && unit < RESULT_SLOTS; ++e) {
        const RewardList::Entry& entry = m_contents.items[e];
        // Each entry is spread into single units, ten at most in all. Counts of 3 and 9 fill slots
        // 0 to 2 and 3 to 9, and the last two units are not drawn.
        for (int k = 0; k < entry.count && unit < RESULT_SLOTS; ++k, ++unit) {
            auto cell = Box::creatBox(entry.item.grade, entry.item);
            // The loop still advances unit, so a unit that could not be built leaves its slot
            // empty and the others keep their places.
            if (!cell)
                continue;
            cell->setName("chest-unit-" + std::to_string(unit));
            cell->setPosition(from);
            cell->setScale(0);
            const Vec2 to = isten ? slots[static_cast<size_t>(unit)] : Vec2{0.5f * window.width, 0.7f * window.height};
            result->addChild(cell, itembox->localZOrder() - 10);
            // Units leave 0.1 seconds apart. The tenth, unit 9, starts after 0.9 seconds, arrives
            // after 1.1 and reaches full size after 1.2.
            cell->runAction(
                sequence(delay(0.1f * static_cast<float>(unit)), parallel(scaleTo(0.3f, 1), moveTo(0.2f, to))));
        }
    }
    result->addChild(MenuEx::create(ROW_MENU_PRIORITY));
    if (auto dialog = ModalDialogView::createDialog("", this, DIALOG_BARE_CONFIRM)) {
        // The click on this dialog is what clears m_resultShown, and until then the opening
        // buttons do not respond.
        dialog->setTag(RESULT_DIALOG);
        result->addChild(dialog, 1);
    }
}

// A unit of the contents.

std::shared_ptr<Box> Box::creatBox(int quality, const ItemLook& item)
{
    // Quality and item are stored before initt, which builds the picture from them. The result is
    // null when there is no frame picture, so callers must test it.
    auto box = std::make_shared<Box>();
    box->m_quality = quality;
    box->m_item = item;
    return box->initt() ? box : nullptr;
}

bool Box::initt()
{
    const Size window = kit::windowSize();
    const float scale = kit::uiScale();
    SpritePtr frame = kit::picture(qualityFrame(m_quality));
    // The frame is required, since the icon and the name are placed by it; a missing icon merely
    // leaves the frame bare.
    if (!frame)
        return false;
    frame->setScale(scale);
    addChild(frame);
    if (SpritePtr icon = kit::picture(m_item.icon)) {
        icon->setScale(scale);
        icon->setPosition(frame->position());
        addChild(icon);
    }
    auto name = kit::label(m_item.name, 24, WHITE, kit::BOLD_FONT);
    name->setDimensions({0.19f * window.width, 0.05f * window.height});
    name->setHorizontalAlignment(TextAlign::Center);
    // contentSize is the size before scaling, hence the factor. A frame 100 high at scale 1.2 puts
    // the name 90 below its centre, 30 under its lower edge.
    name->setPosition(frame->position() - Vec2{0, 0.75f * frame->contentSize().height * scale});
    name->setScale(scale);
    name->setOpacity(0);
    name->runAction(fadeTo(1.2f, 255));
    setFontColor(*name, m_quality);
    addChild(name);
    return true;
}

void Box::setFontColor(Label& label, int quality)
{
    // Outside 1 to 6 the label keeps the colour it was made with, which is white for a unit's
    // name.
    if (quality >= 1 && quality <= 6)
        label.setColor(qualityColour(quality));
}

} // namespace zelt
