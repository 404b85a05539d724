#include "screens/social/ChatMessageUI.h"

#include "engine/Label.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/SocialTexts.h"
#include "services/EventSystem.h"
#include "services/SystemTimer.h"

#include <algorithm>

namespace zelt {
namespace {

using social::SocialText;
constexpr const char* EDIT_BACKGROUND = "n_op_0.png";
constexpr float LINE_SIZE = 26;
constexpr float FIRST_LINE = 5;
constexpr float LINE_GAP = 10;
/// Keeps the words off the panel's rim.
constexpr float LINE_INDENT = 10;
constexpr Color3B PLAYER_LINE{255, 255, 255};
constexpr Color3B SYSTEM_LINE{255, 0, 0};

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
    layout.onTap("onButtonClose", &ChatMessageUIView::onButtonClose);
    layout.onTap("onButtonSendMsg", &ChatMessageUIView::onButtonSendMsg);
}

void ChatMessageUIView::onLayoutLoaded()
{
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
        m_edit->setPosition(m_editBack->convertToWorldSpaceAR({0, 0}) - convertToWorldSpace({0, 0}));
    }
    m_edit->setDelegate(std::static_pointer_cast<ChatMessageUIView>(shared_from_this()));
    addChild(m_edit, EDIT_Z);
    slideIn(mAction.get(), mAction1.get());
    onDataUpdate(false);
}

void ChatMessageUIView::onButtonClose(Node*)
{
    if (EventSystem* events = EventSystem::GetSingleton())
        events->PushEvent(GAME_EVENT_CHATMESSAGE_SHOW, {std::string(CLOSE_ARGUMENT)});
    kit::clickSound();
}

void ChatMessageUIView::onButtonSendMsg(Node*)
{
    send();
    kit::clickSound();
}

void ChatMessageUIView::editBoxReturn(EditBox& box)
{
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
    if (static_cast<float>(now - m_lastSent) * 0.001f < PAUSE) {
        refuse(static_cast<int>(SocialText::ChatTooFast));
        return false;
    }
    if (!m_edit || !SendLogicPacket::Chat(CHAT_TYPE_WORLD, m_edit->text(), ~0ull))
        return false;
    m_edit->setText("");
    m_lastSent = now;
    return true;
}

void ChatMessageUIView::onDataUpdate(bool full)
{
    if (!full)
        return;
    m_records.clear();
    const DataPool* pool = DataPool::GetSingleton();
    const ChatData* chat = pool ? pool->GetChatData() : nullptr;
    const int count = chat ? chat->GetMsgNumber(ChatData::ALL_CHANNEL) : 0;
    // With nothing to show, the list on screen stays as it is.
    if (count == 0)
        return;
    for (int i = count - 1; i >= 0; --i) {
        Record record;
        chat->GetChatMsg(ChatData::ALL_CHANNEL, record, i);
        m_records.push_back(record);
    }
    layOut();
}

void ChatMessageUIView::layOut()
{
    const Size window = kit::windowSize();
    if (m_list)
        m_list->removeFromParent();
    m_list = ScrollViewEx::create({0.95f * window.width, 0.74f * window.height});
    auto content = Layer::create();
    float y = FIRST_LINE;
    for (const Record& record : m_records) {
        auto line = Label::create(record.senderName + ":" + record.text, kit::BOLD_FONT, LINE_SIZE);
        line->setDimensions({0.93f * window.width, 0});
        line->setHorizontalAlignment(TextAlign::Left);
        line->setAnchorPoint({0, 0});
        line->setPosition({LINE_INDENT, y});
        const bool system = record.type == CHAT_TYPE_SYSTEM || record.type == CHAT_TYPE_NOTICE;
        if (record.type >= CHAT_TYPE_PRIVATE && record.type <= CHAT_TYPE_NOTICE)
            line->setColor(system ? SYSTEM_LINE : PLAYER_LINE);
        y += line->contentSize().height + LINE_GAP;
        content->addChild(line);
    }
    const float n = static_cast<float>(m_records.size());
    const float height = std::max(window.height * ((n - 1) * 0.01f + 0.01f) + y, 0.74f * window.height);
    content->setAnchorPoint({0, 0});
    content->setPosition({0, 0});
    m_list->setContainer(content);
    m_list->setContentSize({0.95f * window.width, height});
    m_list->setDirection(ScrollDirection::Vertical);
    m_list->setPosition({0.02f * window.width, 0.125f * window.height});
    // The newest line is at the bottom: show it.
    m_list->setContentOffset({0, 0});
    if (mAction)
        mAction->addChild(m_list, 1);
    else
        addChild(m_list, 1);
}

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
