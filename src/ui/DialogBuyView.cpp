/*
 * Builds the buy dialog and keeps its quantity, unit price and total in step. Creation stores the
 * item, the money type and the delegate before the layout runs, since the layout reads them. The -
 * and + buttons change the quantity and rewrite both labels, and + first checks the player's money
 * in GameData. Confirm and back go to the handlers of the base dialog.
 */
#include "ui/DialogBuyView.h"

#include "base/Format.h"
#include "engine/MenuItem.h"
#include "services/SoundSystem.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/MenuHoldEx.h"
#include "ui/Pictures.h"

namespace zelt {
namespace {

constexpr const char* TIP_BUY = "QV_Txt_tipBuy.png";
constexpr const char* TOTAL = "QV_Txt_buyTotal.png";
constexpr const char* GOLD = "QV_Gold.png";
constexpr const char* GEM = "QV_Gem.png";
constexpr const char* WOOD = "QV_wood_icon.png";
constexpr const char* QUANTITY_BOX = "QV_BuyNum_bg.png";
constexpr const char* SUB = "QV_SUB_N.png";
constexpr const char* SUB_PRESSED = "QV_SUB_S.png";
constexpr const char* ADD = "QV_ADD_N.png";
constexpr const char* ADD_PRESSED = "CC_ADD_S.png";
constexpr size_t ITEM_LINE_LIMIT = 127;
// The rows inside the text frame, as fractions of the window height: what is bought, the question, the quantity
// and the price, top to bottom, so that no two overlap.
constexpr float ITEM_ROW = 0.585f;
constexpr float QUESTION_ROW = 0.548f;
constexpr float QUANTITY_ROW = 0.505f;
constexpr float PRICE_ROW = 0.46f;

void playClick()
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
}

} // namespace

std::shared_ptr<DialogBuyView> DialogBuyView::createDialog(const ItemLook& item, ModalDialogDelegate* delegate,
                                                           EM_SHOP_MONEY_TYPE type)
{
    // The static copy must be set before initDialog(), which picks the money picture by it. The
    // dialog's own m_type is what + checks later, so another dialog built in the meantime does not
    // change the currency it looks at.
    m_Buytype = type;
    auto dialog = std::make_shared<DialogBuyView>();
    dialog->m_type = type;
    dialog->m_item = item;
    dialog->setDelegateAndModel(delegate, DIALOG_CONFIRM_BACK, {});
    dialog->initDialog();
    return dialog;
}

