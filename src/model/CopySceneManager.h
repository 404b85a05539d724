#pragma once

#include "tables/rows/CopyScene.h"
#include "tables/rows/CopySceneGroup.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelt {

/// A campaign stage: its definition, what the server says of it, and the rewards of its last fight or sweep.
class CopyScene {
public:
    static constexpr int MAX_AWARD_ITEMS = 512;
    /// Statuses of a stage the player may enter.
    static constexpr int STATUS_OPEN = 1;
    static constexpr int STATUS_PASSED = 2;

    CopyScene(int id, std::optional<CopySceneTable> row) : m_row(row), m_id(id) {}

    int getID() const { return m_id; }
    std::string getName() const;
    std::string getInfo() const;
    int getActionCost() const;
    int getMaxChallengeNum() const;
    int getRecommendLevel() const;
    int getEXP() const;
    int getHeroExp() const;
    int getRewardMoney() const;
    int getMonster() const;
    std::string getIcon() const;
    int getDropInfo() const;
    std::string getImg() const;
    /// 0 unless the definition asks 1 or more.
    int getRefreshCost() const;
    std::string getBackgroundMusic() const;
    std::string getItemBg() const;
    /// The item ids the stage's enemies may drop.
    std::vector<int> GetDropItems() const;

    void setServerState(int status, int star, int challenges);
    int getStatus() const { return m_status; }
    int getStar() const { return m_star; }
    int getChallengeNum() const { return m_challenges; }

    void SetAwardGold(int gold) { m_awardGold = gold; }
    void SetAwardStone(int stone) { m_awardStone = stone; }
    void SetAwardHumanExp(int exp) { m_awardExp = exp; }
    /// The number of award items that follow.
    void SetCount(int count) { m_awardCount = count; }
    void setWipeOut(int swept) { m_swept = swept; }
    int GetAwardGold() const { return m_awardGold; }
    int GetAwardStone() const { return m_awardStone; }
    int GetAwardHumanExp() const { return m_awardExp; }
    int GetItemCount() const { return m_awardCount; }
    int getWipeOutBack() const { return m_swept; }
    /// False, storing nothing, for a negative item id or an index outside the award count.
    bool AddAwardItem(int index, int itemId, int count);
    bool GetAwardItem(int index, int& itemId, int& count) const;
    /// Award item `index` with its name, and the colour and icon texts of the item: false without an item row.
    bool GetAwardItem(int index, std::string& name, std::string& icon, std::string& color, int& count,
                      int& level) const;

private:
    std::optional<CopySceneTable> m_row;
    int m_id;
    uint8_t m_status = 0;
    uint8_t m_star = 0;
    uint8_t m_challenges = 0;
    int m_awardGold = 0;
    int m_awardStone = 0;
    int m_awardExp = 0;
    int m_awardCount = 0;
    std::array<int, MAX_AWARD_ITEMS> m_awardIds{};
    std::array<int, MAX_AWARD_ITEMS> m_awardCounts{};
    int m_swept = 0;
};

/// A campaign chapter and its stages.
class CopySceneGroup {
public:
    CopySceneGroup(int id, std::optional<CopySceneGroupTable> row) : m_row(row), m_id(id) {}

    /// Builds the stages its definition lists; ids without a definition are skipped.
    void Initial();
    void Release() { m_stages.clear(); }

    int getGroupID() const { return m_id; }
    std::string getName() const;
    std::string getInfo() const;
    bool isEnable() const { return m_enabled; }
    void setEnable() { m_enabled = true; }
    bool isAsked() const { return m_asked; }
    void setAsked(bool asked) { m_asked = asked; }
    const std::vector<std::unique_ptr<CopyScene>>& getScenes() const { return m_stages; }
    CopyScene* getCopySceneById(int id) const;
    /// The last stage the player may enter; null when none.
    CopyScene* getMaxEnable() const;

private:
    std::vector<std::unique_ptr<CopyScene>> m_stages;
    std::optional<CopySceneGroupTable> m_row;
    int m_id;
    bool m_asked = false;
    bool m_enabled = false;
};

/// The campaign map: every chapter and stage, what the server said of them, and which the level list shows, which
/// is being fought and which holds the last rewards.
class CopySceneManager {
public:
    /// The chapter of the timed activities' stages.
    static constexpr int ACTIVITY_CHAPTER = 1000;

    void Initial();
    void Release();

    const std::vector<std::unique_ptr<CopySceneGroup>>& getSceneGroups() const { return m_chapters; }
    CopySceneGroup* getCopySceneGroupById(int id) const;
    /// The first stage of that id, and its chapter; null for both when none.
    CopyScene* findCopySceneByID(int stageId, CopySceneGroup*& chapter) const;
    CopyScene* findCopySceneByID(int stageId) const;
    void SetCopyScene(CopySceneGroup* chapter, int stageId, int status, int star, int challenges);
    /// Opens every chapter up to that id; none is closed again.
    void setPlayerEnableMaxGroup(int maxId);
    CopySceneGroup* getMaxEnableGroup() const { return m_maxEnabled; }

    /// Also selects the last open stage when the chapter is the highest open one.
    void setCurSceneGroup(CopySceneGroup* chapter);
    CopySceneGroup* getCurSceneGroup() const { return m_current; }
    void setCurScene(CopyScene* stage) { m_currentStage = stage; }
    CopyScene* getCurScene() const { return m_currentStage; }
    void setAwardScene(CopyScene* stage) { m_awardStage = stage; }
    CopyScene* getAwardScene() const { return m_awardStage; }
    /// -1 for none, also for arena and plunder fights.
    void setFightSceneId(int stageId) { m_fightStage = stageId; }
    CopyScene* getFightScene() const;
    void setChangeGroup(bool change) { m_changeGroup = change; }
    bool getChangeGroup() const { return m_changeGroup; }

private:
    void forgetSelection();

    std::vector<std::unique_ptr<CopySceneGroup>> m_chapters;
    CopySceneGroup* m_current = nullptr;
    CopyScene* m_currentStage = nullptr;
    CopyScene* m_awardStage = nullptr;
    CopySceneGroup* m_maxEnabled = nullptr;
    int m_fightStage = -1;
    bool m_changeGroup = true;
};

} // namespace zelt
