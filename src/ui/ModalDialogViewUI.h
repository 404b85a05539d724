#pragma once

#include "ui/UI.h"

#include <string>

namespace zelt {

/// The global dialog: shows the text of its event with confirm and back; confirm buys action points.
class ModalDialogViewUI : public UI {
public:
    ModalDialogViewUI();
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;

    const std::string& message() const { return m_message; }

private:
    /// Kept, since the window may be rebuilt after the event that brought it is gone.
    std::string m_message;
};

} // namespace zelt
