#pragma once

#include "engine/Label.h"
#include "ui/ModalDialogView.h"
#include "ui/ProgressView.h"
#include "ui/Screen.h"

namespace zelt {

/// The screen that stands while the client copies its first-run files, or downloads and unpacks an update. It
/// starts the work the logo's decision found, shows the checker's progress every second, retries failures nine
/// times by itself (a network failure after a wait that grows), then asks the player.
class UpdataView : public BaseView, public ModalDialogDelegate {
public:
    /// Failures of one kind retried silently before the player is asked.
    static constexpr int SILENT_RETRIES = 9;
    /// The tags of the two error dialogs.
    static constexpr int NETWORK_DIALOG = 1;
    static constexpr int UNPACK_DIALOG = 2;
    /// The longest wait, in seconds, before a network failure is retried.
    static constexpr float LONGEST_RETRY_WAIT = 30;

    /// Seconds before the silent retry of the `failures`-th network failure in a row: 1, 2, 4, 8, 16, then 30.
    static float networkRetryWait(int failures);

    static std::shared_ptr<UpdataView> create();
    bool init();

    void updateRES(float dt);
    void handleError(int code);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    int networkErrors() const { return m_networkErrors; }
    int unpackErrors() const { return m_unpackErrors; }
    ModalDialogView* openDialog() const { return m_dialog.lock().get(); }
    ProgressView* progress() const { return m_progress.get(); }
    Label* percentLabel() const { return m_percent.get(); }

private:
    void startPolling();
    void stopPolling();
    /// Counts one failure; retries, or asks the player once the count passes the silent retries.
    void failed(int& count, int textId, int tag);
    void retry(int tag);

    std::shared_ptr<ProgressView> m_progress;
    std::shared_ptr<Label> m_percent;
    int m_networkErrors = 0;
    int m_unpackErrors = 0;
    std::weak_ptr<ModalDialogView> m_dialog;
};

/// Shown by the update event, hidden by the login event.
class UpdataUi : public Screen<UpdataView> {
public:
    static const ScreenDescription description;
    UpdataUi() : Screen(description) {}
    /// The view has nothing to refresh: it polls.
    void UpData() override {}
};

ScreenFactory updateScreen();

} // namespace zelt
