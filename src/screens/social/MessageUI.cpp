#include "screens/social/MessageUI.h"

#include "base/Utf8.h"
#include "engine/ActionTween.h"
#include "engine/Sprite.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/HandOver.h"
#include "model/MailData.h"
#include "screens/social/SocialScreens.h"
#include "screens/social/SocialTexts.h"
#include "ui/DateStamp.h"
#include "ui/ItemLookup.h"
#include "ui/Pictures.h"
#include "ui/StandardRow.h"

#include <algorithm>

namespace zelt {
namespace {

using social::SocialText;

constexpr const char* HIGHLIGHT = "mail_sel.png";
constexpr const char* ROW_BACK = "QV_AchieveBack.png";
constexpr const char* READ_FLAG = "mail_read_flag.png";
constexpr const char* SEPARATOR = "QV_mail_space_line.png";
constexpr const char* CHEST = "AA_item_haohuawz.png";
constexpr const char* GOLD = "QV_GOLD_ICON.png";
constexpr const char* GEMS = "QV_charge_gem_60.png";
constexpr const char* REVENGE_NORMAL = "QV_mail_revenge_n.png";
constexpr const char* REVENGE_PRESSED = "QV_mail_revenge_s.png";
/// A report whose revenge was taken: the button still answers, with the refusal.
constexpr const char* REVENGE_SPENT = "QV_mail_revenge_d.png";
constexpr Color3B TITLE_COLOUR = kit::AMBER;
constexpr Color3B TEXT_COLOUR = kit::LIME;
/// The words on a gold button.
constexpr Color3B CAPTION_COLOUR{29, 34, 64};
constexpr int KIND_CHEST = 0;
constexpr int KIND_MONEY = 1;
constexpr float ROW_HEIGHT = 0.16f;
/// Fractions of the window: room above the first row, so that its title and its buttons stay inside the list, and
/// the distance of a report's two buttons above and below the row's middle.
constexpr float TOP_ROOM = 0.02f;
constexpr float REPORT_BUTTON_RISE = 0.04f;
constexpr float REPORT_BUTTON_DROP = 0.045f;
constexpr float DETAIL_OPEN_SECONDS = 0.2f;
/// The two attachment slots stand close: smaller frames keep them apart.
constexpr float SLOT_SCALE = 0.7f;
/// Fractions of the window: the width of a row's title, which ends before the row's button.
constexpr float TITLE_ROOM = 0.42f;
/// Fractions of the detail panel: the title's width, the sender's, the height of the text above the attachments,
/// and where the attachments' names stand beside them.
constexpr float DETAIL_TEXT_WIDTH = 0.84f;
constexpr float SENDER_WIDTH = 0.5f;
constexpr float DETAIL_TEXT_HEIGHT = 0.34f;
constexpr float ATTACHMENT_NAME_X = 0.44f;
constexpr float ATTACHMENT_NAME_GAP = 0.035f;
constexpr float ATTACHMENT_NAME_WIDTH = 0.48f;

/// The six values at the end of a mail: kind, gold or first item, its count, second item, its count, gems.
struct Attachments {
    int kind = 0, first = 0, firstCount = 0, second = 0, secondCount = 0, gems = 0;
};

Attachments attachmentsOf(const Message& message)
{
    const Mail* mail = message.getmail();
    if (!mail)
        return {};
    return {mail->m_extraKind,
            static_cast<int>(mail->m_attackerHigh),
            static_cast<int>(mail->m_attackerLow),
            mail->m_extra[0],
            mail->m_extra[1],
            mail->m_extra[2]};
}

/// The start of a mail's text, as much as two lines of a row hold.
std::string preview(const std::string& text)
{
    constexpr size_t SHOWN = 36;
    std::u32string wide = utf8ToUtf32(text);
    if (wide.size() <= SHOWN)
        return text;
    wide.resize(SHOWN - 1);
    return utf32ToUtf8(wide) + "...";
}

/// The mail category that open all and delete all name: the tab's own (0 general, 1 battle, 2 reports).
int categoryOf(int tab)
{
    return std::clamp(tab, 0, 2);
}

} // namespace

MailList mailListOf(int type, int subType)
{
    switch (type) {
    case Mail::SystemNotice: return MailList::General;
    case Mail::System: return subType == 1 || subType == 2 ? MailList::Battle : MailList::General;
    case Mail::CombatReport: return MailList::Revenge;
    default: return MailList::None;
    }
}

std::string mailAmount(int amount)
{
    std::string text;
    DataPool::getNumber(text, amount);
    return text;
}

std::shared_ptr<MessageUIView> MessageUIView::create()
{
    auto view = std::make_shared<MessageUIView>();
    view->m_scale = kit::uiScale();
    return view;
}

void MessageUIView::bind(LayoutBinder& layout)
{
    layout.member("nMessageAll", nMessageAll);
    layout.member("nMessageBat", nMessageBat);
    layout.member("nMessageRep", nMessageRep);
    layout.member("mButtonAll", mButtonAll);
    layout.member("mButtonFight", mButtonFight);
    layout.member("mNodeMsgCntNode", mNodeMsgCntNode);
    layout.member("mMsgSender", mMsgSender);
    layout.member("mMsgTitle", mMsgTitle);
    layout.member("mMsgTime", mMsgTime);
    layout.member("mMsgContent", mMsgContent);
    layout.member("mAction", mAction);
    layout.member("mAction1", mAction1);
    layout.onTap("allOpen", &MessageUIView::allOpen);
    layout.onTap("allDelete", &MessageUIView::allDelete);
    layout.onTap("reportTab", &MessageUIView::reportTab);
    layout.onTap("onButtonAll", &MessageUIView::onButtonAll);
    layout.onTap("onButtonFight", &MessageUIView::onButtonFight);
    layout.onTap("onButtonMsgClose", &MessageUIView::onButtonMsgClose);
    layout.onTap("onButtonClose", &MessageUIView::onButtonClose);
}

void MessageUIView::onLayoutLoaded()
{
    m_tabs.add(nMessageAll, false);
    m_tabs.add(nMessageBat, false);
    m_tabs.add(nMessageRep, false);
    m_tabs.onChanged = [this](int) {
        if (mNodeMsgCntNode)
            mNodeMsgCntNode->setVisible(false);
        onDataUpdate(true);
    };
    slideIn(mAction.get(), mAction1.get());
    if (mNodeMsgCntNode)
        mNodeMsgCntNode->setVisible(false);
}

const std::vector<Message*>& MessageUIView::currentList() const
{
    return m_lists[static_cast<size_t>(std::clamp(m_tabs.current(), 0, 2))];
}

void MessageUIView::onDataUpdate(bool full)
{
    if (!full)
        return;
    // A fight started here hands back the tab it came from.
    if (DataPool* handing = DataPool::GetSingleton(); handing && handing->getMailShowUI() != MAIL_SHOW_NONE) {
        const int wanted = handing->getMailShowUI();
        handing->setMailShowUI(MAIL_SHOW_NONE);
        if (m_listMode)
            m_tabs.select(wanted);
    }
    const Size window = kit::windowSize();
    if (m_scroll)
        m_scroll->removeFromParent();
    m_tabs.select(m_tabs.current());
    // Whatever the box holds, the lists of the last one go first: an empty box must leave nothing to act on.
    for (auto& list : m_lists)
        list.clear();
    m_highlights.clear();
    const DataPool* pool = DataPool::GetSingleton();
    const MailData* mail = pool ? pool->getMailData() : nullptr;
    m_mails = mail ? mail->getMail() : std::vector<Message*>{};
    for (Message* message : m_mails) {
        const MailList which = mailListOf(message->getType(), message->getSysyemSubType());
        if (which != MailList::None)
            m_lists[static_cast<size_t>(which)].push_back(message);
    }
    const auto& rows = currentList();
    m_scroll = ScrollList::create({0.96f * window.width, 0.725f * window.height},
                                  (TOP_ROOM + ROW_HEIGHT * static_cast<float>(rows.size())) * window.height);
    m_scroll->setPosition({0.02f * window.width, 0.1335f * window.height});
    m_scroll->setName("mail-list");
    if (mAction)
        mAction->addChild(m_scroll, 1);
    const float layerHeight = m_scroll->contentHeight();
    for (size_t i = 0; i < rows.size(); ++i)
        buildRow(m_scroll->content(), m_scroll->menu(), *rows[i], static_cast<int>(i), layerHeight);
    m_scroll->showTop();
    if (rows.empty()) {
        auto empty = kit::label(text(SocialText::NoMail), 28, kit::IVORY);
        empty->setPosition({0.48f * window.width, layerHeight - 0.1f * window.height});
        m_scroll->content().addChild(empty);
    }

    // Open all has unread mail to take, delete all mail to delete; else they stand grey.
    if (mButtonAll)
        mButtonAll->setEnabled(std::ranges::any_of(rows, [](const Message* mail) { return !mail->isOpened(); }));
    if (mButtonFight)
        mButtonFight->setEnabled(!rows.empty());

    const bool open = !m_listMode && std::ranges::any_of(m_mails, [&](const Message* message) {
        return message->getIndex() == m_openIndex;
    });
    // A box that no longer holds the open mail ends the detail: the player is back at the list.
    if (!m_listMode && !open) {
        m_listMode = true;
        m_openIndex = -1;
        m_tabs.setLocked(false);
    }
    m_scroll->setVisible(m_listMode);
    if (mNodeMsgCntNode) {
        mNodeMsgCntNode->setVisible(!m_listMode);
        if (!m_listMode)
            mNodeMsgCntNode->setLocalZOrder(DETAIL_Z);
    }
}

void MessageUIView::buildRow(Node& layer, Menu& menu, const Message& mail, int row, float layerHeight)
{
    const Size window = kit::windowSize();
    const float W = window.width, H = window.height;
    const float fontScale = W / 640;
    const Vec2 base{0.1f * W, layerHeight - (TOP_ROOM + 0.07f + ROW_HEIGHT * static_cast<float>(row)) * H};
    const int userData = row + USER_DATA_BASE;

    if (SpritePtr highlight = kit::picture(HIGHLIGHT)) {
        highlight->setPosition(base);
        highlight->setAnchorPoint({0.1f, 0.5f});
        highlight->setScale(W / 640 * 0.5f);
        highlight->setVisible(false);
        layer.addChild(highlight, 1);
        m_highlights[row] = highlight;
    }
    if (SpritePtr back = kit::picture(ROW_BACK)) {
        back->setPosition(base + Vec2{0.38f * W, 0});
        back->setScale(W / 640 * 0.5f);
        layer.addChild(back, 0);
    }
    if (SpritePtr icon = kit::picture(mail.getIcon())) {
        icon->setPosition(base);
        icon->setScale(m_scale * 0.8f);
        if (mail.isOpened())
            if (SpritePtr flag = kit::picture(READ_FLAG)) {
                flag->setPosition({0.5f * icon->contentSize().width, 0.8f * icon->contentSize().height});
                icon->addChild(flag);
            }
        layer.addChild(icon, 2);
    }
    auto title = row::text(layer, mail.getTitle(), base + Vec2{0.15f * W, 0.05f * H}, 0, TITLE_COLOUR, 30 * fontScale,
                           kit::BOLD_FONT, 2);
    // A long title is drawn smaller rather than under the button.
    kit::fitInto(*title, {TITLE_ROOM * W, 0}, title->scaleX());
    // Two lines of the text fit between the title and the time, beside the button; the panel shows it whole.
    const bool report = mail.getType() == Mail::CombatReport;
    const bool spent = report && !mail.CanRevenge();
    // A report whose revenge was taken says so in place of the start of its text.
    auto body =
        row::text(layer, spent ? text(SocialText::RevengeTaken) : preview(mail.getContex()), base + Vec2{0.15f * W, 0},
                  0, spent ? kit::IVORY : TEXT_COLOUR, 20 * fontScale, kit::BOLD_FONT, 2);
    body->setDimensions({0.34f * W, 0});
    body->setHorizontalAlignment(TextAlign::Left);
    row::text(layer, dateStamp(static_cast<unsigned>(mail._getDate()), static_cast<unsigned>(mail._getDateHour())),
              base + Vec2{0.15f * W, -0.052f * H}, 0, TEXT_COLOUR, 20 * fontScale, kit::BOLD_FONT, 2);

    const bool opened = mail.isOpened();
    const std::weak_ptr<MessageUIView> self = std::static_pointer_cast<MessageUIView>(shared_from_this());
    const auto act = [self, opened](MenuItem& sender) {
        if (const auto view = self.lock())
            opened ? view->deleteMail(sender.tag()) : view->openMail(sender.tag());
    };
    const Vec2 buttonAt = base + Vec2{0.7f * W, report ? REPORT_BUTTON_RISE * H : 0};
    auto button = MenuItemImage::create(Picture::ButtonNormal, Picture::ButtonPressed, {}, m_scroll->guarded(act));
    if (button) {
        button->setAnchorPoint({0.5f, 0.5f});
        button->setPosition(buttonAt);
        button->setScale(0.8f * m_scale);
        button->setTag(userData);
        button->setName((opened ? "mail-delete-" : "mail-open-") + std::to_string(row));
        menu.addItem(button, 1);
        row::text(layer, text(opened ? SocialText::DeleteMail : SocialText::OpenMail), buttonAt, 0.5f, CAPTION_COLOUR,
                  24 * W / 768, kit::BOLD_FONT, row::CAPTION_Z);
    }
    if (report) {
        // Below the open or delete button: a robbery of the robber's tree, grey once it was taken.
        auto revenge = MenuItemImage::create(spent ? REVENGE_SPENT : REVENGE_NORMAL, REVENGE_PRESSED, {},
                                             m_scroll->guarded([self](MenuItem& sender) {
                                                 if (const auto view = self.lock())
                                                     view->onButtonMsgRevenge(&sender);
                                             }));
        if (revenge) {
            revenge->setAnchorPoint({0.5f, 0.5f});
            revenge->setPosition(base + Vec2{0.7f * W, -REPORT_BUTTON_DROP * H});
            revenge->setScale(0.8f * m_scale);
            revenge->setTag(userData);
            revenge->setName("mail-revenge-" + std::to_string(row));
            menu.addItem(revenge, 1);
        }
    }
    auto item = MenuItem::create(m_scroll->guarded([self](MenuItem& sender) {
        if (const auto view = self.lock())
            view->openMail(sender.tag());
    }));
    item->setPosition(base);
    item->setAnchorPoint({0, 0.5f});
    item->setContentSize({0.6f * W, 0.16f * W});
    item->setTag(userData);
    item->setName("mail-row-" + std::to_string(row));
    menu.addItem(item, 0);
    if (SpritePtr line = kit::picture(SEPARATOR)) {
        line->setAnchorPoint({0.1f, 0.5f});
        line->setScale(W / 768, H / 1024);
        line->setPosition(base + Vec2{0, -0.078f * H});
        layer.addChild(line, 1);
    }
}

void MessageUIView::openMail(int userData)
{
    if (!m_listMode)
        return;
    const auto& rows = currentList();
    const int row = userData - USER_DATA_BASE;
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        kit::clickSound();
        return;
    }
    Message* mail = rows[size_t(row)];
    const Size window = kit::windowSize();
    if (mNodeMsgCntNode) {
        mNodeMsgCntNode->setPosition({window.width / 2, window.height / 2});
        mNodeMsgCntNode->setVisible(true);
        mNodeMsgCntNode->setLocalZOrder(DETAIL_Z);
        fillDetail(*mail);
        mNodeMsgCntNode->setScale(0.8f);
        mNodeMsgCntNode->runAction(scaleTo(DETAIL_OPEN_SECONDS, 1.0f));
    }
    m_listMode = false;
    m_openIndex = mail->getIndex();
    m_tabs.setLocked(true);
    mail->Read(true);
    if (const auto highlight = m_highlights[row].lock())
        highlight->setVisible(true);
    onDataUpdate(true);
    kit::clickSound();
}

