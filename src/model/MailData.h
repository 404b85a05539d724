#pragma once

#include "protocol/packets/Mail.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelt {

class MailData;

/// One mail of the list, with what the mail screen asks of it. It holds its own copy of the mail.
class Message {
public:
    static constexpr int STATUS_UNREAD = 0;
    static constexpr int STATUS_OPENED = 1;

    explicit Message(MailData& owner) : m_owner(&owner) {}

    void CleanUp();

    int getIndex() const;
    int getType() const;
    int getStatus() const { return m_status; }
    bool isOpened() const { return m_status == STATUS_OPENED; }
    /// Null while the message is free.
    const Mail* getmail() const { return m_mail ? &*m_mail : nullptr; }
    std::string getTitle() const;
    std::string getContex() const;
    /// The system's name for system mails and combat reports.
    std::string getSenderName() const;
    /// A system mail's sub-type; -1 for other mails.
    int getSysyemSubType() const;
    std::string getDate() const;
    std::string getDateHour() const;
    int _getDate() const;
    int _getDateHour() const;
    std::string getIcon() const;
    bool CanRevenge() const;
    /// A combat report's attacker; the empty identifier for other mails.
    X_GUID getRevengeGUID() const;

    /// Marks the mail opened; with `send`, only once the server was asked to mark it read.
    void Read(bool send);
    void Reply(std::string_view title, std::string_view text) const;
    /// Asks the server; the list changes with its next mail box.
    void Delete() const;

private:
    friend class MailData;

    MailData* m_owner;
    std::optional<Mail> m_mail;
    bool m_free = true;
    int m_status = STATUS_UNREAD;
};

/// The player's mail box as the server last sent it, sorted for the mail screen, with the unread count and the
/// new-mail flag of the main page.
class MailData {
public:
    void Initial();
    void Release();

    /// Rebuilds the list from a copy of the box; null empties it.
    void setServerData(const MailBoxData* box);
    const std::vector<Message*>& getMail() const { return m_mail; }
    int getMailNum() const { return static_cast<int>(m_mail.size()); }
    /// Mail `index` of the box in the box's own order; null outside it.
    const Mail* getMail(int index) const;

    void setNotifyMail(bool notify) { m_notify = notify; }
    bool getNotifyMail() const { return m_notify; }
    int getUnreadNum() const { return m_unread; }

    Message* __getFreeMeaasge();

private:
    friend class Message;

    std::vector<Mail> m_box;
    std::vector<Message*> m_mail;
    std::vector<std::unique_ptr<Message>> m_pool;
    bool m_notify = false;
    int m_unread = 0;
};

} // namespace zelt
