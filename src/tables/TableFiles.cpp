/*
 * Holds the fixed list that pairs each table id with the name of its file, and hands it out as a
 * read-only view. Nothing is opened or parsed here; a caller walks the view from front to back and
 * so meets the tables in loading order. The names carry no directory.
 */
#include "tables/TableFiles.h"

namespace zelt {
namespace {

// The order of the entries is the loading order, so moving a line changes when its table is read.
// Find an entry by its id and not by its position: HeroDower fills two places, with NewSysTem
// between them, so the number of entries is greater than the number of distinct tables. Names must
// match the files letter for letter where the file system tells case apart; config.tab and
// goodLuckTeam.tab start in lower case although their ids do not.
constexpr TableFile files[] = {
    {TableId::Charge, "Charge.tab"},
    {TableId::HeroAttr, "HeroAttr.tab"},
    {TableId::AttributeData, "AttributeData.tab"},
    {TableId::CommonItem, "CommonItem.tab"},
    {TableId::Equip, "Equip.tab"},
    {TableId::Gem, "Gem.tab"},
    {TableId::EquipStrengthen, "EquipStrengthen.tab"},
    {TableId::HeroRecruit, "HeroRecruit.tab"},
    {TableId::Impact, "Impact.tab"},
    {TableId::ItemRuler, "ItemRuler.tab"},
    {TableId::Monster, "Monster.tab"},
    {TableId::QuestItem, "QuestItem.tab"},
    {TableId::Skill, "Skill.tab"},
    {TableId::HeroExp, "HeroExp.tab"},
    {TableId::HumanLevel, "HumanLevel.tab"},
    {TableId::UIMutexTable, "UIMutexTable.tab"},
    {TableId::HeroQuality, "HeroQuality.tab"},
    {TableId::Shopnew, "Shopnew.tab"},
    {TableId::Shopprestige, "Shopprestige.tab"},
    {TableId::FightMonster, "FightMonster.tab"},
    {TableId::DropBox, "DropBox.tab"},
    {TableId::EquipManufacture, "EquipManufacture.tab"},
    {TableId::CopyScene, "CopyScene.tab"},
    {TableId::CopySceneGroup, "CopySceneGroup.tab"},
    {TableId::Sacrifice, "Sacrifice.tab"},
    {TableId::Lang, "Lang.tab"},
    {TableId::SacrificeAward, "SacrificeAward.tab"},
    {TableId::GiftPack, "GiftPack.tab"},
    {TableId::Filter, "Filter.tab"},
    {TableId::Chess, "Chess.tab"},
    {TableId::ChessBonus, "ChessBonus.tab"},
    {TableId::HuoDong, "HuoDong.tab"},
    {TableId::EatCheeseHuoDong, "EatCheeseHuoDong.tab"},
    {TableId::CopySceneHuoDong, "CopySceneHuoDong.tab"},
    {TableId::BuyBearPointHuoDong, "BuyBearPointHuoDong.tab"},
    {TableId::EquipGuide, "EquipGuide.tab"},
    {TableId::EquipRecommend, "EquipRecommend.tab"},
    {TableId::Achieve, "Achieve.tab"},
    {TableId::Guide, "Guide.tab"},
    {TableId::BuyActionPoint, "BuyActionPoint.tab"},
    {TableId::Mission, "Mission.tab"},
    {TableId::SelectServer, "SelectServer.tab"},
    {TableId::HeroColor, "HeroColor.tab"},
    {TableId::Wood, "Wood.tab"},
    {TableId::Exchange, "Exchange.tab"},
    {TableId::Config, "config.tab"},
    {TableId::QuJing, "QuJing.tab"},
    {TableId::StairPlus, "StairPlus.tab"},
    {TableId::StairBonus, "StairBonus.tab"},
    {TableId::AchieveGroup, "AchieveGroup.tab"},
    {TableId::Accelerate, "Accelerate.tab"},
    {TableId::Placard, "Placard.tab"},
    {TableId::HeroColorToCost, "HeroColorToCost.tab"},
    {TableId::GoodLuckTeam, "goodLuckTeam.tab"},
    {TableId::HeroColorItem, "HeroColorItem.tab"},
    {TableId::VIP, "VIP.tab"},
    {TableId::CopyMeeting, "CopyMeeting.tab"},
    {TableId::GetHero, "GetHero.tab"},
    {TableId::Announcement, "Announcement.tab"},
    {TableId::Herojingjie, "Herojingjie.tab"},
    {TableId::HeroDower, "HeroDower.tab"},
    {TableId::NewSysTem, "NewSysTem.tab"},
    {TableId::HeroDower, "HeroDower.tab"},
    {TableId::Equipbuquan, "Equipbuquan.tab"},
};

} // namespace

// The span points at a constant array with static storage, so it stays valid for the whole run and
// callers need neither copy nor free it.
std::span<const TableFile> tableFiles()
{
    return files;
}

} // namespace zelt
