#pragma once

#include "tables/rows/Mission.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelt {

struct MissionData;

/// One daily task, as the server reports it, with its definition.
class Quest {
public:
    /// False, with the values kept, for null; else whether the task has a definition.
    bool setServerData(const MissionData* record);

    int getId() const { return m_id; }
    int getStatus() const { return m_status; }
    int getDoneNum() const { return m_doneCount; }
    const std::array<int, 4>& getParams() const { return m_params; }
    int getCopySceneId() const { return m_row ? m_row->stageId() : -1; }
    int getNum() const { return m_row ? m_row->targetCount() : 0; }
    std::string getDesc() const { return m_row ? std::string(m_row->description()) : ""; }
    std::string getIcon() const { return m_row ? std::string(m_row->icon()) : ""; }
    int getAwardgold() const { return m_row ? m_row->gold() : 0; }
    int getAwardAction() const { return m_row ? m_row->actionPoints() : 0; }
    int getItemID() const { return m_row ? m_row->itemId() : -1; }
    int getItemNum() const { return m_row ? m_row->itemCount() : 0; }
    int getJewelNum() const { return m_row ? m_row->jewels() : 0; }
    int getEquipID() const { return m_row ? m_row->equipId() : -1; }

private:
    int m_id = -1;
    int m_status = -1;
    int m_doneCount = 0;
    std::array<int, 4> m_params{};
    std::optional<MissionTable> m_row;
};

/// The player's daily tasks, sorted for the task list.
class QuestData {
public:
    void Initial();
    /// Deletes the tasks; whether the list was asked for stays.
    void Release();

    const std::vector<std::unique_ptr<Quest>>& getQuest() const { return m_quests; }
    /// An unknown id appends an empty task.
    Quest* getQuestbyId(int id);
    /// Adds or updates the task of the record; one without a definition leaves the list.
    void setServerData(const MissionData* record);
    /// Tasks of status 2 first, then 1, then 4, each by id, highest first; the other statuses last, unordered.
    void sortData();

    void setAsked() { m_asked = true; }
    bool isAsked() const { return m_asked; }
    void setNewFlag(bool isNew) { m_new = isNew; }
    bool getNewFlag() const { return m_new; }

private:
    std::vector<std::unique_ptr<Quest>> m_quests;
    bool m_asked = false;
    bool m_new = false;
};

} // namespace zelt
