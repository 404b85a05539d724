#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/EquipBtn.h"
#include "ui/EquipGrid.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollViewEx.h"
#include "ui/TableViewExDelegate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zelt {

class Item;
class ItemEquip;
class ObjectHero;

/// Where the equipment information screen was opened from: it picks the buttons.
inline constexpr int FROM_HERO_DETAIL = 0;
inline constexpr int FROM_PICKER = 1;
inline constexpr int FROM_EQUIPMENT_LIST = 2;
inline constexpr int FROM_OTHER_PLAYER = 3;
/// The equipment list's modes.
inline constexpr int LIST_STRENGTHEN = 0;
inline constexpr int LIST_COMPOUND = 1;
inline constexpr int LIST_SELL = 2;

/// One piece of equipment: its button, name and refine level, equip point, base and strengthen lines and texts,
/// and the buttons its origin offers: strengthen, wear or change, take off or upgrade.
class EquipmenToInfoUIView : public ScreenView {
public:
    static std::shared_ptr<EquipmenToInfoUIView> create();
    void bind(LayoutBinder& layout);
    void onDataUpdate(bool full) override;

    void onButtonStrengthen(Node* sender);
    void wearButton(Node* sender);
    void onButtonEnsure(Node* sender);
    void onButtonClose(Node* sender);
    void equipHero(Node* sender);

    static const char* pointPicture(int point);
    /// The base lines of a piece: the first four, and those beyond.
    static void getBaseQuality(const ItemEquip* piece, std::string& first, std::string& second);
    static void getStrengthenQuality(const ItemEquip* piece, std::string& text);
    Label* name() const { return equipName.get(); }
    const std::vector<const Item*>& wearList() const { return m_wearList; }

private:
    void showButtons(int origin);
    void sendWearList(const ItemEquip& shown);

    std::shared_ptr<Layer> equipInfoLayer;
    std::shared_ptr<Sprite> equipIcon;
    std::shared_ptr<Label> equipName, equipBase, equipBase1, equipStrengthenName, equipStrengthenLvl, addExplan,
        equipExplan;
    std::shared_ptr<Sprite> m_pBuWeiImg, leftBtnTxt, BtnTxtQiang, EquipBtnClose;
    std::shared_ptr<MenuItem> leftBtn, equipStrengthen, rightBtn;
    /// Bound and left as the layout draws them.
    std::shared_ptr<Sprite> equipStar, heroIcon1, heroIcon2, heroIcon3, heroIcon4, heroIcon5;
    std::shared_ptr<Menu> nowHeroChuanDai;
    std::shared_ptr<EquipBtn> m_button;
    /// The only bar of this screen.
    std::weak_ptr<Node> m_navigation;
    const ObjectHero* m_wearer = nullptr;
    std::vector<const Item*> m_wearList;
};

/// The pieces that fit one slot of the selected hero, twenty to a page; a tap opens the information screen.
class EquipmentAdronUIView : public ScreenView {
public:
    static constexpr int PER_PAGE_COLUMNS = 5;
    static constexpr int PER_PAGE_ROWS = 4;
    static std::shared_ptr<EquipmentAdronUIView> create();
    void bind(LayoutBinder& layout);
    void onDataUpdate(bool full) override;

    void onBackButon(Node* sender);
    void onButtonDef(Node* sender);
    void onButtonAdd(Node* sender);
    void itemInfoCallBack(uint64_t guid);
    /// True for a piece the picker leaves out: another point, no selected hero, or worn by another hero.
    static bool getContinue(const ItemEquip* piece, int point, const ObjectHero* hero);
    static bool sortAdronEquip(const ItemEquip* a, const ItemEquip* b);

    EquipGrid* grid() const { return m_grid.get(); }

private:
    std::shared_ptr<Label> showArea, pageNum;
    std::shared_ptr<EquipGrid> m_grid;
};

/// The bag: the common items of one tab (experience cards, skill cards, tools) in a list, with use buttons.
class BagOwnUIView : public ScreenView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    static constexpr int TOOLS = 5;
    static constexpr int SKILL_CARDS = 4;
    static constexpr int EXPERIENCE_CARDS = 2;

    static std::shared_ptr<BagOwnUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;

    void onButtonExperienceCard(Node* sender);
    void onButtonSkillCard(Node* sender);
    void onButtonTools(Node* sender);
    void onButtonClose(Node* sender);
    void useCallBack(uint64_t guid);
    void showRewards();
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    /// Usable items first, then the higher quality.
    static bool itemCanUse(const Item* a, const Item* b);

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView&, TableViewCell&) override {}

    int tab() const { return m_tab; }
    TableView* list() const { return m_list.get(); }
    size_t rows() const { return m_items.size(); }

