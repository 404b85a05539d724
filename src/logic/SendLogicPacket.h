#pragma once

#include "model/Item.h"
#include "model/ObjectHero.h"
#include "model/ShopData.h"
#include "protocol/Guid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelt {

class HuoDong;
class ItemEquip;
class Packet;

// Numbers the screens choose and the server defines; the client passes them through.
using EM_SACRIFICE_OPER_TYPE = int;
using EM_RECRUIT_HERO_TYPE = int;
using EM_RECRUIT_HERO_NEW_TYPE = int;
using EM_TRAIN_HERO_VALUE = int;
using EM_INHERITANCE_HERO_VALUE = int;
using EM_ITEM_BOX_OPEN_TYPE = int;
using ENUM_CHAT_TYPE_SENT = int;
using EM_TYPE_MAIL_CONTENT = int;

/// What a grow-rate raise consumes.
enum EN_UPGROW_RATE_HERO_MATERIAL_TYPE : int {
    UPGROW_RATE_MATERIAL_HEROES = 0,
    UPGROW_RATE_MATERIAL_ITEMS = 1,
};

/// Shows a language text as a tip, even an empty one, never reading it as a format.
void showTipsMessage(int textId);

/// Every request the client makes: each builds its packet from its arguments and the model, and sends it. None
/// waits for the answer, which a handler applies when it comes.
class SendLogicPacket {
public:
    SendLogicPacket() = delete;

    /// The result of handing `packet` to the connection: 1 when written, 0 otherwise.
    static int send(Packet& packet);

    // Login and account.
    static void askHumanDetail();
    static void askHeros(EM_HERO_CONTAINER_TYPE type);
    static void askPacket(EM_ITEM_CONTAINER_TYPE type);
    static bool CreateRole(int giftHeroId);
    static void HeartBeat();
    static void BuyActionPoint();
    static void BuyBearPoint(int id);
    static void GetGiftPackCard(int type, const std::string& code);
    static int RockHer(int times);
    static void SarificeOper(EM_SACRIFICE_OPER_TYPE op, int id);

    // Heroes.
    static void ImproveHero(const ObjectHero* hero);
    static void RecruitHero(EM_RECRUIT_HERO_TYPE type, const ObjectHero* hero);
    static void ASKHeroCard(EM_RECRUIT_HERO_NEW_TYPE type);
    static void DistribHeroBearpoint(const std::vector<ObjectHero*>& heroes, const std::vector<int>& points);
    static void SetMatrixHeros(const std::vector<const ObjectHero*>& heroes);
    static void SetGoddessMatrix();
    static void SkillUpgrade(const ObjectHero* hero, int skillId, const std::vector<Item*>& items,
                             const std::vector<int>& counts);
    static void ASKHeroTrain(int pos, X_GUID guid, EM_TRAIN_HERO_VALUE type);
    static void ASKHeroEvolve(ObjectHero*& hero);
    static void ASKHeroInherit(ObjectHero* source, ObjectHero* target, EM_INHERITANCE_HERO_VALUE type);
    static void ASKHeroResolve(std::vector<const ObjectHero*> heroes);
    static void ASKHeroJinJie(int pos, X_GUID guid, int materialType, std::vector<const ObjectHero*> heroes,
                              std::vector<const Item*> items);
    static void ASKBuyBoxNum();

    // Items and equipment.
    static void UseItem(const Item* item, const ObjectHero* hero);
    static void UseItem(const std::vector<const Item*>& items, const std::vector<int>& counts, const ObjectHero* hero);
    static void MoveItem(const Item* source, const Item* target);
    static void DropItem(const Item* item);
    static void PickDropBox();
    static void SaleEquip(const std::vector<const Item*>& items);
    static void BuyItem(EM_SHOP_IDTYPE shop, const Item* item, int count);
    static void ASKItemBox(EM_ITEM_BOX_OPEN_TYPE type, int tenTimes);
    static void ASKEquipStreng(X_GUID equipment, unsigned short count);
    static void ASKEquipCompound(unsigned short pos, X_GUID guid, std::vector<const ItemEquip*> materials);
    static void EquipMaker(const Item* product);
    static int EquipMakerFrom(const Item* material);
    static void ASKEquipMaterial(int id);

    // Campaign and battle.
    static void askSceneList(int groupId, bool changeGroup);
    static void Battle(unsigned long long target, bool flag, int copySceneId);
    static void ASKWipeout(unsigned long long target, int copySceneId);
    static void ASKBuyTimes(int copySceneId);

    // Arena.
    static void EnterArena();
    static void ChallengeArena(unsigned long long opponent);
    static void AskArenaDetail(unsigned long long player);
    static void ASKBuyladdlerTimes();

    // Chat and mail.
    static int Chat(ENUM_CHAT_TYPE_SENT type, std::string text, unsigned long long target);
    static void OpenMailBox();
    static int ReadMailByIndex(int index);
    static void DeleteMailByIndex(int index);
    static void WriteMail(unsigned long long receiver, const std::string& title, const std::string& content);
    /// Non-zero when the request was queued.
    static int OpenMailAll(EM_TYPE_MAIL_CONTENT type);
    static void DelMailAll(EM_TYPE_MAIL_CONTENT type);

    // Tasks, achievements, guidance, announcements.
    static void AskQuest();
    static void SubmitQuest(int missionId);
    static void AskAchievement();
    static void RequestAchievement(int achieveId, int dataType);
    static void ClickGuideTip(int groupId);
    static void ASKAnnouncement();

    // Timed activities, recharge and VIP.
    static void AskHuoDong();
    static void EnjoyHuoDong(const HuoDong* activity);
    static void ASKQiyuNum(int copySceneId);
    static void Charge(int chargeId);
    static void ExChange(int exchangeId);
    static void ASKGifBag(int achieveId, int packageLevel);
    static void ASKVIPData();

    // War tree.
    static void AskRobWood(int operation, int robNumber);
    static void SetWoodMatrixHeros(const X_GUID* heroes);
    static void AskMessageRevengeWood(int mailIndex);

    // Convoy journey.
    static void AskQuJingData();
    static void OpenQuJingUi();
    static void QuJingSetMatrixt(const X_GUID* heroes);
    static void QuJingHuSong();
    static void QuJingRob(unsigned long long target);
    static void QuJingSpeedUp(unsigned long long unused, int type);
    static void QuJingRefreshShiZhe(bool flag);

    // Tower.
    static void StairEnterPacket();
    static void StairStartPacket();
    static int StairMonsterPacket(int group);
    static void StairAddBufferPacket(int index);
    static void StairShowMonsterPacket(int group);

    // Escort.
    static void ASKEnterEscort();
    static void ASKEnterLootDate();
    static void ASKStartEscort();
    static void ASKGetRewards();
    static void SnatchArena(unsigned long long target);
};

} // namespace zelt
