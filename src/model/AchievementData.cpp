/*
 * Keeps the achievements the server reported and files them into groups read from a table.
 * AchievementData owns the Achieve objects, while the group lists hold plain pointers to the same
 * objects, so the two must be emptied together. Initial creates the groups, Reset empties them
 * before a new report, and AddData finds or creates an achievement, files it once and recounts.
 * The done counts are derived in that recount, so a status set through getData does not reach them
 * until the next AddData.
 */
#include "model/AchievementData.h"

#include "protocol/packets/Activity.h"
#include "services/DataBaseSystem.h"

#include <algorithm>

namespace zelt {
namespace {

/// The achievement types whose target is counted in the other column.
constexpr int TYPE_OTHER_TARGET_A = 4;
constexpr int TYPE_OTHER_TARGET_B = 7;
/// The types that are reached once.
constexpr int TYPE_ONCE_A = 1;
constexpr int TYPE_ONCE_B = 2;
constexpr int TARGET_WITHOUT_DEFINITION = 100;

int fill(std::vector<int>& out, std::vector<int> values)
{
    // Replaces whatever the caller's list held, so an achievement without a row yields an empty
    // list and 0.
    out = std::move(values);
    return static_cast<int>(out.size());
}

bool claimableFirst(const Achieve* a, const Achieve* b)
{
    if (a->getStatus() != b->getStatus())
        return a->getStatus() > b->getStatus();
    // Equal statuses fall back to the id, so the order does not depend on how the records arrived.
    return a->getId() < b->getId();
}

} // namespace

bool Achieve::setId(int id)
{
    // The id is stored even when the lookup fails, so the answer has to be checked before the
    // object is used, as AddData does.
    m_id = id;
    m_row = findRow<AchieveTable>(id);
    return m_row.has_value();
}

int Achieve::getAllTimes() const
{
    if (!m_row)
        return TARGET_WITHOUT_DEFINITION;
    // The type picks the source of the target: types 1 and 2 are reached at a count of 1, types 4
    // and 7 read the other column, and the rest read the usual one.
    switch (m_row->type()) {
    case TYPE_ONCE_A:
    case TYPE_ONCE_B: return 1;
    case TYPE_OTHER_TARGET_A:
    case TYPE_OTHER_TARGET_B: return m_row->otherTargetCount();
    default: return m_row->targetCount();
    }
}

int Achieve::getAchieveType() const
{
    return m_row ? m_row->type() : -1;
}
std::string Achieve::getName() const
{
    return m_row ? std::string(m_row->name()) : "";
}
std::string Achieve::getIcon() const
{
    return m_row ? std::string(m_row->icon()) : "";
}
int Achieve::getGold() const
{
    return m_row ? m_row->gold() : 0;
}
int Achieve::getJewel() const
{
    return m_row ? m_row->jewels() : 0;
}

std::string Achieve::getDesc() const
{
    if (!m_row || m_row->description() == "-1")
        return "";
    return std::string(m_row->description());
}

int Achieve::getItemId(std::vector<int>& out) const
{
    return fill(out, m_row ? m_row->itemIds() : std::vector<int>{});
}
int Achieve::getItemNum(std::vector<int>& out) const
{
    return fill(out, m_row ? m_row->itemCounts() : std::vector<int>{});
}
int Achieve::getEquipGroupID(std::vector<int>& out) const
{
    return fill(out, m_row ? m_row->equipSetIds() : std::vector<int>{});
}
int Achieve::getEquipGroupNum(std::vector<int>& out) const
{
    return fill(out, m_row ? m_row->equipSetCounts() : std::vector<int>{});
}
int Achieve::getEquipGroupStage(std::vector<int>& out) const
{
    return fill(out, m_row ? m_row->equipSetStages() : std::vector<int>{});
}

void AchievementData::Initial()
{
    m_groups.clear();
    m_doneCounts.clear();
    for (const AchieveGroupTable group : rowsOf<AchieveGroupTable>()) {
        // Indexing inserts an empty list under the id. This matters because filing walks only the
        // groups already in the map.
        m_groups[group.id()];
        m_doneCounts[group.id()] = 0;
    }
    m_achieves.clear();
}

void AchievementData::Release()
{
    m_achieves.clear();
    m_groups.clear();
    m_doneCounts.clear();
}

void AchievementData::Reset()
{
    // Until the loop below has run, the group lists still point at the freed objects, so nothing
    // may read them in between.
    m_achieves.clear();
    for (auto& [group, members] : m_groups)
        members.clear();
    for (auto& [group, done] : m_doneCounts)
        done = 0;
}

void AchievementData::AddData(const AchieveData* record)
{
    if (!record)
        return;
    // A repeated id updates the existing object, which keeps it from being filed twice.
    Achieve* achieve = getData(record->m_id);
    if (!achieve) {
        auto added = std::make_unique<Achieve>();
        if (!added->setId(record->m_id))
            return;
        achieve = added.get();
        // The raw pointer taken above stays valid when the vector grows, because only the unique
        // pointers move.
        m_achieves.push_back(std::move(added));
        file(*achieve);
    }
    achieve->setStatus(record->m_status);
    achieve->setTimes(record->m_count);
    recount();
}

void AchievementData::file(const Achieve& achieve)
{
    // The row is read unchecked, which holds because AddData files an achievement only after setId
    // succeeded.
    const int key = achieve.getTableData()->groupKey();
    for (auto& [group, members] : m_groups) {
        const auto row = getAchievesGroupTbaleData(group);
        if (!row)
            continue;
        // An achievement joins each group that lists its key. With key 5, groups listing {3, 5}
        // and {5} both receive it.
        const std::vector<int> keys = row->groupKeys();
        if (std::ranges::find(keys, key) != keys.end())
            members.push_back(&achieve);
    }
}

void AchievementData::recount()
{
    for (auto& [group, members] : m_groups) {
        // Counts status 1 alone, so an achievement whose award was claimed drops out of the count.
        m_doneCounts[group] = static_cast<int>(
            std::ranges::count_if(members, [](const Achieve* a) { return a->getStatus() == Achieve::STATUS_DONE; }));
        if (getAchievesGroupTbaleData(group))
            std::ranges::sort(members, claimableFirst);
    }
}

void AchievementData::Sort()
{
    std::ranges::sort(m_achieves, [](const auto& a, const auto& b) { return claimableFirst(a.get(), b.get()); });
}

Achieve* AchievementData::getData(int id) const
{
    // A linear search, since the list is not ordered by id alone.
    const auto found = std::ranges::find_if(m_achieves, [id](const auto& a) { return a->getId() == id; });
    return found == m_achieves.end() ? nullptr : found->get();
}

const AchievementData::Members* AchievementData::getAchievesWithGroup(int group)
{
    // Both maps receive the id, so they keep covering the same groups. The returned pointer
    // survives later insertions into the map, but not Initial or Release.
    m_doneCounts.try_emplace(group, 0);
    return &m_groups[group];
}

int AchievementData::getAchievesGroupDoneNum(int group)
{
    m_groups.try_emplace(group);
    return m_doneCounts[group];
}

int AchievementData::getAchievesGroupAllNum(int group)
{
    return static_cast<int>(getAchievesWithGroup(group)->size());
}

bool AchievementData::getAchievesGroupisNull(int group)
{
    return getAchievesWithGroup(group)->empty();
}

std::vector<int> AchievementData::getAchievesGroupIds() const
{
    std::vector<int> ids;
    for (const auto& [group, members] : m_groups)
        ids.push_back(group);
    return ids;
}

std::optional<AchieveGroupTable> AchievementData::getAchievesGroupTbaleData(int group)
{
    return findRow<AchieveGroupTable>(group);
}

bool AchievementData::HasAchievementDone() const
{
    // Reads the group counts, so an achievement that belongs to no group has no effect here.
    return std::ranges::any_of(m_doneCounts, [](const auto& entry) { return entry.second > 0; });
}

} // namespace zelt
