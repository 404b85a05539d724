#pragma once

#include <deque>
#include <memory>
#include <string>

namespace zelt {

struct GCGameAnnouncementPacket;

/// One server announcement, worded for the scrolling notice: its text and its colour codes, one each for the
/// "|"-separated pieces.
class Notice {
public:
    /// Each text is kept within this many bytes, and each name looked up within NAME_MOST.
    static constexpr size_t TEXT_MOST = 1023;
    static constexpr size_t NAME_MOST = 63;

    /// Words the announcement from its kind's format.
    void setDate(const GCGameAnnouncementPacket* packet);

    const std::string& getMessageName() const { return m_text; }
    void setMessageName(std::string_view text);
    const std::string& get_colorPic() const { return m_colours; }
    int getAnnouncementId() const { return m_announcementId; }
    int getPriority() const { return m_priority; }
    int getQualityId() const { return m_qualityId; }

private:
    int m_announcementId = 0;
    int m_priority = 0;
    std::string m_text;
    int m_qualityId = 0;
    std::string m_colours;
};

/// The announcements waiting for the scrolling notice, oldest first. The queue shares each notice with whoever
/// else keeps it.
class NoticeData {
public:
    void Initial() {}
    void Release() {}

    void pushTonoticeArr(std::shared_ptr<Notice> notice);
    /// The oldest, or null.
    std::shared_ptr<Notice> getMessage() const;
    /// Drops the oldest; the argument is not used.
    void delYuanSuArr(const Notice* notice = nullptr);
    size_t size() const { return m_queue.size(); }

private:
    std::deque<std::shared_ptr<Notice>> m_queue;
};

} // namespace zelt
