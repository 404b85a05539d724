#pragma once

#include "tables/rows/Achieve.h"
#include "tables/rows/AchieveGroup.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelt {

struct AchieveData;

/// One achievement the server reported, with its definition.
class Achieve {
public:
    /// The status of an achievement that was reached and whose award is not yet claimed.
    static constexpr int STATUS_DONE = 1;
    /// The status of an achievement whose award was claimed.
    static constexpr int STATUS_CLAIMED = 2;

    /// False when the id has no definition.
    bool setId(int id);
    void setStatus(int status) { m_status = status; }
    void setTimes(int times) { m_times = times; }

    int getId() const { return m_id; }
    int getStatus() const { return m_status; }
    int getTimes() const { return m_times; }
    const std::optional<AchieveTable>& getTableData() const { return m_row; }

    /// The count that reaches the achievement.
    int getAllTimes() const;
    /// -1 without a definition.
    int getAchieveType() const;
    std::string getName() const;
    std::string getIcon() const;
    int getGold() const;
    int getJewel() const;
    /// "" when the definition holds "-1".
    std::string getDesc() const;

    // Each fills the list and answers its length.
    int getItemId(std::vector<int>& out) const;
    int getItemNum(std::vector<int>& out) const;
    int getEquipGroupID(std::vector<int>& out) const;
    int getEquipGroupNum(std::vector<int>& out) const;
    int getEquipGroupStage(std::vector<int>& out) const;

private:
    int m_id = -1;
    int m_status = 0;
    int m_times = 0;
    std::optional<AchieveTable> m_row;
};

/// Every achievement the server reported, and the groups they are filed into: one group is a page of the
/// achievement screen, or one award list of the activity centre.
class AchievementData {
public:
    using Members = std::vector<const Achieve*>;

    void Initial();
    void Release();
    /// Forgets the achievements; the groups stay, empty and with nothing done.
    void Reset();
    /// Adds or updates the achievement of the record; a record without a definition is ignored.
    void AddData(const AchieveData* record);
    /// Claimable first, then by id.
    void Sort();

    Achieve* getData(int id) const;
    const std::vector<std::unique_ptr<Achieve>>& getAchieves() const { return m_achieves; }

    /// An unknown group is added, empty.
    const Members* getAchievesWithGroup(int group);
    int getAchievesGroupDoneNum(int group);
    int getAchievesGroupAllNum(int group);
    bool getAchievesGroupisNull(int group);
    int getAchievesLayerNum() const { return static_cast<int>(m_groups.size()); }
    std::vector<int> getAchievesGroupIds() const;
    static std::optional<AchieveGroupTable> getAchievesGroupTbaleData(int group);
    bool HasAchievementDone() const;

private:
    void file(const Achieve& achieve);
    void recount();

    std::vector<std::unique_ptr<Achieve>> m_achieves;
    std::map<int, Members> m_groups;
    std::map<int, int> m_doneCounts;
};

} // namespace zelt
