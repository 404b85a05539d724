/*
 * Makes the dialog its own delegate, so a confirming click comes back to dialogDidClick, which
 * runs the function before it closes the dialog.
 */
#include "ui/ConfirmDialog.h"

namespace zelt {

std::shared_ptr<ConfirmDialog> ConfirmDialog::ask(Node* owner, const std::string& question,
                                                  std::function<void()> onConfirm)
{
    if (!owner)
        return nullptr;
    auto dialog = std::make_shared<ConfirmDialog>();
    dialog->setDelegateAndModel(dialog.get(), DIALOG_CONFIRM_BACK, question);
    dialog->m_onConfirm = std::move(onConfirm);
    dialog->initDialog(false);
    owner->addChild(dialog, Z_ORDER);
    return dialog;
}

void ConfirmDialog::dialogDidClick(int, ModalDialogView*)
{
    // The function may remove the dialog from its owner, so this reference keeps it alive for the
    // closing call.
    const NodePtr hold = shared_from_this();
    if (m_onConfirm)
        m_onConfirm();
    closeDialogView();
}

} // namespace zelt