void MessageUIView::deleteMail(int userData)
{
    if (!m_listMode)
        return;
    const auto& rows = currentList();
    const int row = userData - USER_DATA_BASE;
    if (row >= 0 && row < static_cast<int>(rows.size()))
        rows[size_t(row)]->Delete();
    kit::clickSound();
}

void MessageUIView::fillDetail(const Message& mail)
{
    Node& panel = *mNodeMsgCntNode;
    for (const int tag : SLOT_TAGS)
        panel.removeChildByTag(tag);
    const auto set = [](const std::shared_ptr<Label>& label, const std::string& words) {
        if (label)
            label->setString(words);
    };
    set(mMsgSender, mail.getSenderName());
    set(mMsgTitle, mail.getTitle());
    set(mMsgTime, dateStamp(static_cast<unsigned>(mail._getDate()), static_cast<unsigned>(mail._getDateHour())));
    const bool report = mail.getType() == Mail::CombatReport;
    set(mMsgContent, report && !mail.CanRevenge() ? mail.getContex() + "\n\n" + text(SocialText::RevengeTaken)
                                                  : std::string(mail.getContex()));

    const Size size = panel.contentSize();
    // Long texts are drawn smaller so that each stays within its part of the panel: the title across it, the
    // sender beside the time, and the text above the attachments.
    if (mMsgTitle)
        kit::fitInto(*mMsgTitle, {DETAIL_TEXT_WIDTH * size.width, 0});
    if (mMsgSender)
        kit::fitInto(*mMsgSender, {SENDER_WIDTH * size.width, 0});
    if (mMsgContent)
        kit::fitInto(*mMsgContent, {0, DETAIL_TEXT_HEIGHT * size.height});
    // An attack report's block names the robber, and it gives nothing: it has no slots.
    if (report)
        return;
    const Vec2 slots[2] = {{0.2f * size.width, 0.25f * size.height}, {0.35f * size.width, 0.25f * size.height}};
    for (int slot = 0; slot < 2; ++slot)
        if (SpritePtr frame = kit::picture(row::ITEM_FRAME)) {
            frame->setPosition(slots[slot]);
            frame->setScale(SLOT_SCALE * m_scale);
            panel.addChild(frame, 1, SLOT_TAGS[slot * 2]);
        }
    if (mail.isOpened())
        return;
    const Attachments given = attachmentsOf(mail);
    if (given.kind == KIND_CHEST) {
        addAttachment(0, CHEST, "", text(SocialText::GiftChest));
    } else if (given.kind == KIND_MONEY) {
        if (given.first > 0)
            addAttachment(0, GOLD, mailAmount(given.first), text(SocialText::GoldWord));
        if (given.gems > 0)
            addAttachment(given.first < 1 ? 0 : 1, GEMS, mailAmount(given.gems), text(SocialText::JewelsName));
    } else {
        const std::pair<int, int> items[2] = {{given.first, given.firstCount}, {given.second, given.secondCount}};
        for (int slot = 0; slot < 2; ++slot) {
            const auto [id, count] = items[slot];
            if (count <= 0)
                continue;
            if (const auto look = lookUpItem(id))
                addAttachment(slot, look->icon, count > 1 ? std::to_string(count) : "", look->name);
        }
    }
}