void DialogBuyView::initDialog()
{
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    const Size w = kit::windowSize();
    const float g = kit::uiScale();
    kit::shadeBehind(*this);
    const Vec2 centre{w.width / 2, w.height / 2};
    // A window 1000 wide gives a panel of 850 by 646. Both sides follow the window's width, so the
    // panel keeps its shape on a taller window.
    const Size panelSize{w.width * 0.85f, w.width * 0.85f * 0.76f};
    if (auto panel = kit::stretched(Picture::DialogPanel, kit::PANEL_INSETS)) {
        panel->setContentSize(panelSize);
        panel->setPosition(centre);
        addChild(panel, 0);
    }
    if (auto title = kit::picture(Picture::BuyTitle)) {
        title->setScale(g);
        // Half the title's scaled height is taken off so that its top edge, not its centre, lies
        // 43% of the panel's height above the middle.
        title->setPosition(centre.x, centre.y + panelSize.height * 0.43f - title->contentSize().height * g / 2);
        addChild(title, 1);
    }
    const Size frameSize{w.width * 0.65f, w.width * 0.65f * 0.58f};
    const Vec2 frameAt{w.width * 0.5f, w.height * 0.52f};
    if (auto frame = kit::stretched(Picture::TextFrame, kit::FRAME_INSETS)) {
        frame->setContentSize(frameSize);
        frame->setPosition(frameAt);
        addChild(frame, 0);
    }
    if (auto tip = kit::picture(TIP_BUY)) {
        tip->setScale(g);
        tip->setPosition(w.width * 0.5f, w.height * QUESTION_ROW);
        addChild(tip, 1);
    }
    std::string line = formatText(kit::text(ITEM_LINE_TEXT), m_item.name);
    if (line.size() > ITEM_LINE_LIMIT)
        line.resize(ITEM_LINE_LIMIT);
    auto itemLine = Label::create(line, kit::BODY_FONT, 24, {w.width * 0.6f, 0}, TextAlign::Center, TextVAlign::Center);
    itemLine->setAnchorPoint({0.5f, 0.5f});
    itemLine->setColor(kit::LIME);
    itemLine->setPosition(w.width * 0.5f, w.height * ITEM_ROW);
    addChild(itemLine, 2);

    const float priceY = w.height * PRICE_ROW;
    const Vec2 quantityAt{frameAt.x, w.height * QUANTITY_ROW};
    // The heading ends at 0.47 of the width, the money picture is centred at 0.5 and the total
    // starts at 0.52, so a longer total grows to the right, away from the picture.
    if (auto total = kit::picture(TOTAL)) {
        total->setScale(g);
        total->setAnchorPoint({1, 0.5f});
        total->setPosition(w.width * 0.47f, priceY);
        addChild(total, 1);
    }
    if (auto money = kit::picture(m_Buytype == SHOP_MONEY_GOLD ? GOLD : m_Buytype == SHOP_MONEY_WOOD ? WOOD : GEM)) {
        money->setScale(g);
        money->setPosition(w.width * 0.5f, priceY);
        addChild(money, 0);
    }
    m_total = Label::create({}, kit::BODY_FONT, 26);
    m_total->setColor(kit::LIME);
    m_total->setAnchorPoint({0, 0.5f});
    m_total->setPosition(w.width * 0.52f, priceY);
    addChild(m_total, 0);

    if (auto box = kit::picture(QUANTITY_BOX)) {
        box->setScale(g);
        box->setPosition(quantityAt);
        addChild(box, 1);
    }
    m_quantityLabel = kit::label({}, 28);
    m_quantityLabel->setPosition(quantityAt);
    addChild(m_quantityLabel, 2);
    // Both labels were made empty and get their first text here; refreshLabels() uses them
    // unchecked, so it must come after both exist.
    refreshLabels();

    auto menu = MenuHoldEx::create();
    // The repeat time is a static member of MenuHoldEx, so setting it here is not limited to this
    // menu.
    MenuHoldEx::mTime = REPEAT;
    setMenu(menu);
    menu->setLocalZOrder(2);
    // The buttons hold the dialog weakly: the dialog owns the menu, and a strong pointer in a
    // callback would keep both alive for good. The lock also keeps the dialog alive while its
    // callback runs.
    std::weak_ptr<Node> self = shared_from_this();
    const auto button = [&](const char* normal, const char* pressed, void (DialogBuyView::*callback)(Node*), Vec2 at,
                            const char* name) {
        auto item = MenuItemImage::create(normal, pressed, {}, [self, callback](MenuItem& sender) {
            if (const NodePtr dialog = self.lock())
                (static_cast<DialogBuyView&>(*dialog).*callback)(&sender);
        });
        if (!item)
            return;
        item->setAnchorPoint({0.5f, 0.5f});
        item->setScale(g);
        item->setPosition(at);
        item->setName(name);
        menu->addItem(item, 2);
    };
    button(SUB, SUB_PRESSED, &DialogBuyView::subCallBack, {w.width * 0.35f, quantityAt.y}, FEWER_NAME);
    button(ADD, ADD_PRESSED, &DialogBuyView::addCallBack, {w.width * 0.65f, quantityAt.y}, MORE_NAME);
    // The row lies five eighths of the frame's height below the window's centre, which is below
    // the frame's bottom edge: for a frame 400 high it is 250 down, while the frame reaches 200
    // below its own, slightly higher centre.
    const float rowY = centre.y - frameSize.height * 5 / 8;
    addButton(Picture::Confirm, CONFIRM_NAME, {w.width * 0.35f, rowY}, &ModalDialogView::comfireMenuItemCallback, 3);
    addButton(Picture::Back, BACK_NAME, {w.width * 0.65f, rowY}, &ModalDialogView::cancelMenuItemCallback, 3);
}

void DialogBuyView::refreshLabels()
{
    m_quantityLabel->setString(std::to_string(m_quantity));
    // The price is widened before multiplying, so 2,000,000,000 times 3 shows as 6,000,000,000
    // rather than overflowing 32 bits.
    m_total->setString(" " + std::to_string(static_cast<long long>(m_item.price) * m_quantity));
}

void DialogBuyView::addCallBack(Node*)
{
    // One more is offered only while the currency the item sells for covers the quantity so far.
    const GameData& data = GameData::shared();
    const bool gold = m_type == SHOP_MONEY_GOLD;
    const bool wood = m_type == SHOP_MONEY_WOOD;
    const unsigned long long money = gold ? data.playerGold() : wood ? data.playerWood() : data.playerGems();
    // With a price of 100 and 250 gold, a quantity of 2 costs 200 and may become 3; at 3 the cost
    // of 300 is more than 250 and the tip shows instead. From 0 the cost is 0, so the first step
    // up passes whatever the player has.
    if (money < static_cast<unsigned long long>(m_item.price) * static_cast<unsigned long long>(m_quantity)) {
        kit::showTip(gold ? TOO_LITTLE_GOLD_TEXT : wood ? TOO_LITTLE_WOOD_TEXT : TOO_FEW_GEMS_TEXT);
        return;
    }
    ++m_quantity;
    refreshLabels();
    playClick();
}

void DialogBuyView::subCallBack(Node*)
{
    // The quantity stops at 0, not 1, so whoever reads getMatNum() must expect 0. The click sounds
    // even when nothing changes.
    if (m_quantity > 0) {
        --m_quantity;
        refreshLabels();
    }
    playClick();
}

} // namespace zelt
