/*
 * Builds the gift-code dialog and shares its touches between the buttons and the edit box.
 * createDialog sets the delegate, then initDialog lays out everything from the window size.
 * touchBegan offers a touch to the menu first, and m_touchClaimed sends the rest of that touch the
 * same way.
 */
#include "ui/GiftExchangeView.h"

#include "engine/NineSliceSprite.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <utility>

namespace zelt {

std::shared_ptr<GiftExchangeView> GiftExchangeView::createDialog(ModalDialogDelegate* delegate)
{
    auto dialog = std::make_shared<GiftExchangeView>();
    dialog->setDelegateAndModel(delegate, DIALOG_CONFIRM_BACK, {});
    dialog->initDialog();
    return dialog;
}

void GiftExchangeView::initDialog()
{
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    const Size w = kit::windowSize();
    const float g = kit::uiScale();
    kit::shadeBehind(*this);
    const Vec2 centre{w.width / 2, w.height / 2};
    // Both sides come from the window's width, so the panel stays 7 to 4: 700 by 400 in a window
    // 1000 wide.
    const Size panelSize{w.width * 0.7f, w.width * 0.4f};
    if (auto panel = kit::stretched(Picture::DialogPanel, kit::PANEL_INSETS)) {
        panel->setContentSize(panelSize);
        panel->setPosition(centre);
        addChild(panel, 0);
    }
    if (auto title = kit::picture(Picture::GiftTitle)) {
        title->setScale(g);
        title->setPosition(centre.x, centre.y + panelSize.height * 0.43f - title->contentSize().height * g / 2);
        addChild(title, 0);
    }
    SpritePtr field = kit::picture(FIELD);
    // An empty sprite replaces a missing picture, so the edit box still has a parent to hang on.
    if (!field)
        field = Sprite::create();
    field->setScale(g * 0.8f);
    field->setPosition(w.width * 0.5f, w.height * 0.5f);
    addChild(field, 0);
    // The typing box fills the drawn field inside its rim, the same border all round, in the field's own points:
    // sized in window points inside the scaled field, it would stand off the frame by a different amount at each
    // window size.
    const Size fieldSize = field->contentSize();
    // A field 300 by 50 gives a rim of 5 and a box of 290 by 40.
    const float rim = FIELD_RIM * fieldSize.height;
    m_edit = EditBox::create({std::max(0.0f, fieldSize.width - 2 * rim), std::max(0.0f, fieldSize.height - 2 * rim)},
                             NineSliceSprite::create(FIELD_BACKGROUND));
    m_edit->setReturnType(EditBox::ReturnType::Done);
    m_edit->setFontColor({255, 255, 255});
    m_edit->setMaxLength(MAX_LENGTH);
    // The prompt stands in the empty field, where it cannot crowd the field or the buttons.
    m_edit->setPlaceholder(kit::text(PROMPT_TEXT));
    m_edit->setPlaceholderFontColor({150, 150, 170});
    // The pointer shares ownership with the dialog, so a shared_ptr must already hold the dialog
    // when this runs; a constructor could not call it.
    m_edit->setDelegate(std::shared_ptr<EditBoxDelegate>(shared_from_this(), static_cast<EditBoxDelegate*>(this)));
    m_edit->setName(BOX_NAME);
    m_edit->setAnchorPoint({0.5f, 0.5f});
    m_edit->setPosition(fieldSize.width / 2, fieldSize.height / 2);
    field->addChild(m_edit);

    setMenu(Menu::create());
    // This button only lends its height to the row; addButton places the ones shown. Without an
    // item the height is 0 and the row falls on the panel's lower edge.
    const auto button = kit::captionedButton(Picture::Confirm, {});
    const float buttonHeight = button.item ? button.item->contentSize().height : 0;
    const float rowY = centre.y - panelSize.height / 2 + buttonHeight * 0.8f;
    addButton(Picture::Confirm, CONFIRM_NAME, {w.width * 0.35f, rowY}, &ModalDialogView::comfireMenuItemCallback, 1);
    addButton(Picture::Back, BACK_NAME, {w.width * 0.65f, rowY}, &ModalDialogView::cancelMenuItemCallback, 1);
}

std::string GiftExchangeView::getText() const
{
    // Empty until initDialog has made the box.
    return m_edit ? m_edit->text() : std::string();
}

bool GiftExchangeView::touchBegan(const Touch& touch)
{
    // A claim implies that m_menu exists, so the later handlers use it unchecked.
    m_touchClaimed = m_menu && m_menu->touchBegan(touch);
    if (!m_touchClaimed && m_edit)
        m_edit->touchBegan(touch);
    return true;
}

void GiftExchangeView::touchMoved(const Touch& touch)
{
    if (m_touchClaimed)
        m_menu->touchMoved(touch);
    else if (m_edit)
        m_edit->touchMoved(touch);
}

void GiftExchangeView::touchEnded(const Touch& touch)
{
    // The claim is cleared before the menu acts, so none is left over whatever the button's
    // callback does.
    if (std::exchange(m_touchClaimed, false))
        m_menu->touchEnded(touch);
    else if (m_edit)
        m_edit->touchEnded(touch);
}

void GiftExchangeView::touchCancelled(const Touch& touch)
{
    touchEnded(touch);
}

} // namespace zelt
