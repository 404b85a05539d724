#pragma once

#include "engine/EditBox.h"
#include "ui/ModalDialogView.h"

#include <memory>
#include <string>

namespace zelt {

/// The gift-code dialog: an edit box for a code of at most ten characters. The owner reads the code on confirm
/// and sends it; the dialog sends nothing.
class GiftExchangeView : public ModalDialogView, public EditBoxDelegate {
public:
    static constexpr int PROMPT_TEXT = 730;
    static constexpr int MAX_LENGTH = 10;
    static constexpr const char* FIELD = "chat_editbox_back.png";
    static constexpr const char* FIELD_BACKGROUND = "n_op_0.png";
    /// The field's rim round the typing box, as a share of the field's height.
    static constexpr float FIELD_RIM = 0.1f;
    static constexpr const char* BOX_NAME = "gift-code-box";

    static std::shared_ptr<GiftExchangeView> createDialog(ModalDialogDelegate* delegate);

    using ModalDialogView::initDialog;
    void initDialog();
    std::string getText() const;
    EditBox* editBox() const { return m_edit.get(); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    std::shared_ptr<EditBox> m_edit;
};

} // namespace zelt
