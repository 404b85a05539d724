/*
 * Shows and hides the global dialog on its two events. The show event's first argument is stored
 * before Show is called, as OnCreate builds the window from it.
 */
#include "ui/ModalDialogViewUI.h"

#include "services/EventSystem.h"
#include "ui/ModalDialogView.h"

namespace zelt {

ModalDialogViewUI::ModalDialogViewUI() : UI("ModalDialogViewUI", "ModalDialogView", 6) {}

void ModalDialogViewUI::CareEvent()
{
    careAbout(GAME_EVENT_MODAL_DIALOG_SHOW);
    careAbout(GAME_EVENT_MODAL_DIALOG_CLOSE);
}

void ModalDialogViewUI::OnGameEvent(const tGameEventData* event)
{
    if (event->id() == GAME_EVENT_MODAL_DIALOG_SHOW) {
        m_message = event->arguments.empty() ? std::string() : event->arguments[0];
        Show(1);
    } else if (event->id() == GAME_EVENT_MODAL_DIALOG_CLOSE && IsShow()) {
        Show(0);
    }
}

void ModalDialogViewUI::OnCreate()
{
    if (GetWindow())
        return;
    auto dialog = ModalDialogView::createDialog(m_message, nullptr, DIALOG_CONFIRM_BACK, false);
    // With no delegate given, this tag is what sends confirm down the action-point branch.
    dialog->setTag(ModalDialogView::BUY_ACTION_POINT_TAG);
    setWindow(std::move(dialog));
}

} // namespace zelt