void MessageUIView::addAttachment(int slot, const std::string& picture, const std::string& badge,
                                  const std::string& name)
{
    Node& panel = *mNodeMsgCntNode;
    Node* frame = panel.childByTag(SLOT_TAGS[slot * 2]);
    SpritePtr icon = kit::picture(picture);
    if (!frame || !icon)
        return;
    // The attachment stands in a holder the size of its frame: the icon fills four fifths of it and the count
    // sits on its lower right corner, whatever the icon's own size.
    const float side = frame->contentSize().width * frame->scaleX();
    auto holder = std::make_shared<Node>();
    holder->setContentSize({side, side});
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(frame->position());
    holder->setName("attachment-" + std::to_string(slot));
    icon->setPosition({side / 2, side / 2});
    icon->setScale(0.8f * side / std::max(icon->contentSize().width, 1.0f));
    holder->addChild(icon);
    if (!badge.empty())
        row::countBadge(*holder, badge);
    // What it is, on a line of its own beside the two slots, the first slot's above the second's: under the
    // close slots a name would have room for a word or two.
    const Size room = panel.contentSize();
    auto words = kit::label(name, 22, kit::IVORY);
    words->setAnchorPoint({0, 0.5f});
    const Vec2 at{ATTACHMENT_NAME_X * room.width, (0.25f + (slot == 0 ? 1 : -1) * ATTACHMENT_NAME_GAP) * room.height};
    words->setPosition(at - holder->position() + Vec2{side / 2, side / 2});
    words->setName("attachment-name-" + std::to_string(slot));
    kit::fitInto(*words, {ATTACHMENT_NAME_WIDTH * room.width, 0});
    holder->addChild(words);
    panel.addChild(holder, frame->localZOrder() + 1, SLOT_TAGS[slot * 2 + 1]);
}

