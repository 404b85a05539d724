#pragma once

#include "engine/Label.h"
#include "ui/GameData.h"
#include "ui/ModalDialogView.h"

#include <memory>

namespace zelt {

/// How a shop item is paid for: 0 gold, 3 wood, any other value gems.
using EM_SHOP_MONEY_TYPE = int;
inline constexpr EM_SHOP_MONEY_TYPE SHOP_MONEY_GOLD = 0;
inline constexpr EM_SHOP_MONEY_TYPE SHOP_MONEY_WOOD = 3;

/// The buy dialog: an item with its unit price and a quantity chosen with - and +, which repeat while held.
/// Confirm reports to the owner, who reads the quantity and decides.
class DialogBuyView : public ModalDialogView {
public:
    static constexpr int ITEM_LINE_TEXT = 526;
    static constexpr int TOO_FEW_GEMS_TEXT = 1012;
    static constexpr int TOO_LITTLE_GOLD_TEXT = 102;
    static constexpr int TOO_LITTLE_WOOD_TEXT = 13;
    /// The names of the quantity buttons, for scripts.
    static constexpr const char* MORE_NAME = "buy-more";
    static constexpr const char* FEWER_NAME = "buy-fewer";
    /// Seconds between repeats of a held button.
    static constexpr float REPEAT = 0.2f;

    /// The money type of the dialog built last.
    static inline EM_SHOP_MONEY_TYPE m_Buytype = 0;

    static std::shared_ptr<DialogBuyView> createDialog(const ItemLook& item, ModalDialogDelegate* delegate,
                                                       EM_SHOP_MONEY_TYPE type);

    using ModalDialogView::initDialog;
    void initDialog();

    int getMatNum() const { return m_quantity; }
    const ItemLook& getItem() const { return m_item; }
    Label* totalLabel() const { return m_total.get(); }
    Label* quantityLabel() const { return m_quantityLabel.get(); }

    void addCallBack(Node*);
    void subCallBack(Node*);

private:
    void refreshLabels();

    int m_quantity = 1;
    EM_SHOP_MONEY_TYPE m_type = SHOP_MONEY_GOLD;
    LabelPtr m_quantityLabel;
    LabelPtr m_total;
    ItemLook m_item;
};

} // namespace zelt
