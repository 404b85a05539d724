// The equipment and bag screens in the release build, headless at 640x960, over a role with a full bag (256 pieces
// of equipment and 256 stacks of common items) and 128 heroes: each opened a second time (floor 22 ms, one frame
// at 45 frames a second).
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "model/DataPool.h"
#include "model/ItemEquip.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/SelfBagData.h"
#include "network/NetworkSystem.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "screens/AllScreens.h"
#include "services/EventSystem.h"
#include "services/SettingData.h"
#include "ui/SceneManger.h"
#include "ui/UISystem.h"

#include "BenchGame.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelt {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double FLOOR_MS = 22;
constexpr uint64_t SELF = 0x100000001;
constexpr uint64_t FIRST_HERO = 0x300000001;
constexpr uint64_t FIRST_ITEM = 0x200000001;
constexpr uint64_t FIRST_COMMON = 0x400000001;
constexpr int BAG = 256;
constexpr int HEROES = 128;
/// Pieces of every slot and grade, and usable and other items, in turn.
constexpr int32_t PIECES[] = {10010001, 10010002, 10010005, 10010003, 10010006, 10010004,
                              10020001, 10030001, 10040001, 10050001, 10060001, 10060004};
constexpr int32_t COMMONS[] = {12051030, 12051040, 12051050, 12051166, 12021001, 12050003, 12051018};

void printRow(const std::string& what, double figure)
{
    std::printf("%-46s %10.2f %10.2f ms\n", what.c_str(), figure, FLOOR_MS);
}

/// The game with a role of twelve heroes and 999 units of grand tonics, on the home scene.
class EquipmentGame : public SharedBenchGame<EquipmentGame> {
public:
    /// The first hero, the first piece and its slot, as the openers of the screens store them.
    void select()
    {
        DataPool* pool = DataPool::GetSingleton();
        pool->SetSelectHero(
            static_cast<ObjectHero*>(pool->getObjectManager()->FindInstance(OBJECT_TYPE_HERO, FIRST_HERO)));
        auto* piece = dynamic_cast<ItemEquip*>(pool->getObjectManager()->FindItem(FIRST_ITEM));
        pool->SetSelectItem(piece);
        pool->setItemEquip(piece);
        pool->setComfromWhere(mEquipInfo{2});
        pool->setSelectAdornPart(1);
        pool->setEquipShowUI(mEquipShowUIType{0});
    }

private:
    friend class SharedBenchGame<EquipmentGame>;

    EquipmentGame()
    {
        start("equipment");
        logIn();
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_HOME);
        frame();
    }

    void logIn()
    {
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, SELF);
        PacketHandlers& handlers = NetworkSystem::GetSingleton()->GetPacketHandlers();
        GCNewItemListPacket equipment;
        equipment.m_containerType = EM_ITEM_CONTAINER_EQUIP;
        equipment.m_containerSize = BAG;
        GCNewItemListPacket common;
        common.m_containerType = EM_ITEM_CONTAINER_COMMON;
        common.m_containerSize = BAG;
        for (int k = 0; k < BAG; ++k) {
            PlacedItem piece;
            piece.m_pos = int16_t(k);
            piece.m_item.m_guid = X_GUID(FIRST_ITEM + uint64_t(k));
            piece.m_item.m_tableId = PIECES[size_t(k) % std::size(PIECES)];
            piece.m_item.m_equip.m_strengthenLevel = k % 20;
            equipment.m_items.add(piece);
            PlacedItem stack;
            stack.m_pos = int16_t(k);
            stack.m_item.m_guid = X_GUID(FIRST_COMMON + uint64_t(k));
            stack.m_item.m_tableId = COMMONS[size_t(k) % std::size(COMMONS)];
            stack.m_item.m_count = uint8_t(1 + k % 99);
            common.m_items.add(stack);
        }
        GCNewHeroListPacket roster;
        roster.m_owner = X_GUID(SELF);
        roster.m_containerType = EM_HERO_CONTAINER_ROSTER;
        roster.m_containerSize = HEROES;
        const int32_t heroes[] = {5, 44, 3, 16, 21, 27, 8, 33, 11, 12, 38, 47};
        for (int k = 0; k < HEROES; ++k) {
            PlacedHero placed;
            placed.m_pos = int16_t(k);
            placed.m_hero.m_guid = X_GUID(FIRST_HERO + uint64_t(k));
            placed.m_hero.m_tableId = heroes[size_t(k) % std::size(heroes)];
            placed.m_hero.m_level = 10;
            roster.m_heroes.add(placed);
        }
        GCRetHumanDetailAttrPacket detail;
        detail.m_mask.setBit(1);
        detail.m_level = 30;
        for (Packet* packet : std::initializer_list<Packet*>{&equipment, &common, &roster, &detail})
            packet->Execute(handlers);
    }
};

/// Each screen opened a second time over the screen it comes from: its show event and the frame that draws it; the
/// slowest of the iterations is printed.
void BM_OpenEquipmentScreensAgain(benchmark::State& state)
{
    EquipmentGame& game = EquipmentGame::shared();
    const Opening openings[] = {
        {"EquipmenToStrengthenUI (256 pieces)", {GMAE_EVENT_EQUIP_STRENGTHEN_SHOW}},
        {"EquipmenToInfoUI", {GMAE_EVENT_EQUIP_STRENGTHEN_SHOW, GAME_EVENT_EQUIP_INFO_SHOW}},
        {"EquipStrengUi", {GAME_EVENT_EQUIP_INFO_SHOW, GAME_EVENT_EQUIP_STRENG_SHOW}},
        {"EquipUpgradeUI", {GMAE_EVENT_EQUIP_STRENGTHEN_SHOW, GAME_EVENT_EQUIP_HECHENG_SHOW}},
        {"EquipmentAdronUI (128 heroes)", {GAME_EVENT_EQUIP_ADRON_SHOW}},
        {"BagOwnUI (256 stacks)", {GAME_EVENT_BAGOWN_SHOW}},
    };
    const std::vector<double> worst = worstOpeningsAgain(
        game, openings, [&] { game.select(); }, state);
    for (size_t k = 0; k < std::size(openings); ++k)
        printRow(std::string("opening ") + openings[k].name + " again", worst[k]);
    state.SetLabel("floor 22 ms");
}
BENCHMARK(BM_OpenEquipmentScreensAgain)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zelt