private:
    void switchTab(int tab);
    void buildRow(TableViewCell& cell, const Item& item);

    std::shared_ptr<MenuItem> mExperienceCard, mScend, mTools;
    std::shared_ptr<Layer> mAction;
    std::shared_ptr<Node> bagOwnNode;
    int m_tab = TOOLS;
    std::vector<uint64_t> m_items;
    std::shared_ptr<TableViewEx> m_list;
};

/// Every piece in the bag in three modes: strengthen (a tap opens its information), compound (a tap opens its
/// upgrade) and sell (taps tick pieces; the action button sells them after a confirmation with the total).
class EquipmenToStrengthenUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int SALE_DIALOG = 301;
    static constexpr int NOTHING_DIALOG = 302;
    static std::shared_ptr<EquipmenToStrengthenUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;

    void CButtonListEvent(Node* sender);
    void onButtonComposition(Node* sender);
    void onButtonSell(Node* sender);
    void onButtonClose(Node* sender);
    void onButtonSelect(Node* sender);
    void onButtonEquipOperte(Node* sender);
    void onButtonEquipSelect(Node* sender);
    void onButtonDef(Node* sender);
    void onButtonAdd(Node* sender);
    void onButtonEquipSell();
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    void onCellTap(uint64_t guid, EquipBtn& button);
    /// The bag's pieces through the filter (and, to sell, unworn), unsorted.
    std::vector<ItemEquip*> initEquipList() const;
    std::vector<uint64_t> getEquipList() const;
    std::vector<uint64_t> getEquipCompoundList() const;
    std::vector<uint64_t> getEquipSellList() const;
    /// Builds the page of the mode's list in the grid.
    void showEquip(int mode);
    /// A tap in the compound mode: the upgrade screen for the piece.
    void onButtonCompound(uint64_t guid);
    static bool sortStrengthenEquip(const Item* a, const Item* b);
    static bool sortCompoundEquip(const Item* a, const Item* b);
    static bool sortSellEquip(const Item* a, const Item* b);
    /// Whether the bag holds an unworn piece of that table id.
    static bool isHaveEquip(int tableId);

    EquipGrid* grid() const { return m_grid.get(); }
    const std::vector<uint64_t>& saleSelection() const { return m_sale; }
    /// The text of the sale confirmation for the ticked pieces.
    std::string saleText() const;

private:
    void switchMode(int mode);
    void showSelectUI(bool shown);
    std::vector<uint64_t> listOf(int mode) const;

    std::shared_ptr<Node> SelectUINode, ShowEquipNode;
    std::shared_ptr<MenuItem> onBtnEquipList, onBtnEquipHC, onBtnEquipSell;
    std::shared_ptr<Sprite> onSprite;
    /// The words of the action button: to the shop, or in the sell mode selling what is ticked.
    std::shared_ptr<Sprite> m_actionCaption;
    std::shared_ptr<Label> pageNum;
    std::shared_ptr<Layer> mAction, mAction1;
    std::shared_ptr<EquipGrid> m_grid;
    std::shared_ptr<Label> m_empty;
    int m_filter = -1;
    bool m_selectOpen = false;
    std::vector<uint64_t> m_sale;
};

/// Strengthens one piece a level at a time: its lines, the player's level that caps it, the cost of the next
/// level and a before-and-after preview.
class EquipStrengUIView : public ScreenView {
public:
    static std::shared_ptr<EquipStrengUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onDataUpdate(bool full) override;