void MessageUIView::allOpen(Node*)
{
    if (m_listMode)
        m_tabs.tap(0);
}

void MessageUIView::allDelete(Node*)
{
    if (m_listMode)
        m_tabs.tap(1);
}

void MessageUIView::reportTab(Node*)
{
    if (m_listMode)
        m_tabs.tap(2);
}

void MessageUIView::onButtonAll(Node*)
{
    if (!m_listMode)
        return;
    const auto& rows = currentList();
    const bool unread = std::ranges::any_of(rows, [](const Message* mail) { return !mail->isOpened(); });
    // The mails turn read when the server's mail box says so: a request it never answers leaves the attachments.
    if (unread)
        SendLogicPacket::OpenMailAll(categoryOf(m_tabs.current()));
    onDataUpdate(true);
}

void MessageUIView::onButtonFight(Node*)
{
    if (m_listMode)
        SendLogicPacket::DelMailAll(categoryOf(m_tabs.current()));
}

void MessageUIView::onButtonMsgClose(Node*)
{
    if (m_scroll)
        m_scroll->setVisible(true);
    if (mNodeMsgCntNode)
        mNodeMsgCntNode->setVisible(false);
    m_listMode = true;
    m_openIndex = -1;
    m_tabs.setLocked(false);
    m_tabs.select(m_tabs.current());
    for (auto& [row, highlight] : m_highlights)
        if (const auto shown = highlight.lock())
            shown->setVisible(false);
    kit::clickSound();
}

