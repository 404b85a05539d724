#pragma once

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NineSliceSprite.h"
#include "engine/Touch.h"
#include "ui/BaseView.h"

#include <functional>
#include <memory>
#include <string>

namespace zelt {

class ModalDialogView;

/// The owner of a modal dialog. Only confirm reports, always as button 0; owners tell dialogs apart by tag.
class ModalDialogDelegate {
public:
    virtual void dialogDidClick(int button, ModalDialogView* dialog) = 0;

protected:
    ~ModalDialogDelegate() = default;
};

/// The button layout of a modal dialog.
enum DialogModel : int {
    /// One confirm button; the dialog closes itself after reporting.
    DIALOG_CONFIRM = 0,
    /// Confirm and back; closing is the owner's business.
    DIALOG_CONFIRM_BACK = 1,
    /// A bare confirm button, lower, with panel and text hidden; the owner closes.
    DIALOG_BARE_CONFIRM = 2,
};

/// The message box of the client. While shown it takes every touch before anything under it and hands them to its
/// own buttons.
class ModalDialogView : public BaseView, public TouchReceiver {
public:
    /// The touch priority of modal layers: ahead of every menu.
    static constexpr int MODAL_PRIORITY = -129;
    /// The tag of the global dialog, whose confirm buys action points.
    static constexpr int BUY_ACTION_POINT_TAG = 4632;
    static constexpr int NO_BUTTONS_MODEL = -1;
    /// The names of the buttons, for finding them whatever the window size.
    static constexpr const char* CONFIRM_NAME = "dialog-confirm";
    static constexpr const char* BACK_NAME = "dialog-back";

    /// What confirm on the global dialog sends; the request layer installs it.
    static inline std::function<void()> sendBuyActionPoint;

    static std::shared_ptr<ModalDialogView> createDialog(const std::string& text, ModalDialogDelegate* delegate,
                                                         DialogModel model, bool noButtons = false);

    virtual void initDialog(bool noButtons);

    void setDailogUserData(void* data) { m_userData = data; }
    void* getDailogUserData() const { return m_userData; }
    DialogModel model() const { return m_model; }
    const std::string& text() const { return m_text; }
    Menu* menu() const { return m_menu.get(); }

    /// Takes the dialog off its parent; a second call does nothing.
    void closeDialogView();
    bool isClosed() const { return m_closed; }

    void comfireMenuItemCallback(Node* sender);
    void cancelMenuItemCallback(Node* sender);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    /// A button with the shared two-state pictures and its caption, added to the menu and to the dialog.
    void addButton(const char* caption, const char* name, Vec2 at, void (ModalDialogView::*callback)(Node*),
                   int captionZ = 0);
    void setMenu(std::shared_ptr<Menu> menu);
    void setDelegateAndModel(ModalDialogDelegate* delegate, DialogModel model, std::string text);

    std::shared_ptr<Menu> m_menu;
    bool m_touchClaimed = false;
    DialogModel m_model = DIALOG_CONFIRM;
    std::string m_text;
    ModalDialogDelegate* m_delegate = nullptr;
    void* m_userData = nullptr;
    bool m_closed = false;
};

using ModalDialogViewPtr = std::shared_ptr<ModalDialogView>;

} // namespace zelt
