#pragma once

#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "protocol/RecruitPrices.h"
#include "ui/BaseView.h"
#include "ui/GetGoodsListUIView.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableViewExDelegate.h"

#include <memory>
#include <vector>

namespace zelt {

class Item;

/// One unit of a key chest's contents, flying out of the opened chest: its quality frame, icon and name. A plain
/// node, so that it scales about the point it stands on.
class Box : public Node {
public:
    static std::shared_ptr<Box> creatBox(int quality, const ItemLook& item);
    bool initt();
    /// Colours the label by the quality; any other value leaves it.
    static void setFontColor(Label& label, int quality);

private:
    int m_quality = 0;
    ItemLook m_item;
};

/// The store: hero recruitment for gold or jewels, the item shop, and the key chests, one page at a time as the
/// data pool's store page says. The server decides every outcome; the chest's opening plays while its answer is
/// shown.
class SecretStoreUIView : public ScreenView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    static constexpr int RECRUIT_PAGE = 0;
    static constexpr int SHOP_PAGE = 1;
    static constexpr int BOX_PAGE = 2;
    static constexpr int BUY_DIALOG = 3000;
    static constexpr int GEMS_DIALOG = 3001;
    static constexpr int RESULT_DIALOG = 66;
    static constexpr unsigned GOLD_RECRUIT = RecruitPrices::GOLD;
    static constexpr unsigned GEM_RECRUIT = RecruitPrices::GEMS;
    static constexpr unsigned TEN_RECRUIT = RecruitPrices::TEN_FOR_GEMS;
    static constexpr int TEN_HEROES = 10;
    static constexpr int SILVER_KEY = 12051018;
    static constexpr int GOLD_KEY = 12051019;
    static constexpr int KEYS_FOR_ONE = 5;
    static constexpr int KEYS_FOR_TEN = 45;
    /// The most units a result shows: one slot each.
    static constexpr int RESULT_SLOTS = 10;

    /// Whether the next view plays its entry animation; the navigation bar sets it.
    static inline bool Isfirst = true;
    static void setIsfirst(bool first) { Isfirst = first; }
    /// The key type (0 silver, 1 gold), whether the last request opened ten, and the ticks of an opening.
    static inline int index = 0;
    static inline bool isten = false;
    static inline int second = 0;
    static inline int sec = 0;

    static std::shared_ptr<SecretStoreUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onExit() override;

    void onDataUpdate(bool full) override;
    /// The recruits' titles and prices, which the store's steps speak of.
    std::vector<NodePtr> guideValues() override;
    void UpdateStates(bool full);

    void onButtonRecruitHero(Node*);
    void onButtonStore(Node*);
    void onButtonBox(Node*);
    void onButtonGeneralRecruit(Node*);
    void onButtonAdvancedRecruit(Node*);
    void onButtonAdvancedRecruitNT(Node*);
    void onButtonHeroBook(Node*);
    void onButtonCharge(Node*);
    void onButtonJumpTeam(Node*);
    void onButtonJumpMainPage(Node*);
    void buyCallBack(Node* sender);
    void onButtonBoxTag(Node* sender);
    void onButtonGoldActivie(Node* sender);

    /// Event 129: the chest shakes; the contents are kept at once, before any later reply replaces them.
    void Ontip();
    /// Event 128: the contents fly out.
    void OnTip();
    void updata(float);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    TableView* shopList() const { return m_shopList.get(); }
    Node* resultNode() const { return m_result.lock().get(); }
    bool opening() const { return m_opening; }
    bool resultShown() const { return m_resultShown; }

private:
    void showPage(Node* shown);
    void onBox();
    void onShop();
    void shopRow(TableViewCell& cell, Item& item);
    void guidSteps();
    void askForGems(int z);
    int keysHeld() const { return m_keysHeld; }

    std::weak_ptr<Node> mMainNavg;
    std::shared_ptr<MenuItem> onBtnRecruitHero, onBtnStore, onBtnBox, onAgBtn, onAuBtn;
    std::weak_ptr<Node> HeroNode, ShopNode, BoxNode;
    std::weak_ptr<Layer> mAction1;
    std::weak_ptr<Node> m_topPanel, m_pagePanels[3];
    std::shared_ptr<Sprite> key2, key3, titlesp, itembox, itemeff;
    std::shared_ptr<ColorLayer> mlayer;
    std::weak_ptr<Layer> mplayer;
    std::shared_ptr<Label> onekeyNum, tenkeyNum, oneCost, tenCost;
    /// The recruit prices, written from the prices the server charges.
    std::shared_ptr<Label> m_recruitPrices[3];

    std::shared_ptr<TableView> m_shopList;
    float m_scale = 1;
    int m_keysHeld = 0;
    int m_keyPrice = 5;
    bool m_opening = false;
    bool m_resultShown = false;
    bool m_openDone = false;
    /// The chest's contents as they came, kept from event 129 on.
    RewardList m_contents;
    std::weak_ptr<Node> m_result;
};

using SecretStoreUIViewLoader = ViewLoader<SecretStoreUIView>;

/// The store's screen object: its events, the tutorial step that turns it to the recruit page, and the chest's
/// two events while it is shown.
class SecretStoreUI : public Screen<SecretStoreUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    SecretStoreUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    /// The chest's contents fly out, while the store is shown.
    void Tips();
    /// The chest shakes, while the store is shown.
    void Tip();
};

ScreenFactory secretStoreScreen();

} // namespace zelt
