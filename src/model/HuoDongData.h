#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zelt {

/// One timed activity: what the server says of it, and what its tables say.
class HuoDong {
public:
    /// The kinds of activity, by id.
    enum Kind : int {
        KIND_NONE = -1,
        KIND_CHEESE = 0, ///< ids 1 to 3: they grant action points
        KIND_STAGE_A = 1,
        KIND_STAGE_B = 2,
        KIND_SHAKE = 7,
    };
    /// What the server says of an activity.
    enum ServerState : int {
        SERVER_CLOSED = 0,
        SERVER_OPEN = 1,
        SERVER_PASSED = 2,
        SERVER_OTHER = 3,
    };
    /// What the activity centre shows.
    enum State : int {
        STATE_NONE = -1,
        STATE_CLOSED = 0,
        STATE_OPEN = 1,
        STATE_PASSED = 2,
        STATE_DONE = 3,
        STATE_OTHER = 4,
    };

    HuoDong(int id, int state, int count) : m_id(id), m_serverState(state), m_count(count) {}

    void setState(int state, int count)
    {
        m_serverState = state;
        m_count = count;
    }

    int getId() const { return m_id; }
    int getNum() const { return m_count; }
    int getServerState() const { return m_serverState; }
    Kind GetType() const;
    State getState() const;
    std::string getName() const;
    std::string getWeek() const;
    int getcontinueTime() const;
    /// The start of the window as written, "12:30".
    std::string getTime() const;
    /// The end of the window, "22:00"; not wrapped at midnight.
    std::string getEndTime() const;
    /// True once the server's time of day is past the end of the window.
    bool isUnderway() const;
    int getLevelNeed() const;
    int getAddAction() const;
    /// The activity chapter's stage it opens; -1 for none.
    int getCopySceneId() const;
    int getCopySceneNeedAction() const;

private:
    int m_id;
    int m_serverState;
    int m_count;
};

/// The timed activities the server listed, and the shake activity's countdown.
class HuoDongData {
public:
    void Initial();
    void Release() { m_activities.clear(); }
    void Tick(unsigned elapsedMs);

    void setHuoDong(int id, int state, int count);
    /// Updates every activity of that id.
    void setHuoDongState(int id, int state, int count);
    const std::vector<std::unique_ptr<HuoDong>>& getHuoDong() const { return m_activities; }

    void resetShakeTime();
    void setShakeTimeRunning(bool running) { m_countingDown = running; }
    bool isShakeTimeRunning() const { return m_countingDown; }
    int getShakeTime() const { return m_shakeTime; }
    void setShakeNum(int count, bool) { m_shakeCount = count; }
    int getShakeNum() const { return m_shakeCount; }
    /// Arming it also tells the platform that shaking begins.
    void ShakeReady(int ready);
    int isShakeReady() const { return m_ready; }
    /// Counts a shake while armed and time is left.
    void onShake();
    bool getShakeHuoDongEnable() const;
    /// False while the player's goddess hero is in the line-up.
    bool canShake() const;

private:
    std::vector<std::unique_ptr<HuoDong>> m_activities;
    int m_shakeTime = 0; // ms
    bool m_countingDown = false;
    int m_shakeCount = 0;
    int m_ready = 0;
};

} // namespace zelt
