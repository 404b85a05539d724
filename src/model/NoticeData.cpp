#include "model/NoticeData.h"

#include "base/Format.h"
#include "base/Saturate.h"
#include "protocol/packets/Announcement.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/Announcement.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/Equip.h"
#include "tables/rows/HeroAttr.h"

namespace zelt {
namespace {

/// The kinds of announcement whose subject is a hero; the others name equipment or an item.
bool namesHero(int type)
{
    return type == 1 || type == 3 || type == 5;
}
/// The kind whose format is shown as it stands.
constexpr int PLAIN_TYPE = 8;

/// The text cut to at most `most` bytes, never inside a character.
std::string cut(std::string_view text, size_t most)
{
    if (text.size() <= most)
        return std::string(text);
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

/// The name of the last row, in file order, whose key is `id`.
template <class R, class Name>
std::string lastName(int id, Name name)
{
    std::string result;
    for (const R row : rowsOf<R>())
        if (row.id() == id)
            result = cut((row.*name)(), Notice::NAME_MOST);
    return result;
}

template <class R, class Name>
std::string firstName(int id, Name name)
{
    const auto row = findFirstRow<R>([id](const R& r) { return r.id() == id; });
    return row ? cut(((*row).*name)(), Notice::NAME_MOST) : "";
}

} // namespace

void Notice::setDate(const GCGameAnnouncementPacket* packet)
{
    if (!packet)
        return;
    const GCGameAnnouncementPacket& p = *packet;
    std::string subject;
    if (namesHero(p.m_announcementType)) {
        if (p.m_heroId != 0)
            subject = lastName<HeroAttrTable>(p.m_heroId, &HeroAttrTable::name);
    } else if (p.m_equipId > 0) {
        subject = firstName<EquipTable>(p.m_equipId, &EquipTable::name);
    } else if (p.m_getItemId > 0) {
        subject = firstName<CommonItemTable>(p.m_getItemId, &CommonItemTable::name);
    }
    const std::string usedItem =
        p.m_useItemId > 0 ? firstName<CommonItemTable>(p.m_useItemId, &CommonItemTable::name) : "";

    const auto kind = rowAt<AnnouncementTable>(saturatingSub(p.m_announcementId, 1));
    if (!kind)
        return;
    const std::string_view format = kind->format();
    const std::string player = cut(p.m_name.view(), NAME_MOST);
    const int level = p.m_equipCompoundLevel;
    std::string text;
    // The server's values only fill the table's format, through the checked formatter; they never choose it.
    if (p.m_equipId > 0 || p.m_heroId > 0) {
        if (p.m_useItemId < 1)
            text = level >= 0 ? formatText(format, player, subject, level) : formatText(format, player, subject);
        else
            text = level >= 0 ? formatText(format, player, usedItem, subject, level)
                              : formatText(format, player, usedItem, subject);
    } else if (p.m_announcementType == PLAIN_TYPE) {
        text = std::string(format);
    } else {
        text = formatText(format, player);
    }
    m_text = cut(text, TEXT_MOST);
    m_colours = cut(kind->colours(), TEXT_MOST);
    m_announcementId = p.m_announcementId;
    m_priority = p.m_priority;
    m_qualityId = p.m_qualityId;
}

void Notice::setMessageName(std::string_view text)
{
    m_text = cut(text, TEXT_MOST);
}

void NoticeData::pushTonoticeArr(std::shared_ptr<Notice> notice)
{
    if (notice)
        m_queue.push_back(std::move(notice));
}

std::shared_ptr<Notice> NoticeData::getMessage() const
{
    return m_queue.empty() ? nullptr : m_queue.front();
}

void NoticeData::delYuanSuArr(const Notice*)
{
    if (!m_queue.empty())
        m_queue.pop_front();
}

} // namespace zelt
