/*
 * Builds a small game world on disk and brings the model up over it, so that campaign screens can
 * be tested against known rows. SetUp writes layouts and tables into the fixture's folder, lets a
 * derived fixture replace them through writeWorld, loads the tables and then creates the data pool
 * from them. Pictures are registered last, before the home scene is entered. From then on tests
 * change the world through the accessors and progress, which all go through the pool and so work
 * only between SetUp and TearDown.
 */
#pragma once

#include "engine/SpriteFrameCache.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "ui/UiStage.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zelt::testing {

/// Rows of a data table: `columns` columns, the listed ones texts and the rest integers, cells by column.
inline std::string tableText(int columns, std::set<int> texts, const std::vector<std::map<int, std::string>>& rows)
{
    std::string out;
    // The first line holds the column names: three columns give c0, c1 and c2 with tabs between
    // them and none at the end.
    for (int c = 0; c < columns; ++c)
        out += (c ? "\t" : "") + ("c" + std::to_string(c));
    out += "\n";
    // The second line gives each column's type. An index listed in `texts` becomes STRING and any
    // other INT, so a column left out of the set is declared a number even if its cells hold
    // words.
    for (int c = 0; c < columns; ++c)
        out += std::string(c ? "\t" : "") + (texts.count(c) ? "STRING" : "INT");
    out += "\n";
    for (const auto& row : rows) {
        // Walks the columns rather than the row's own cells, so each line has exactly `columns`
        // fields and a key at or above `columns` is not written. The column count must therefore
        // exceed the highest key used.
        for (int c = 0; c < columns; ++c) {
            const auto cell = row.find(c);
            // A missing cell becomes -1 in a text column and 0 in a number column. The DropBox row
            // below sets only columns 0 and 4 of five, with 1 and 4 as texts, and comes out as
            // 30001, -1, 0, 0 and its item list.
            out += (c ? "\t" : "") + (cell != row.end() ? cell->second : texts.count(c) ? "-1" : "0");
        }
        out += "\n";
    }
    return out;
}

/// The campaign screens over a small world: two chapters of stages, a few items of every kind, the texts the
/// screens show and a player, with the screens' own layouts and a picture for every name they ask for.
class CampaignStage : public UiStage {
protected:
    using UiStage::UiStage;

    /// Stage ids: chapter 1 holds 101..108, chapter 2 holds 201..202.
    static constexpr int EQUIP = 10000001, GEM = 11000001, POTION = 12000001, MAP = 13000001;

    void SetUp() override
    {
        UiStage::SetUp();
        // Copies go into the folder instead of being read from the source, so writeWorld can still
        // put another layout in their place.
        for (const char* layout : {"FightResult.layout", "LevelList.layout"})
            folder.write(layout, read(std::string(ZELT_CONTENT_SOURCE) + "/layouts/" + layout));
        writeTables();
        // The game's own exclusion rules, since the screens' groups are part of their behaviour.
        folder.write("UIMutexTable.tab", read(std::string(ZELT_CONTENT_SOURCE) + "/tables/UIMutexTable.tab"));
        // Runs after the default files are written, so a fixture that writes the same name wins,
        // and before the load, so its rows are the ones read.
        writeWorld();
        tables->Release();
        tables->Initial();
        pool = std::make_unique<DataPool>();
        pool->Initial();
        // player() dereferences getSelf(), so the self object has to exist before a test touches
        // the player.
        objects().CreateObject(OBJECT_TYPE_SELF, 1);
        addPictures();
        scenes->EnterScene(SceneManger::SCENE_HOME);
    }

    // Takes things down in the opposite order to SetUp: the pool first, since it refers to table
    // rows, then the held textures, and the base stage last.
    void TearDown() override
    {
        pool->Release();
        pool.reset();
        m_kept.clear();
        UiStage::TearDown();
    }

    /// What a fixture adds to the small world or writes in place of its files. The tables are loaded once, after
    /// this, and the data pool is built from them: it keeps rows that a later reload would free.
    virtual void writeWorld() {}

