#pragma once

#include "base/Singleton.h"
#include "model/HandOver.h"

#include <memory>
#include <string>
#include <vector>

namespace zelt {

class AchievementData;
class BattleData;
class BloodData;
class ChatData;
class CopySceneManager;
class EscortDataClient;
class GetGoods;
class GuideData;
class HeartBeatData;
class HeroAltarData;
class HuoDongData;
class Item;
class ItemCommon;
class ItemEquip;
class LoginData;
class MailData;
class Notice;
class NoticeData;
class Object;
class ObjectHero;
class ObjectManager;
class ObjectPlayer;
class ObjectSkill;
class QuestData;
class QuJingData;
class SelfBagData;
class ShopData;
class SnatchData;
class SportsData;
class WalkMapData;
class WoodsData;

/// One entry of the reward tip list: an item table id and its count.
struct tipItem {
    int tableId = -1;
    int count = 0;
};

/// The client's one store of game state: it owns the object manager and every model, ticks the timed ones, and
/// carries the hand-over values by which one screen tells the next what to show. Engine thread only.
///
/// A model joins in four places: its member and getter here, its creation in `Initial`, its tick in `Tick` when it
/// has one, and its release in `Release`, each in the order the others follow. A model that points at items or
/// heroes clears those pointers in `Forget`, which the object manager calls before it destroys one.
class DataPool : public Singleton<DataPool> {
public:
    DataPool();
    ~DataPool() override;

    static DataPool* GetSingleton() { return Singleton::GetSingleton(); }

    /// Creates every model and the display-only heroes and items; on a new or released pool only.
    void Initial();
    void Tick(unsigned int ms);
    /// Releases and deletes every model; the selections of objects go with them.
    void Release();
    bool isReady() const { return m_isReady; }

    /// Null outside `Initial` .. `Release`.
    ObjectManager* getObjectManager() const { return m_objectManager.get(); }
    LoginData* getLoginData() const { return m_loginData.get(); }
    BattleData* GetBattleData() const { return m_battleData.get(); }
    SelfBagData* getBagData() const { return m_bagData.get(); }
    ShopData* getShopData() const { return m_shopData.get(); }
    ChatData* GetChatData() const { return m_chatData.get(); }
    MailData* getMailData() const { return m_mailData.get(); }
    SportsData* getSportsData() const { return m_sportsData.get(); }
    SnatchData* getLootData() const { return m_lootData.get(); }
    EscortDataClient* getEscortData() const { return m_escortData.get(); }
    HeroAltarData* getHeroAltarData() const { return m_heroAltarData.get(); }
    HuoDongData* getHuoDongData() const { return m_huoDongData.get(); }
    AchievementData* getAchievementData() const { return m_achievementData.get(); }
    GuideData* getGuideData() const { return m_guideData.get(); }
    QuestData* getQuestData() const { return m_questData.get(); }
    WoodsData* GetWoodData() const { return m_woodsData.get(); }
    QuJingData* GetQuJingData() const { return m_quJingData.get(); }
    BloodData* GetBloodData() const { return m_bloodData.get(); }
    CopySceneManager* getCopySceneManager() const { return m_copySceneManager.get(); }
    NoticeData* GetNoticeData() const { return m_noticeData.get(); }

    /// The last reward summary, which reward pop-ups show; null when none is held.
    GetGoods* getGetGoods() const { return m_getGoods.get(); }
    /// Keeps `goods` in place of the summary held, which is emptied first.
    void setGetGoods(std::unique_ptr<GetGoods> goods);
    void setTipItems(const std::vector<tipItem>& items) { m_tipItems = items; }
    const std::vector<tipItem>& getTipItems() const { return m_tipItems; }
    /// Every announcement received since the pool started; the marquee's queue shares them.
    void addNotice(std::shared_ptr<Notice> notice) { m_noticeList.push_back(std::move(notice)); }
    const std::vector<std::shared_ptr<Notice>>& getNoticeList() const { return m_noticeList; }

    /// Clears every hand-over value and model pointer at `object`, which is about to be destroyed.
    void Forget(const Object* object);

