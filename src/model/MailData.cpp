/*
 * Keeps the player's mail as the server last sent it and offers each mail as a Message. A new box
 * replaces everything: setServerData copies the mails, fills pooled messages with them, counts the
 * unread ones and sorts the list for display. Reply and Delete only send requests and change
 * nothing here. The unread count and the notify flag belong to MailData, but Message::Read updates
 * them through its owner.
 */
#include "model/MailData.h"

#include "model/Requests.h"
#include "services/UtilTools.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr const char* ICON_UNOPENED_NOTICE = "mail_item1.png";
constexpr const char* ICON_MAIL = "mail_item2.png";
// Texts go out as the write request's fields hold them, each kept terminated.
constexpr size_t TITLE_MOST = 63;
constexpr size_t BODY_MOST = 255;

// Unopened mails come first, then the later date, then the later time within the same date.
bool listedBefore(const Message* a, const Message* b)
{
    if (a->isOpened() != b->isOpened())
        return !a->isOpened();
    if (a->_getDate() != b->_getDate())
        return a->_getDate() > b->_getDate();
    return a->_getDateHour() > b->_getDateHour();
}

} // namespace

// Empties the message for reuse; without a mail the getters answer -1, 0 or empty text.
void Message::CleanUp()
{
    m_mail.reset();
    m_free = true;
    m_status = STATUS_UNREAD;
}

int Message::getIndex() const
{
    return m_mail ? m_mail->m_index : -1;
}
int Message::getType() const
{
    return m_mail ? m_mail->m_type : -1;
}
std::string Message::getTitle() const
{
    return m_mail ? std::string(m_mail->m_title.view()) : "";
}
std::string Message::getContex() const
{
    return m_mail ? std::string(m_mail->m_content.view()) : "";
}

std::string Message::getSenderName() const
{
    // The system and combat report senders are shown by a localised text. An empty message has
    // type -1 and ends in the default case, which checks for the mail.
    switch (getType()) {
    case Mail::System:
    case Mail::SystemNotice: return UtilTools::GET_TEXT_FROM_LANG(Text::SystemMailSender);
    case Mail::CombatReport: return UtilTools::GET_TEXT_FROM_LANG(Text::CombatReportSender);
    default: return m_mail ? std::string(m_mail->m_senderName.view()) : "";
    }
}

int Message::getSysyemSubType() const
{
    // getType answers -1 without a mail, so a matching type is what permits the unchecked access
    // to m_mail. CanRevenge and getRevengeGUID rely on the same rule.
    return getType() == Mail::System ? m_mail->m_extraKind : -1;
}
std::string Message::getDate() const
{
    return UtilTools::getDatestr(static_cast<unsigned>(_getDate()));
}
std::string Message::getDateHour() const
{
    return UtilTools::getDateHourstr(static_cast<unsigned>(_getDateHour()));
}
int Message::_getDate() const
{
    return m_mail ? m_mail->m_date : 0;
}
int Message::_getDateHour() const
{
    return m_mail ? m_mail->m_time : 0;
}

std::string Message::getIcon() const
{
    return getType() == Mail::SystemNotice && !isOpened() ? ICON_UNOPENED_NOTICE : ICON_MAIL;
}

bool Message::CanRevenge() const
{
    return getType() == Mail::CombatReport && m_mail->m_extraKind > 0;
}

X_GUID Message::getRevengeGUID() const
{
    if (getType() != Mail::CombatReport)
        return X_GUID();
    return X_GUID(m_mail->m_attackerHigh, m_mail->m_attackerLow);
}

void Message::Read(bool send)
{
    // Taken before the status changes, so that reading an opened mail again neither repeats the
    // request nor lowers the unread count twice.
    const bool wasOpened = isOpened();
    if (send) {
        // Only asked for: the mail turns opened when the server's mail box says so. A read the server never
        // answers leaves the mail unread with its gifts, and so never offers to delete them.
        if (Requests* requests = Requests::GetSingleton(); requests && !wasOpened)
            requests->ReadMailByIndex(getIndex());
    } else {
        m_status = STATUS_OPENED;
    }
    // Reached with a change only when `send` is false, since a request leaves the status as it
    // was.
    if (!wasOpened && isOpened())
        --m_owner->m_unread;
    m_owner->m_notify = m_owner->m_unread > 0;
}

void Message::Reply(std::string_view title, std::string_view text) const
{
    // The mail is needed for its sender, who becomes the receiver of the reply. Longer texts are
    // cut to 63 and 255 bytes, shorter ones go out whole.
    if (Requests* requests = Requests::GetSingleton(); requests && m_mail)
        requests->WriteMail(m_mail->m_sender.GetValue(), std::string(title.substr(0, TITLE_MOST)),
                            std::string(text.substr(0, BODY_MOST)));
}

void Message::Delete() const
{
    if (Requests* requests = Requests::GetSingleton(); requests && m_mail)
        requests->DeleteMailByIndex(m_mail->m_index);
}

void MailData::Initial()
{
    // The list holds plain pointers into the pool, so it is emptied before the pool destroys the
    // messages.
    m_mail.clear();
    m_pool.clear();
    m_box.clear();
    m_notify = false;
    m_unread = 0;
}

void MailData::Release()
{
    m_mail.clear();
    m_pool.clear();
    m_box.clear();
}

void MailData::setServerData(const MailBoxData* box)
{
    m_mail.clear();
    // Frees the messages without destroying them. A Message pointer kept from the previous box
    // stays usable but may soon show another mail.
    for (const auto& message : m_pool)
        message->m_free = true;
    m_box.clear();
    if (!box)
        return;
    m_box.assign(box->m_mails.begin(), box->m_mails.end());
    m_unread = 0;
    for (const Mail& mail : m_box) {
        Message* message = __getFreeMeaasge();
        message->m_mail = mail;
        // Must happen before the next round, or __getFreeMeaasge would hand out the same message
        // again.
        message->m_free = false;
        // The server's status replaces the unread state, so this has to precede the isOpened check
        // below.
        message->m_status = mail.m_status;
        m_mail.push_back(message);
        if (!message->isOpened())
            ++m_unread;
    }
    m_notify = m_unread > 0;
    std::ranges::sort(m_mail, listedBefore);
}

// The index is a position in the server's order, not in the sorted list and not the mail's own
// m_index. The pointer holds until the box is next replaced or cleared.
const Mail* MailData::getMail(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_box.size()))
        return nullptr;
    return &m_box[static_cast<size_t>(index)];
}

Message* MailData::__getFreeMeaasge()
{
    for (const auto& message : m_pool)
        if (message->m_free) {
            message->CleanUp();
            return message.get();
        }
    // The pool grows only when no message is free. It owns them through unique_ptr, so growing
    // does not move them and the pointers already in m_mail stay valid.
    m_pool.push_back(std::make_unique<Message>(*this));
    return m_pool.back().get();
}

} // namespace zelt