    // Reads the whole file through its stream buffer. A path that cannot be opened gives an empty
    // string, not an error, so a wrong name shows up later as an empty layout or table.
    static std::string read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Ids tie the tables together and must change together: a stage's column 13 names monster
    // 20001, whose column 10 names drop box 30001, whose column 4 lists the sword, the potion and
    // 99. No item table has a row 99, which gives tests an unknown item.
    void writeTables()
    {
        std::vector<std::map<int, std::string>> stages;
        for (int id = 101; id <= 108; ++id)
            stages.push_back({{0, std::to_string(id)},
                              // One name as long as the content's longest, which its row must fit.
                              {1, id == 102 ? "Spider Hollow Deeps" : "Stage " + std::to_string(id)},
                              {2, "About it"},
                              {7, "6"},
                              {8, "10"},
                              {9, "3"},
                              {13, "20001"},
                              {14, "icon.png"},
                              {17, "10"},
                              {20, "row.png"}});
        // The second chapter's rows are sparser: without column 9 they read 0 there, where the
        // first chapter has 3, and their column 14 reads -1 instead of a picture name.
        for (int id = 201; id <= 202; ++id)
            stages.push_back(
                {{0, std::to_string(id)}, {1, "Later"}, {7, "6"}, {8, "10"}, {13, "20001"}, {20, "row.png"}});
        folder.write("CopyScene.tab", tableText(21, {1, 2, 14, 16, 19, 20}, stages));
        // Column 4 joins a chapter's stage ids with bars and has to match the ids written above.
        // Chapters 1000, 3 and 4 leave it out and so hold -1, and 1000 stands before 3, so row
        // order is not id order.
        folder.write(
            "CopySceneGroup.tab",
            tableText(5, {1, 2, 4},
                      {{{0, "1"}, {1, "First"}, {2, "The first chapter"}, {4, "101|102|103|104|105|106|107|108"}},
                       {{0, "2"}, {1, "Second"}, {4, "201|202"}},
                       {{0, "1000"}, {1, "Trials"}},
                       {{0, "3"}, {1, "Third"}},
                       {{0, "4"}, {1, "Fourth"}}}));
        folder.write("Monster.tab", tableText(11, {1, 2}, {{{0, "20001"}, {10, "30001"}}}));
        folder.write("DropBox.tab", tableText(5, {1, 4}, {{{0, "30001"}, {4, "10000001|12000001|99"}}}));
        // Column 40 holds the sword's grade, 4, which addFrame pairs with the purple frame.
        folder.write("Equip.tab", tableText(41, {1, 2, 3, 4},
                                            {{{0, std::to_string(EQUIP)}, {1, "Sword"}, {4, "sword.png"}, {40, "4"}}}));
        // The gem has no number for its grade; its row carries the word Green in column 2, as the
        // map's row below carries Blue.
        folder.write("Gem.tab", tableText(7, {1, 2, 3, 5, 6},
                                          {{{0, std::to_string(GEM)}, {1, "Emerald"}, {2, "Green"}, {3, "gem.png"}}}));
        folder.write("QuestItem.tab", tableText(12, {1, 2, 3, 4, 5},
                                                {{{0, std::to_string(MAP)}, {1, "Map"}, {2, "Blue"}, {3, "map.png"}}}));
        folder.write("CommonItem.tab",
                     tableText(23, {1, 2, 3, 4, 5},
                               {{{0, std::to_string(POTION)}, {1, "Potion"}, {3, "potion.png"}, {21, "5"}}}));
        std::vector<std::map<int, std::string>> texts;
        for (const auto& [id, text] : std::map<int, std::string>{{531, "Experience %d, gold %d"},
                                                                 {550, "Recharge?"},
                                                                 {570, "Refresh for %d gold? (%d)"},
                                                                 {571, "Not enough action points"},
                                                                 {921, "Free sweeps"},
                                                                 {922, "Five stars to sweep"},
                                                                 {923, "VIP to sweep"},
                                                                 {924, "Sweep results"},
                                                                 {925, "Needs five stars"},
                                                                 {926, "Needs VIP"},
                                                                 {927, "Costs %d"}})
            texts.push_back({{0, std::to_string(id)}, {1, text}, {2, "1"}});
        folder.write("Lang.tab", tableText(3, {1}, texts));
    }

