#pragma once

#include <cstdint>

namespace zelt {

class Item;
class ItemCommon;
struct GCSendEscortDataPacket;

/// The player's own convoy: whether one runs, its times and counts, its rewards, and where the convoy screen
/// stands.
class EscortDataClient {
public:
    /// Where the convoy screen stands.
    enum ConvoyStatus : int32_t {
        CONVOY_NOTHING_RECEIVED = -1,
        CONVOY_IDLE = 0,
        CONVOY_RUNNING = 1,
        CONVOY_OVER_PLUNDERED = 2,
        CONVOY_OVER = 4,
        CONVOY_COLLECTING = 5, ///< the next escort data turns the rewards into a reward summary
    };

    void Initial();
    /// Forgets the running escort and its rewards; the level and the counts stay.
    void cleanUp();

    void setEscrotMark(int mark) { m_mark = mark; }
    int getEscrotMark() const { return m_mark; }
    void setEscrotLvl(int level) { m_level = level; }
    int getEscrotLvl() const { return m_level; }
    void setEscrotTime(uint32_t time) { m_startTime = time; }
    uint32_t getEscrotTime() const { return m_startTime; }
    void setCurrTime(uint32_t time) { m_currentTime = time; }
    uint32_t getCurrTime() const { return m_currentTime; }
    void setEscortNum(int count) { m_escortCount = count; }
    int getEscortNum() const { return m_escortCount; }
    void setPlunderNum(int count) { m_plunderCount = count; }
    int getPlunderNum() const { return m_plunderCount; }
    void setPlunderWinNum(int count) { m_plunderWins = count; }
    int getPlunderWinNum() const { return m_plunderWins; }
    /// Also takes the display item of the id, when there is one.
    void setItemID(int id);
    int getItemID() const { return m_itemId; }
    void setItemCount(int count) { m_itemCount = count; }
    int getItemCount() const { return m_itemCount; }
    Item* getItemComm() const { return m_item; }
    void setSpecialItemID(int id);
    int getSpecialItemID() const { return m_specialItemId; }
    ItemCommon* getSpecialItemComm() const { return m_specialItem; }
    void setEscrotTable(int id) { m_tableId = id; }
    int getEscrotTable() const { return m_tableId; }
    void setEscrotMoney(int money) { m_money = money; }
    int getEscrotMoney() const { return m_money; }
    void setExp(int exp) { m_exp = exp; }
    int getExp() const { return m_exp; }
    void setisPlunder(int plundered) { m_plundered = plundered; }
    int isPlunder() const { return m_plundered; }
    /// The escort data as received; the model keeps none of it beyond the values set from it.
    GCSendEscortDataPacket* getServerGCSendEscortDataPacket(GCSendEscortDataPacket* packet) const { return packet; }
    void setRecvGCSendEscortDataPacket(int received) { m_received = received; }
    int isRecvGCSendEscortDataPacket() const { return m_received; }
    void setCountDown(int running) { m_countDown = running; }
    int isCountDown() const { return m_countDown; }
    void setConvoyUIViewStatus(int status) { m_convoyStatus = status; }
    int getConvoyUIViewStatus() const { return m_convoyStatus; }
    void setRemainingTime(int time) { m_remaining = time; }
    int getRemainingTime() const { return m_remaining; }

    /// Forgets an item about to be destroyed.
    void forget(const Item* item);

private:
    int m_mark = 0;
    int m_level = 0;
    uint32_t m_startTime = 0;
    uint32_t m_currentTime = 0;
    int m_escortCount = 0;
    int m_plunderCount = 0;
    int m_plunderWins = 0;
    int m_itemId = 0;
    int m_itemCount = 0;
    Item* m_item = nullptr;
    int m_specialItemId = 0;
    ItemCommon* m_specialItem = nullptr;
    int m_tableId = 0;
    int m_money = 0;
    int m_exp = 0;
    int m_plundered = 0;
    int m_received = 0;
    int m_countDown = 0;
    int m_convoyStatus = CONVOY_NOTHING_RECEIVED;
    int m_remaining = 100;
};

} // namespace zelt
