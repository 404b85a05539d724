#pragma once

#include "ui/ModalDialogView.h"

#include <functional>
#include <memory>
#include <string>

namespace zelt {

/// A yes-or-no question that runs a function on confirm and then closes; back closes without it.
class ConfirmDialog : public ModalDialogView, private ModalDialogDelegate {
public:
    /// The dialog's z-order in its owner's view.
    static constexpr int Z_ORDER = 10;

    /// Asks `question` over `owner`; null when there is no owner.
    static std::shared_ptr<ConfirmDialog> ask(Node* owner, const std::string& question,
                                              std::function<void()> onConfirm);

private:
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    std::function<void()> m_onConfirm;
};

} // namespace zelt