    void addPictures()
    {
        for (const char* name : {"QV_EFF_XINGXING.png",
                                 "QV_ITEMBOX_EFF_YELLOW.png",
                                 "QV_FightWin.png",
                                 "QV_fightFail.png",
                                 "QV_failStar_null.png",
                                 "QV_StarNullOne.png",
                                 "QV_starOne.png",
                                 "QV_FightResult_bg.png",
                                 "QV_fightWinAward.png",
                                 "QV_fightFailAward.png",
                                 "QV_fightRobAward.png",
                                 "QV_fightLoseHint.png",
                                 "QV_Exp_Icon.png",
                                 "QV_Gold.png",
                                 "QV_txt_close.png",
                                 "QV_txt_replay.png",
                                 "QV_ComTwoBtn_Nor.png",
                                 "QV_ComTwoBtn_Sel.png",
                                 "QV_ComTwoBtn_Gray.png",
                                 "QV_ComTab_n.png",
                                 "QV_ComTab_s.png",
                                 "QV_allStarClear.png",
                                 "QV_CommonBg.png",
                                 "QV_wupinkuang.png",
                                 "QV_ComName_BG.png",
                                 "QV_star.png",
                                 "QV_star_null.png",
                                 "QV_bat_cha_text.png",
                                 "QV_FightCountBg.png",
                                 "QV_com_physical_power.png",
                                 "QV_max_challenge_times.png",
                                 "QV_com_suggest_level.png",
                                 "QV_txt_saodang.png",
                                 "QV_com_odds_gain.png",
                                 "QV_vip_raw_money_icon.png",
                                 "QV_levellist_bg.png",
                                 "QV_levellist_panel.png",
                                 "icon.png",
                                 "row.png",
                                 "sword.png",
                                 "gem.png",
                                 "potion.png",
                                 "map.png"})
            keep(name, {40, 40});
        // Grades run from 1 to 6, one for each entry of FRAMES.
        for (int grade = 1; grade <= 6; ++grade)
            addFrame(grade);
    }

    /// A picture that scene changes, which purge what only the cache holds, leave in place.
    void keep(const std::string& name, Size size)
    {
        addPicture(name, size);
        // Holding a second reference is what keeps the texture through a purge. It is taken right
        // after addPicture, while the cache still has the texture to hand out.
        m_kept.push_back(TextureCache::shared().cached(name));
    }

    /// The grade frames are sheet frames, as published.
    static void addFrame(int grade, Size size = {40, 40})
    {
        static const char* const FRAMES[] = {"QV_equip_white_bg.png",  "QV_equip_green_bg.png",  "QV_equip_blue_bg.png",
                                             "QV_equip_purple_bg.png", "QV_equip_orange_bg.png", "QV_equip_red_bg.png"};
        // Grades count from 1 and the array from 0, so grade 4 picks entry 3, the purple frame. A
        // grade outside 1 to 6 would index past the array.
        const std::string name = FRAMES[grade - 1];
        addPicture(name, size);
        // The frame covers the whole picture and is registered under the picture's own name, so
        // tests can compare a sprite's frame name with the file name.
        SpriteFrameCache::shared().add(name, SpriteFrame::whole(TextureCache::shared().cached(name)));
    }

    ObjectManager& objects() { return *pool->getObjectManager(); }
    PlayerData& player() { return *objects().getSelf()->playerData(); }
    CopySceneManager& map() { return *pool->getCopySceneManager(); }
    // The id must be one that the tables hold, as the result of the lookup is dereferenced.
    CopyScene& stage(int id) { return *map().findCopySceneByID(id); }

    /// The server's word on the player's progress: chapters up to `maxChapter` open, and the states of stages.
    void progress(int maxChapter, const std::map<int, std::pair<int, int>>& statusAndStars)
    {
        map().setPlayerEnableMaxGroup(maxChapter);
        for (const auto& [id, state] : statusAndStars) {
            // The lookup fills in the chapter that owns the stage, which SetCopyScene needs beside
            // the id. An entry of 101 with {2, 3} passes status 2 and 3 stars.
            CopySceneGroup* chapter = nullptr;
            map().findCopySceneByID(id, chapter);
            map().SetCopyScene(chapter, id, state.first, state.second, 0);
        }
    }

    // Exists from SetUp to TearDown; references taken through the accessors must not outlive it.
    std::unique_ptr<DataPool> pool;

private:
    // Emptied in TearDown before the base stage is taken down.
    std::vector<TexturePtr> m_kept;
};

} // namespace zelt::testing
