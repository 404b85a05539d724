#pragma once

#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableViewExDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace zelt {

class Achieve;

/// One recharge offer of the charge table.
struct rechageInfo {
    int chargeId = -1;
    int price = 0;
    int gems = 0;
    int bonusGems = 0;
    int extra = 0;
};

/// The recharge offers, one row each, under a larger row with the first-recharge award while it is not claimed;
/// and the way to the VIP privileges. Buying is the platform's: on the desktop a purchase is only logged.
class rechargeUIView : public ScreenView, public TableViewExDelegate, public ModalDialogDelegate {
public:
    /// The claim of the first-recharge award.
    static constexpr int CLAIM_TYPE = 2;
    static constexpr int BUY_DIALOG = 4001;
    static constexpr int DIALOG_Z = 10;

    static std::shared_ptr<rechargeUIView> create();
    bool init();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void onTipResult();
    void onButtonBack(Node*);
    void onButtonJumpVIPPri(Node*);
    void onButtonPullDown(Node*);
    void onButtonRecharge(Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    /// The first-recharge award when the first row shows (`claimNow` false) or when it can be claimed now (true).
    bool isRechage(bool claimNow);
    /// An amount as a short text.
    static std::string getNumber(int amount);
    /// The icon, quality frame and name of a reward item; the white frame and no icon or name for an unknown id.
    static void getAward(std::string& icon, std::string& frame, std::string& name, int itemId);

    Size tableCellSizeForIndex(TableView& table, unsigned index) override;
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override;
    unsigned numberOfCellsInTableView(TableView& table) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    const std::vector<rechageInfo>& offers() const { return m_offers; }
    TableView* list() const { return m_list.get(); }

private:
    void offerRow(TableViewCell& cell, const rechageInfo& offer, unsigned index);
    void firstAward(TableViewCell& cell);

    std::vector<rechageInfo> m_offers;
    std::shared_ptr<TableView> m_list;
    const Achieve* m_first = nullptr;
    float m_scale = 1;
    std::weak_ptr<Node> mAction;
    std::weak_ptr<Layer> mAction1;
    std::weak_ptr<Node> m_topPanel;
};

using rechargeUIViewLoader = ViewLoader<rechargeUIView>;

/// The recharge screen object: its events, and the reward of the first recharge while it takes input.
class rechargeUI : public Screen<rechargeUIView> {
public:
    static const ScreenDescription DESCRIPTION;

    rechargeUI() : Screen(DESCRIPTION) {}
    void OnGameEvent(const tGameEventData* event) override;
};

ScreenFactory rechargeScreen();

} // namespace zelt
