#pragma once

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "model/ChatData.h"
#include "model/HandOver.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zelt {

/// The chat: the newest lines of every kind, the newest at the bottom, and an edit box that sends a line to the
/// world channel. A line shows only once the server has sent it back.
class ChatMessageUIView : public ScreenView, public EditBoxDelegate, public ModalDialogDelegate {
public:
    static constexpr int DIALOG_Z = 10;
    static constexpr int EDIT_Z = 20;
    static constexpr int LOWEST_LEVEL_TO_CHAT = 3;
    /// Seconds of the game clock between two lines.
    static constexpr float PAUSE = 3.0f;

    static std::shared_ptr<ChatMessageUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void onButtonClose(Node* sender);
    void onButtonSendMsg(Node* sender);
    void editBoxReturn(EditBox& box) override;
    void dialogDidClick(int, ModalDialogView*) override {}

    /// Sends the edit box's text when the player may; true when it was sent.
    bool send();

    EditBox* editBox() const { return m_edit.get(); }
    TableList* list() const { return m_list.get(); }
    const std::vector<Record>& shown() const { return m_records; }

private:
    void layOut();
    LabelPtr lineLabel(const Record& record);
    void refuse(int textId);

    std::shared_ptr<Layer> mAction;
    std::shared_ptr<Layer> mAction1;
    std::shared_ptr<Sprite> m_editBack;
    std::shared_ptr<EditBox> m_edit;
    std::shared_ptr<TableList> m_list;
    /// The height of each shown line, newest first.
    std::vector<float> m_heights;
    std::vector<Record> m_records;
    /// The game clock when the last line went, none before the first: a first line is never too soon.
    std::optional<uint64_t> m_lastSent;
};

using ChatMessageUIViewLoader = ViewLoader<ChatMessageUIView>;

/// The chat's screen object: its show event with "close" hides it, its refresh rebuilds the list. It stands beside
/// the main page rather than in its place, so it gives way by itself to any screen its navigation bar leads to,
/// the main page among them, as the screens that replace the main page do by their group.
class ChatMessageUI : public Screen<ChatMessageUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    /// The navigation value while the chat is up: none of the bar's buttons, so that Home leads back home.
    static constexpr mMainNavgType NAVIGATION_ENTRY{7};

    ChatMessageUI() : Screen(DESCRIPTION) {}
    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;

private:
    /// The navigation value of the screen beneath, given back when the chat closes by its own button.
    mMainNavgType m_navigationBeneath = MAIN_NAVG_NONE;
};

} // namespace zelt
