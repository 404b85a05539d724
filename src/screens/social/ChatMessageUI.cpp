/*
 * Builds the chat view and the screen object that holds it. The send button and the edit box's
 * return both go through one sending method, which checks the level and the pause before handing
 * the text to the server. Sending adds nothing to the list: a full data update reads the records
 * anew from the data pool and lays the list out again. The screen object watches the show event
 * and the navigation bar's destinations, and swaps the pool's navigation value as the chat opens
 * and closes.
 */
#include "screens/social/ChatMessageUI.h"

#include "engine/Label.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/home/MainNavgView.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/SocialTexts.h"
#include "services/SystemTimer.h"

#include <algorithm>
#include <map>

namespace zelt {
namespace {

using social::SocialText;
constexpr const char* EDIT_BACKGROUND = "n_op_0.png";
// Both the font size of a line and the row height used where no measured height is at hand.
constexpr float LINE_SIZE = 26;
constexpr float FIRST_LINE = 5;
constexpr float LINE_GAP = 10;
/// Keeps the words off the panel's rim.
constexpr float LINE_INDENT = 10;
constexpr Color3B PLAYER_LINE{255, 255, 255};
constexpr Color3B SYSTEM_LINE{255, 0, 0};

// Without a pool or a player the level counts as 0, which is below the lowest level to chat, so
// sending is refused.
int playerLevel()
{
    const DataPool* pool = DataPool::GetSingleton();
    const ObjectSelf* self = pool ? pool->getObjectManager()->getSelf() : nullptr;
    return self ? self->playerData()->GetLevel() : 0;
}

} // namespace

std::shared_ptr<ChatMessageUIView> ChatMessageUIView::create()
{
    return std::make_shared<ChatMessageUIView>();
}

void ChatMessageUIView::bind(LayoutBinder& layout)
{
    layout.member("m_editBack", m_editBack);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    bindNavigationBar(layout);
    layout.onTap("onButtonClose", &ChatMessageUIView::onButtonClose);
    layout.onTap("onButtonSendMsg", &ChatMessageUIView::onButtonSendMsg);
}

void ChatMessageUIView::onLayoutLoaded()
{
    // The content size leaves out the node's scale, so it is multiplied in; a layout without the
    // background gets a fixed box.
    const Size size = m_editBack ? Size{m_editBack->contentSize().width * m_editBack->scaleX(),
                                        m_editBack->contentSize().height * m_editBack->scaleY()}
                                 : Size{400, 48};
    m_edit = EditBox::create(size, kit::stretched(EDIT_BACKGROUND, kit::PANEL_INSETS));
    m_edit->setReturnType(EditBox::ReturnType::Send);
    m_edit->setFont(kit::BODY_FONT, 26);
    m_edit->setFontColor(kit::IVORY);
    m_edit->setName("chat-edit");
    if (m_editBack) {
        m_edit->setAnchorPoint(m_editBack->anchorPoint());
        // The box becomes a child of the view while the background may sit deeper in the layout,
        // so its anchor goes through world space and the view's own origin is taken off.
        m_edit->setPosition(m_editBack->convertToWorldSpaceAR({0, 0}) - convertToWorldSpace({0, 0}));
    }
    m_edit->setDelegate(std::static_pointer_cast<ChatMessageUIView>(shared_from_this()));
    addChild(m_edit, EDIT_Z);
    slideIn(mAction.get(), mAction1.get());
    // A partial update only switches the navigation bar on; the list waits for a full one.
    onDataUpdate(false);
}

void ChatMessageUIView::onButtonClose(Node*)
{
    kit::pushClose(GAME_EVENT_CHATMESSAGE_SHOW);
    kit::clickSound();
}

void ChatMessageUIView::onButtonSendMsg(Node*)
{
    send();
    kit::clickSound();
}

void ChatMessageUIView::editBoxReturn(EditBox& box)
{
    // The box is emptied here whether or not the line went, while the send button leaves a refused
    // text in place.
    send();
    box.setText("");
}

void ChatMessageUIView::refuse(int textId)
{
    if (auto dialog = ModalDialogView::createDialog(kit::text(textId), this, DIALOG_CONFIRM))
        addChild(dialog, DIALOG_Z);
}

bool ChatMessageUIView::send()
{
    if (playerLevel() < LOWEST_LEVEL_TO_CHAT) {
        refuse(static_cast<int>(SocialText::ChatLevel));
        return false;
    }
    const SystemTimer* timer = SystemTimer::GetSingleton();
    const uint64_t now = timer ? timer->GetNowTime() : 0;
    // The clock counts milliseconds and PAUSE seconds: a line sent at 10000 blocks one at 12500
    // (2.5 s) but not one at 13000.
    if (m_lastSent && static_cast<float>(now - *m_lastSent) * 0.001f < PAUSE) {
        refuse(static_cast<int>(SocialText::ChatTooFast));
        return false;
    }
    // A failed request returns before the time is stamped, so it keeps the text and starts no new
    // pause.
    if (!m_edit || !SendLogicPacket::Chat(CHAT_TYPE_WORLD, m_edit->text(), ~0ull))
        return false;
    m_edit->setText("");
    m_lastSent = now;
    return true;
}

void ChatMessageUIView::onDataUpdate(bool full)
{
    // The navigation bar leads on from the chat as from every screen that carries it.
    setNavigationTouch(true);
    if (!full)
        return;
    m_records.clear();
    const DataPool* pool = DataPool::GetSingleton();
    const ChatData* chat = pool ? pool->GetChatData() : nullptr;
    const int count = chat ? chat->GetMsgNumber(ChatData::ALL_CHANNEL) : 0;
    // With nothing to show, the list on screen stays as it is.
    if (count == 0)
        return;
    // The chat data holds the newest message last; with three messages the loop reads 2, 1, 0, so
    // record 0 is the newest.
    for (int i = count - 1; i >= 0; --i) {
        Record record;
        chat->GetChatMsg(ChatData::ALL_CHANNEL, record, i);
        m_records.push_back(record);
    }
    layOut();
}

LabelPtr ChatMessageUIView::lineLabel(const Record& record)
{
    const Size window = kit::windowSize();
    auto line = Label::create(record.senderName + ":" + record.text, kit::BOLD_FONT, LINE_SIZE);
    // A height of 0 leaves the label free to grow as its text wraps, and layOut measures that
    // height.
    line->setDimensions({0.93f * window.width, 0});
    line->setHorizontalAlignment(TextAlign::Left);
    line->setAnchorPoint({0, 0});
    const bool system = record.type == CHAT_TYPE_SYSTEM || record.type == CHAT_TYPE_NOTICE;
    // The range test relies on the order of the chat types; a type outside it keeps the label's
    // default colour.
    if (record.type >= CHAT_TYPE_PRIVATE && record.type <= CHAT_TYPE_NOTICE)
        line->setColor(system ? SYSTEM_LINE : PLAYER_LINE);
    return line;
}

void ChatMessageUIView::layOut()
{
    const Size window = kit::windowSize();
    if (m_list)
        m_list->removeFromParent();
    // Each line is measured, and drawn only while it scrolls in view: fifty wrapped lines are more glyphs than
    // the text cache keeps, and the list opens on the newest ones at the bottom.
    m_heights.clear();
    // The heights of lines measured before are kept, for as many lines as the chat holds: reopening the chat
    // measures only what arrived since.
    static std::map<std::pair<std::string, float>, float> measured;
    if (measured.size() > 4 * ChatData::CHANNEL_CAPACITY)
        measured.clear();
    for (const Record& record : m_records) {
        // The window's width belongs to the key because it sets where a line wraps.
        const auto key = std::pair{record.senderName + ":" + record.text, window.width};
        auto found = measured.find(key);
        if (found == measured.end())
            found = measured.emplace(key, lineLabel(record)->contentSize().height).first;
        m_heights.push_back(found->second + LINE_GAP);
    }
    // The bottom row also holds the space beneath its text: a label 30 high takes 45 there and 40
    // in other rows.
    if (!m_heights.empty())
        m_heights.front() += FIRST_LINE;
    const Size view{0.95f * window.width, 0.66f * window.height};
    // The list keeps these callbacks and the view keeps the list, so a shared pointer here would
    // hold the view alive for good.
    const std::weak_ptr<ChatMessageUIView> self = std::static_pointer_cast<ChatMessageUIView>(shared_from_this());
    m_list = TableList::create(
        view, {view.width, LINE_SIZE},
        [self] {
            const auto chat = self.lock();
            return chat ? static_cast<unsigned>(chat->m_records.size()) : 0u;
        },
        [self](TableViewCell& cell, unsigned index) {
            const auto chat = self.lock();
            if (!chat || index >= chat->m_records.size())
                return;
            auto line = chat->lineLabel(chat->m_records[index]);
            line->setPosition({LINE_INDENT, index == 0 ? FIRST_LINE : 0});
            cell.addChild(line);
        });
    // Set before the reload, together with the fill order, so that rows are laid out with their
    // measured heights and record 0 at the bottom.
    m_list->cellSize = [self, width = view.width](unsigned index) {
        const auto chat = self.lock();
        return Size{width, chat && index < chat->m_heights.size() ? chat->m_heights[index] : LINE_SIZE};
    };
    m_list->table()->setVerticalFillOrder(TableView::FillOrder::BottomUp);
    m_list->reload();
    m_list->setPosition({0.02f * window.width, 0.225f * window.height});
    m_list->setName("chat-list");
    if (mAction)
        mAction->addChild(m_list, 1);
    else
        addChild(m_list, 1);
}

void ChatMessageUI::CareEvent()
{
    Screen::CareEvent();
    for (const int id : MainNavgView::destinationEvents())
        careAbout(static_cast<GAME_EVENT_ID>(id));
}

void ChatMessageUI::OnGameEvent(const tGameEventData* event)
{
    if (!event)
        return;
    const auto destinations = MainNavgView::destinationEvents();
    if (std::ranges::find(destinations, event->id()) != destinations.end()) {
        // A destination hides the chat without giving the saved navigation value back, and the
        // event goes no further.
        if (IsShow())
            Show(0);
        return;
    }
    DataPool* pool = DataPool::GetSingleton();
    // This runs before the base class handles the event, while IsShow still tells the old state. A
    // repeated show must not save the chat's own value as the one beneath, nor a repeated close
    // write an old value back.
    if (event->id() == GAME_EVENT_CHATMESSAGE_SHOW && pool) {
        const bool closing = !event->arguments.empty() && event->arguments[0] == CLOSE_ARGUMENT;
        if (closing && IsShow()) {
            pool->setMainNavgShowUI(m_navigationBeneath);
        } else if (!closing && !IsShow()) {
            m_navigationBeneath = pool->getMainNavgShowUI();
            pool->setMainNavgShowUI(NAVIGATION_ENTRY);
        }
    }
    Screen::OnGameEvent(event);
}

// No close event is named: the show event serves both ways, told apart by its first argument.
const ScreenDescription ChatMessageUI::DESCRIPTION = {
    .className = "ChatMessageUI",
    .group = 6,
    .layout = "ChatMessage.layout",
    .viewClass = "ChatMessageUIView",
    .show = GAME_EVENT_CHATMESSAGE_SHOW,
    .refresh = GAME_EVENT_CHATMESSAGE_UPDATA,
    .closeArgumentHides = true,
};

ScreenFactory chatMessageScreen()
{
    return screenOfClass<ChatMessageUI>();
}

} // namespace zelt
