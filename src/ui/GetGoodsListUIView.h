#pragma once

#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NineSliceSprite.h"
#include "engine/TableView.h"
#include "engine/Touch.h"
#include "ui/BaseView.h"
#include "ui/GameData.h"
#include "ui/TableViewExDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace zelt {

class GetGoods;

/// What the server granted at once: currencies and items.
struct RewardList {
    enum Container : int { COMMON = 0, EQUIPMENT = 1 };
    struct Entry {
        ItemLook item;
        int container = COMMON;
        int count = 0;
        /// The merge level of a piece of equipment; 0 for none.
        int completionLevel = 0;
        /// False for an entry whose item could not be found.
        bool hasItem = true;
    };

    int gold = 0;
    int gems = 0;
    int exp = 0;
    std::vector<Entry> items;

    /// The rewards of a reward record; an item that neither item table knows is left out.
    static RewardList of(const GetGoods& goods);
};

/// The reward popup: a dimmed window, a panel with a title, one row per reward (gold, gems, experience, then
/// each item) in a list that scrolls past two rows, and one OK button. It keeps its own copy of the rewards, so
/// a new reward arriving meanwhile cannot empty it.
class GetGoodsListUIView : public BaseView, public TouchReceiver, public TableViewExDelegate {
public:
    enum ItemType : int { EQUIPMENT = 0, COMMON_ITEM = 1, CURRENCY = 2 };

    static constexpr int TITLE_TEXT = 545;
    static constexpr int GOLD_TEXT = 912;
    static constexpr int GEMS_TEXT = 913;
    static constexpr int EXP_TEXT = 914;
    static constexpr int Z_ORDER = 100;
    static constexpr const char* CONFIRM_NAME = "rewards-confirm";

    static std::shared_ptr<GetGoodsListUIView> createGoodsList(const RewardList& goods,
                                                               const std::shared_ptr<BaseView>& owner);

    void setTitleText(const char* text);
    void setBackground(const char* frameName);
    void setTitleBackground(const char* fileName);
    void closeGoodsListView();
    void onButtonEnsure(Node*);

    int rowCount() const { return m_rows; }
    bool isScrollable() const { return m_scrollable; }
    TableView* table() const { return m_table.get(); }
    Menu* menu() const { return m_menu.get(); }
    Label* title() const { return m_title.get(); }

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void initGoodsList();
    void addItem(Node& cell, Vec2 centre, unsigned row);
    void itemInfo(Node& cell, Vec2 centre, const std::string& icon, const std::string& name, int count, ItemType type,
                  const RewardList::Entry* entry);

    RewardList m_goods;
    std::shared_ptr<NineSliceSprite> m_background;
    std::shared_ptr<NineSliceSprite> m_titleBackground;
    LabelPtr m_title;
    std::shared_ptr<Menu> m_menu;
    std::weak_ptr<BaseView> m_owner;
    std::shared_ptr<ColorLayer> m_shade;
    std::shared_ptr<TableView> m_table;
    Size m_listSize;
    int m_rows = 0;
    int m_currencyRows = 0;
    bool m_menuClaimed = false;
    bool m_tableClaimed = false;
    bool m_scrollable = false;
    float m_scale = 1;
};

} // namespace zelt