void MessageUIView::onButtonMsgRevenge(Node* sender)
{
    if (!m_listMode || !sender)
        return;
    const auto& reports = list(MailList::Revenge);
    const int row = sender->tag() - USER_DATA_BASE;
    if (row < 0 || row >= static_cast<int>(reports.size()))
        return;
    const Message& report = *reports[size_t(row)];
    if (!report.CanRevenge()) {
        kit::showTip(static_cast<int>(SocialText::CannotRevenge));
        return;
    }
    // A revenge is a robbery of the robber's tree, whose fight returns here, to the reports.
    if (DataPool* pool = DataPool::GetSingleton())
        pool->m_battleFrom = BATTLE_FROM_MAIL_REVENGE;
    SendLogicPacket::AskMessageRevengeWood(report.getIndex());
    kit::clickSound();
}

void MessageUIView::onButtonClose(Node*)
{
    if (!m_listMode)
        return;
    kit::clickSound();
    kit::pushClose(GAME_EVENT_MESSAGE_SHOW);
}

const ScreenDescription MessageUI::DESCRIPTION = {
    .className = "MessageUI",
    .group = 6,
    .layout = "Message.layout",
    .viewClass = "MessageUIView",
    .show = GAME_EVENT_MESSAGE_SHOW,
    .refresh = GAME_EVENT_MESSAGE_UPDATA,
    .closeArgumentHides = true,
};

ScreenFactory messageScreen()
{
    return screenOfClass<MessageUI>();
}

} // namespace zelt