    void SetSelectHero(const ObjectHero* hero) { m_selectHero = hero; }
    const ObjectHero* GetSelectHero() const { return m_selectHero; }
    void SetSelectItem(const Item* item) { m_selectItem = item; }
    const Item* GetSelectItem() const { return m_selectItem; }
    void SetSelectSkill(const ObjectSkill* skill) { m_selectSkill = skill; }
    const ObjectSkill* GetSelectSkill() const { return m_selectSkill; }
    void setSelectPlayer(const ObjectPlayer* player) { m_selectPlayer = player; }
    const ObjectPlayer* GetSelectPlayer() const { return m_selectPlayer; }
    /// Empties the list first when `clear`, then appends a hero that is not null.
    void SetSelectHeroList(const ObjectHero* hero, bool clear);
    const std::vector<const ObjectHero*>* GetSelectHeroList() const { return &m_selectHeroList; }
    void setItemEquip(ItemEquip* item) { m_itemEquip = item; }
    ItemEquip* getItemEquip() const { return m_itemEquip; }
    void setItemCommon(ItemCommon* item) { m_itemCommon = item; }
    ItemCommon* getItemCommon() const { return m_itemCommon; }
    void setSelectAdornEuip(const ItemEquip* item) { m_selectAdornEquip = item; }
    const ItemEquip* getSelectAdornEuip() const { return m_selectAdornEquip; }
    void setSelectAdornPart(uint32_t part) { m_selectAdornPart = part; }
    uint32_t getSelectAdornPart() const { return m_selectAdornPart; }
    void setInheritHero(const ObjectHero* hero) { m_inheritHero = hero; }
    const ObjectHero* getInheritHero() const { return m_inheritHero; }
    void setInherit(INHERIT side) { m_inherit = side; }
    INHERIT getInherit() const { return m_inherit; }
    void setShopShowUI(mShopShowUIType tab) { m_shopShowUI = tab; }
    mShopShowUIType getShopShowUI() const { return m_shopShowUI; }
    void setMainNavgShowUI(mMainNavgType entry) { m_mainNavgShowUI = entry; }
    mMainNavgType getMainNavgShowUI() const { return m_mainNavgShowUI; }
    void setHeroInfoUIType(mHeroInfoUIType origin) { m_heroInfoUIType = origin; }
    mHeroInfoUIType getHeroInfoUIType() const { return m_heroInfoUIType; }
    void setShowHeroUI(mHeroShowUIType mode) { m_showHeroUI = mode; }
    mHeroShowUIType getShowHeroUI() const { return m_showHeroUI; }
    void setEquipShowUI(mEquipShowUIType mode) { m_equipShowUI = mode; }
    mEquipShowUIType getEquipShowUI() const { return m_equipShowUI; }
    void setTreeShowUI(mTreeShowUIType tab) { m_treeShowUI = tab; }
    mTreeShowUIType getTreeShowUI() const { return m_treeShowUI; }
    void setActivityShowUI(mActivityShowUIType page) { m_activityShowUI = page; }
    mActivityShowUIType getActivityShowUI() const { return m_activityShowUI; }
    void setMailShowUI(mMailShowUIType tab) { m_mailShowUI = tab; }
    mMailShowUIType getMailShowUI() const { return m_mailShowUI; }
    void setItemInfoUIType(mItemInfoUIType mode) { m_itemInfoUIType = mode; }
    mItemInfoUIType getItemInfoUIType() const { return m_itemInfoUIType; }
    void setComfromWhere(mEquipInfo origin) { m_comfromWhere = origin; }
    mEquipInfo getComfromWhere() const { return m_comfromWhere; }
    void setConvoyPlunder(ConvoyPlunderType mode) { m_convoyPlunder = mode; }
    ConvoyPlunderType getConvoyPlunder() const { return m_convoyPlunder; }
    void SetZmindex(int index) { m_zmIndex = index; }
    int GetZmindex() const { return m_zmIndex; }
    void SetZhaomu(bool pending) { m_zhaomu = pending; }
    bool GetZhaomu() const { return m_zhaomu; }
    void SetJinjie(bool pending) { m_jinjie = pending; }
    bool GetJinjie() const { return m_jinjie; }
    void SetEvolev(bool pending) { m_evolve = pending; }
    bool GetEvolve() const { return m_evolve; }
    void SetTrainbool(bool pending) { m_train = pending; }
    bool GetTrainbool() const { return m_train; }
    void SetisRuning(bool running) { m_isRunning = running; }
    bool GetisRuning() const { return m_isRunning; }
    void setRoleCreate(bool underway) { m_roleCreate = underway; }
    bool IsRoleCreateing() const { return m_roleCreate; }
    void SetHeroid(int id) { m_heroId = id; }
    int GetHeroid() const { return m_heroId; }
    void SetActiveIndex(int index) { m_activeIndex = index; }
    int GetActiveIndex() const { return m_activeIndex; }
    void SetCurPointNum(int point) { m_curPointNum = point; }
    int GetCurPointNum() const { return m_curPointNum; }
    void SetQiyuNum(int count) { m_qiyuNum = count; }
    int GetQiyuNum() const { return m_qiyuNum; }
    void setAllNowPage(int page) { m_allNowPage = page; }
    int getAllNowPage() const { return m_allNowPage; }
    void setShowAchieveIcon(bool shown) { m_showAchieveIcon = shown; }
    bool getShowAchieveIcon() const { return m_showAchieveIcon; }
    void setClearLockID(std::vector<int> ids) { m_clearLockIds = std::move(ids); }
    const std::vector<int>& getClearLockID() const { return m_clearLockIds; }
    /// Empties the equipment selected on the equipment screens.
    void setSelectEquip() { m_selectEquip.clear(); }
    std::vector<ItemEquip*>* getSelectEquip() { return &m_selectEquip; }