    void equipStrengBtnOnce(Node* sender);
    void equipStrengAutoBtnOnce(Node* sender);
    void equipStrengBackBtn(Node* sender);
    void equipStrengTimesSub(Node* sender);
    void equipStrengTimesAdd(Node* sender);
    void equipStrengUiBack(Node* sender);
    int pendingTimes() const { return m_times; }
    /// The money for `count` strengthens from `level`.
    static int64_t countstrenCost(int count, int level, int unit);
    static void getBaseQuality(const ItemEquip* piece, std::string& first, std::string& second)
    {
        EquipmenToInfoUIView::getBaseQuality(piece, first, second);
    }
    static void getStrengthenQuality(const ItemEquip* piece, std::string& text)
    {
        EquipmenToInfoUIView::getStrengthenQuality(piece, text);
    }
    /// The text of one preview label: rows 0 and 1 the first stat before and after, 2 and 3 the last one.
    static std::string strengProperty(const ItemEquip* piece, bool after, int row);
    Label* money() const { return equipStrengMoney.get(); }

private:
    std::shared_ptr<Label> mbasequality, mbasequality1, mStrengthQuality, equipName, equipStrengLv, equipStrengMaxLv,
        equipStrengMoney, rightNewTxt, leftOldTxt, rightNewTxt1, leftOldTxt1;
    std::shared_ptr<Sprite> picItem;
    std::shared_ptr<EquipBtn> m_button;
    int m_times = 1;
};

/// Raises one piece's refine level by feeding it pieces of its point and grade: ticks add their experience, and
/// the preview shows the level, the bar, the bonus and the increases the target would reach.
class EquipUpgradeUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 2;
    static std::shared_ptr<EquipUpgradeUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool full) override;

    void enterHeBing(Node* sender);
    void onButtonCancel(Node* sender);
    void batchCallBack(Node* sender);
    void changePageDef(Node* sender);
    void changePageAdd(Node* sender);
    void itemInfoCallBack(uint64_t guid, EquipBtn& button);
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    /// Does nothing: the screen has no way back of its own.
    void backMainView() {}
    static bool sortUpgradeEquip(const ItemEquip* a, const ItemEquip* b);
    /// True when `a` is the stronger: higher quality, then strengthen level, then refine level.
    static bool sortEquip(const ItemEquip* a, const ItemEquip* b);
    /// The target's base values as texts: the first stat, and the others, with their values.
    static void getBaseQuality(const ItemEquip* target, std::string& first, std::string& second, int& firstValue,
                               int& secondValue);
    void showAddNum(bool shown);
    void updtataColor(int rising);
    void isUpdateColor();
    /// The experience that completes refine level `level`.
    static int getEquipExp(int level);
    /// The refine bonus percent of a level for a quality.
    static int equipProperty(int level, int quality);
    /// "+level" for a refine level of 1 to 9.
    static std::string getLvStr(int level);

    EquipGrid* grid() const { return m_grid.get(); }
    int previewLevel() const { return m_preview.level; }
    int previewExp() const { return m_preview.exp; }
    const std::vector<uint64_t>& selection() const { return m_selection; }
    /// The fill of the experience bar, which follows the preview.
    const ProgressBar* expFill() const { return m_expFill.get(); }

private:
    void upDataValueShow();
    void setEquipCanUse();
    /// The fed experience and the preview from the ticked pieces, so that they always name what the confirm
    /// sends, also when a tutorial step keeps the ticks through a rebuild.
    void getTotalExp(const ItemEquip& target);

    std::shared_ptr<Label> equipNameTxt, equipShuXing, propertyOne, propertyTwo, addPropertyOne, addPropertyTwo,
        pageNumTxt, needExp;
    std::shared_ptr<ProgressBar> m_expFill;
    std::shared_ptr<Sprite> mHeroIconPos, haveNow, typeLvPic;
    std::shared_ptr<Layer> mAction1;
    std::shared_ptr<Node> heroUpgradeNode;
    std::shared_ptr<EquipBtn> m_target;
    std::shared_ptr<EquipGrid> m_grid;
    uint64_t m_targetGuid = 0;
    int m_fed = 0;
    struct {
        int level = 0;
        int exp = 0;
    } m_preview;
    std::vector<uint64_t> m_selection;
    int m_page = 1;
};

using EquipmenToInfoUIViewLoader = ViewLoader<EquipmenToInfoUIView>;
using EquipmentAdronUIViewLoader = ViewLoader<EquipmentAdronUIView>;
using BagOwnUIViewLoader = ViewLoader<BagOwnUIView>;
using EquipmenToStrengthenUIViewLoader = ViewLoader<EquipmenToStrengthenUIView>;
using EquipStrengUIViewLoader = ViewLoader<EquipStrengUIView>;
using EquipUpgradeUIViewLoader = ViewLoader<EquipUpgradeUIView>;

ScreenFactory equipmentInfoScreen();
ScreenFactory equipmentPickerScreen();
ScreenFactory bagScreen();
ScreenFactory equipmentListScreen();
ScreenFactory equipmentStrengthenScreen();
ScreenFactory equipmentUpgradeScreen();

} // namespace zelt
