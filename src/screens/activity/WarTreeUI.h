#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableList.h"

#include <memory>

namespace zelt {

class ShopData;

/// The war tree: the player's own tree with its growth and cool-downs, the wood shop, and the list of trees to rob.
class WarTreeUIView : public ScreenView, public ModalDialogDelegate {
public:
    /// The pages, kept in the data pool.
    enum Page : int { TREE_PAGE = 0, SHOP_PAGE = 1, ROB_PAGE = 2 };
    /// Dialog tags.
    static constexpr int BUY_DIALOG = 3000;
    static constexpr int GROW_DIALOG = 3006;
    static constexpr int DIALOG_Z = 10;
    /// The tree level from which robbing is allowed, and the cool-down it waits for.
    static constexpr int ROB_TREE_LEVEL = 3;
    static constexpr int ROB_READY_MS = 1;

    static std::shared_ptr<WarTreeUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onButtonTree();
    void onButtonStore();
    void onButtonBack();
    void onButtonUpTree();
    void onButtonGoToLD();
    void onButtonHeroBook();
    void onButtonCharge();
    void buyCallBack(Node* sender);
    void itemInfoCallBack(Node*) {}
    void onButtonRob(Node* sender);

    TableList* list() const { return m_list.get(); }

private:
    void onTree();
    void onShop();
    void onRobList();
    /// The three times, once a second while the tree page is current.
    void timerStep();
    std::shared_ptr<TableList> makeList(Size size, Vec2 at, unsigned count, bool shop);
    void buildShopCell(TableViewCell& cell, unsigned index);
    void buildRobCell(TableViewCell& cell, unsigned index);
    static int page();

    std::weak_ptr<Node> mMainStatus;
    std::weak_ptr<Node> mMainNavg;
    std::weak_ptr<MenuItem> onBtnTree;
    std::weak_ptr<MenuItem> onBtnShop;
    std::weak_ptr<MenuItem> upTreeBtn;
    std::weak_ptr<Node> TreeNode;
    std::weak_ptr<Node> ShopNode;
    std::weak_ptr<Node> BtnNode;
    std::weak_ptr<BitmapLabel> mLv;
    std::weak_ptr<BitmapLabel> mCD;
    std::weak_ptr<BitmapLabel> mCurNum;
    std::weak_ptr<BitmapLabel> mProtect;
    std::weak_ptr<BitmapLabel> mUpTime;
    std::weak_ptr<BitmapLabel> mOneHourNum;
    std::weak_ptr<Label> mCurww;
    std::weak_ptr<Sprite> mBtnsp;
    std::weak_ptr<Sprite> upTreeBtnTxt;
    std::weak_ptr<Layer> mAction;
    std::weak_ptr<Layer> mAction1;
    ShopData* m_shop = nullptr;
    std::shared_ptr<TableList> m_list;
    float m_scale = 1;
};

using WarTreeUIViewLoader = ViewLoader<WarTreeUIView>;

/// The war tree's screen object; its refresh redraws a shown tree whichever screen holds the input.
class WarTreeUI : public Screen<WarTreeUIView> {
public:
    static constexpr ScreenDescription DESCRIPTION{.className = "WarTreeUI",
                                                   .group = 1,
                                                   .layout = "WarTree.layout",
                                                   .viewClass = "WarTreeUIView",
                                                   .show = GAME_EVENT_WARTREE_SHOW,
                                                   .close = GAME_EVENT_WARTREE_CLOSE,
                                                   .refresh = GAME_EVENT_WARTREE_UPDATA};

    WarTreeUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
};

} // namespace zelt