    /// Writes `value` as short display text: thousands, ten thousands and hundred millions get their unit.
    static void getNumber(std::string& out, int value);

    int m_battleFrom = BATTLE_FROM_CAMPAIGN;
    bool m_isHuoDongAsked = false;
    /// 1-based pages of the equipment strengthening and adornment lists.
    int m_equipPageNum = 1;
    int m_adornPageNum = 1;

private:
    void buildDisplayObjects();
    void resetHandOver();
    /// Forgets every selected object, the reward notices and the flags of requests under way.
    void forgetSelections();
    void forgetItem(const Item* item);

    bool m_isReady = false;
    std::unique_ptr<ObjectManager> m_objectManager;
    std::unique_ptr<LoginData> m_loginData;
    std::unique_ptr<BattleData> m_battleData;
    std::unique_ptr<SelfBagData> m_bagData;
    std::unique_ptr<ShopData> m_shopData;
    std::unique_ptr<HeartBeatData> m_heartBeatData;
    std::unique_ptr<ChatData> m_chatData;
    std::unique_ptr<CopySceneManager> m_copySceneManager;
    std::unique_ptr<MailData> m_mailData;
    std::unique_ptr<SnatchData> m_lootData;
    std::unique_ptr<SportsData> m_sportsData;
    std::unique_ptr<EscortDataClient> m_escortData;
    std::unique_ptr<HeroAltarData> m_heroAltarData;
    std::unique_ptr<WalkMapData> m_walkMapData;
    std::unique_ptr<HuoDongData> m_huoDongData;
    std::unique_ptr<AchievementData> m_achievementData;
    std::unique_ptr<GuideData> m_guideData;
    std::unique_ptr<QuestData> m_questData;
    std::unique_ptr<WoodsData> m_woodsData;
    std::unique_ptr<QuJingData> m_quJingData;
    std::unique_ptr<BloodData> m_bloodData;
    std::unique_ptr<NoticeData> m_noticeData;
    std::unique_ptr<GetGoods> m_getGoods;
    std::vector<tipItem> m_tipItems;
    std::vector<std::shared_ptr<Notice>> m_noticeList;

    const ObjectHero* m_selectHero = nullptr;
    const Item* m_selectItem = nullptr;
    const ObjectSkill* m_selectSkill = nullptr;
    const ObjectPlayer* m_selectPlayer = nullptr;
    std::vector<const ObjectHero*> m_selectHeroList;
    ItemEquip* m_itemEquip = nullptr;
    ItemCommon* m_itemCommon = nullptr;
    const ItemEquip* m_selectAdornEquip = nullptr;
    uint32_t m_selectAdornPart = 0;
    const ObjectHero* m_inheritHero = nullptr;
    INHERIT m_inherit{0};
    mShopShowUIType m_shopShowUI{0};
    mMainNavgType m_mainNavgShowUI{0};
    mHeroInfoUIType m_heroInfoUIType{0};
    mHeroShowUIType m_showHeroUI{0};
    mEquipShowUIType m_equipShowUI{0};
    mTreeShowUIType m_treeShowUI{0};
    mActivityShowUIType m_activityShowUI{0};
    mMailShowUIType m_mailShowUI = MAIL_SHOW_NONE;
    mItemInfoUIType m_itemInfoUIType{0};
    mEquipInfo m_comfromWhere{0};
    ConvoyPlunderType m_convoyPlunder{0};
    int m_zmIndex = 0;
    bool m_zhaomu = false;
    bool m_jinjie = false;
    bool m_evolve = false;
    bool m_train = false;
    bool m_isRunning = false;
    bool m_roleCreate = false;
    int m_heroId = 0;
    int m_activeIndex = 0;
    int m_curPointNum = 0;
    int m_qiyuNum = 0;
    int m_allNowPage = 0;
    bool m_showAchieveIcon = true;
    std::vector<int> m_clearLockIds;
    std::vector<ItemEquip*> m_selectEquip;
};

} // namespace zelt
