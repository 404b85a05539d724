/*
 * Builds a message box sized from the window and routes touches and button clicks through it.
 * createDialog stores owner, layout and text before initDialog reads them to lay out the panel,
 * text and buttons. While entered, the dialog is registered with the touch dispatcher, claims each
 * touch it is offered and lets its menu try it. Confirm goes to the owner if there is one,
 * otherwise to the action-point request when the tag matches; back just closes.
 */
#include "ui/ModalDialogView.h"

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "services/EventSystem.h"
#include "services/SoundSystem.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/Pictures.h"

#include <utility>

namespace zelt {
namespace {

constexpr float PANEL_WIDTH = 0.85f;
constexpr float PANEL_ASPECT = 0.76f;
constexpr float TITLE_RISE = 0.43f;
constexpr float FRAME_WIDTH = 0.65f;
constexpr float FRAME_ASPECT = 0.58f;
constexpr float FRAME_Y = 0.52f;
constexpr float TEXT_WIDTH = 0.6f;
constexpr float TEXT_SIZE = 24;
constexpr float ROW_DROP = 5.0f / 8;
constexpr float BARE_ROW = 0.4f;

} // namespace

std::shared_ptr<ModalDialogView> ModalDialogView::createDialog(const std::string& text, ModalDialogDelegate* delegate,
                                                               DialogModel model, bool noButtons)
{
    auto dialog = std::make_shared<ModalDialogView>();
    dialog->setDelegateAndModel(delegate, model, text);
    dialog->initDialog(noButtons);
    dialog->m_userData = nullptr;
    return dialog;
}

void ModalDialogView::setDelegateAndModel(ModalDialogDelegate* delegate, DialogModel model, std::string text)
{
    m_delegate = delegate;
    m_model = model;
    m_text = std::move(text);
}

void ModalDialogView::initDialog(bool noButtons)
{
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    const Size window = kit::windowSize();
    kit::shadeBehind(*this);
    const Vec2 centre{window.width / 2, window.height / 2};
    auto panel = kit::stretched(Picture::DialogPanel, kit::PANEL_INSETS);
    const Size panelSize{window.width * PANEL_WIDTH, window.width * PANEL_WIDTH * PANEL_ASPECT};
    // A missing picture is skipped, but its size still counts: the title and the two-button row
    // are placed from panelSize.
    if (panel) {
        panel->setContentSize(panelSize);
        panel->setPosition(centre);
        addChild(panel, 0);
    }
    auto title = kit::picture(Picture::TipTitle);
    if (title) {
        title->setScale(kit::uiScale());
        title->setPosition(centre.x,
                           centre.y + panelSize.height * TITLE_RISE - title->contentSize().height * kit::uiScale() / 2);
        addChild(title, 1);
    }
    const Size frameSize{window.width * FRAME_WIDTH, window.width * FRAME_WIDTH * FRAME_ASPECT};
    auto frame = kit::stretched(Picture::TextFrame, kit::FRAME_INSETS);
    const Vec2 frameAt{window.width * 0.5f, window.height * FRAME_Y};
    if (frame) {
        frame->setContentSize(frameSize);
        frame->setPosition(frameAt);
        addChild(frame, 0);
    }
    auto label = Label::create(m_text, kit::BODY_FONT, TEXT_SIZE, {window.width * TEXT_WIDTH, frameSize.height},
                               TextAlign::Center, TextVAlign::Center);
    label->setColor(kit::IVORY);
    label->setPosition(frameAt);
    addChild(label, 0);

    // Without buttons m_menu stays null, which is why touchBegan tests it.
    if (noButtons)
        return;
    setMenu(Menu::create());
    // In a 640 by 960 window the frame is 416 by 241.28, so the row lies at 480 - 150.8 = 329.2;
    // the bare layout multiplies that by 0.4, giving 131.68.
    const float rowY = centre.y - frameSize.height * ROW_DROP;
    switch (m_model) {
    case DIALOG_CONFIRM:
        addButton(Picture::Confirm, CONFIRM_NAME, {window.width * 0.5f, rowY},
                  &ModalDialogView::comfireMenuItemCallback);
        break;
    case DIALOG_CONFIRM_BACK:
        addButton(Picture::Confirm, CONFIRM_NAME, {centre.x - panelSize.width / 6, rowY},
                  &ModalDialogView::comfireMenuItemCallback);
        addButton(Picture::Back, BACK_NAME, {centre.x + panelSize.width / 6, rowY},
                  &ModalDialogView::cancelMenuItemCallback);
        break;
    case DIALOG_BARE_CONFIRM:
        addButton(Picture::Confirm, CONFIRM_NAME, {window.width * 0.5f, rowY * BARE_ROW},
                  &ModalDialogView::comfireMenuItemCallback);
        // Pictures that could not be had are null here, hence the test in the loop.
        for (Node* hidden : {static_cast<Node*>(panel.get()), static_cast<Node*>(title.get()),
                             static_cast<Node*>(frame.get()), static_cast<Node*>(label.get())})
            if (hidden)
                hidden->setVisible(false);
        break;
    }
}

void ModalDialogView::setMenu(std::shared_ptr<Menu> menu)
{
    m_menu = std::move(menu);
    m_menu->setPosition(0, 0);
    addChild(m_menu, 0);
}

// The click handler holds the dialog weakly: dialog, menu, item and handler would otherwise own
// each other in a ring and never be freed. Locking keeps the dialog alive for the length of the
// call. It needs setMenu first, and a dialog already owned by a shared_ptr, so it cannot run from
// a constructor.
void ModalDialogView::addButton(const char* caption, const char* name, Vec2 at,
                                void (ModalDialogView::*callback)(Node*), int captionZ)
{
    std::weak_ptr<Node> self = shared_from_this();
    auto button = kit::captionedButton(caption, [self, callback](MenuItem& sender) {
        if (const NodePtr dialog = self.lock())
            (static_cast<ModalDialogView*>(dialog.get())->*callback)(&sender);
    });
    if (!button.item)
        return;
    button.item->setPosition(at);
    button.item->setName(name);
    m_menu->addItem(button.item);
    if (button.caption) {
        button.caption->setPosition(at);
        addChild(button.caption, captionZ);
    }
}

void ModalDialogView::closeDialogView()
{
    if (std::exchange(m_closed, true))
        return;
    // Removal may drop the last owner, so this reference keeps the object alive until the function
    // returns.
    const NodePtr hold = shared_from_this();
    removeFromParent(true);
}

void ModalDialogView::comfireMenuItemCallback(Node*)
{
    // The owner may close the dialog inside dialogDidClick, yet m_model is read afterwards; this
    // reference keeps the object alive for that.
    const NodePtr hold = shared_from_this();
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
    if (m_delegate) {
        m_delegate->dialogDidClick(0, this);
        if (m_model == DIALOG_CONFIRM)
            closeDialogView();
        return;
    }
    // Reached only without an owner. The dialog does not remove itself here: the close event makes
    // the UI wrapper that built it hide it.
    if (tag() == BUY_ACTION_POINT_TAG) {
        if (sendBuyActionPoint)
            sendBuyActionPoint();
        if (EventSystem* events = EventSystem::GetSingleton())
            events->PushEvent(GAME_EVENT_MODAL_DIALOG_CLOSE);
        return;
    }
    if (m_model == DIALOG_CONFIRM)
        closeDialogView();
}

void ModalDialogView::cancelMenuItemCallback(Node*)
{
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
    closeDialogView();
}

void ModalDialogView::onEnter()
{
    BaseView::onEnter();
    TouchDispatcher::shared().add(std::static_pointer_cast<ModalDialogView>(shared_from_this()), MODAL_PRIORITY, true);
}

void ModalDialogView::onExit()
{
    BaseView::onExit();
    TouchDispatcher::shared().remove(this);
}

bool ModalDialogView::touchBegan(const Touch& touch)
{
    // The touch is claimed even when it misses the buttons. The flag records whether the menu took
    // it; later handlers forward only then, so they never reach a null menu.
    m_touchClaimed = m_menu && m_menu->touchBegan(touch);
    return true;
}

void ModalDialogView::touchMoved(const Touch& touch)
{
    if (m_touchClaimed)
        m_menu->touchMoved(touch);
}

void ModalDialogView::touchEnded(const Touch& touch)
{
    // Clearing the flag as it is read gives the menu one end per claimed touch.
    if (std::exchange(m_touchClaimed, false))
        m_menu->touchEnded(touch);
}

void ModalDialogView::touchCancelled(const Touch& touch)
{
    if (std::exchange(m_touchClaimed, false))
        m_menu->touchEnded(touch);
}

} // namespace zelt
