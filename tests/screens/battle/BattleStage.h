#pragma once

#include "engine/KeyValueStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "model/BattleData.h"
#include "model/DataPool.h"
#include "protocol/FightInfo.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUI.h"
#include "screens/battle/BattleFieldUIView.h"
#include "services/SettingData.h"
#include "services/SoundSystem.h"
#include "ui/GameData.h"
#include "ui/UiStage.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zelt::testing {

/// A data table written as text: named columns of a type each, rows of cells by column.
class TableText {
public:
    /// `types`: one letter a column, I integer, F float, S text.
    explicit TableText(std::string_view types) : m_types(types) {}

    TableText& row(int id, std::map<int, std::string> cells)
    {
        std::vector<std::string> line(m_types.size(), "0");
        for (size_t c = 0; c < m_types.size(); ++c)
            if (m_types[c] == 'S')
                line[c] = "-1";
        line[0] = std::to_string(id);
        for (auto& [column, value] : cells)
            line.at(static_cast<size_t>(column)) = std::move(value);
        m_rows.push_back(std::move(line));
        return *this;
    }

    std::string text() const
    {
        std::string names, types;
        for (size_t c = 0; c < m_types.size(); ++c) {
            names += (c ? "\t" : "") + ("c" + std::to_string(c));
            types += (c ? "\t" : "") + std::string(m_types[c] == 'I' ? "INT" : m_types[c] == 'F' ? "FLOAT" : "STRING");
        }
        std::string out = names + "\n" + types + "\n";
        for (const auto& line : m_rows) {
            for (size_t c = 0; c < line.size(); ++c)
                out += (c ? "\t" : "") + line[c];
            out += "\n";
        }
        return out;
    }

private:
    std::string m_types;
    std::vector<std::vector<std::string>> m_rows;
};

/// The column types of the tables the battle reads.
inline std::string skillTypes()
{
    std::string types(64, 'I');
    for (int c : {2, 4, 37, 38, 39, 42, 47, 52, 56})
        types[static_cast<size_t>(c)] = 'S';
    for (int c : {44, 45, 46, 48, 49, 50, 51, 53, 54, 55, 57, 58, 59})
        types[static_cast<size_t>(c)] = 'F';
    return types;
}

inline std::string impactTypes()
{
    std::string types(29, 'I');
    for (int c : {7, 14, 15, 16, 17, 21, 25})
        types[static_cast<size_t>(c)] = 'S';
    for (int c : {18, 19, 20, 22, 23, 24, 26, 27})
        types[static_cast<size_t>(c)] = 'F';
    return types;
}

/// Columns of a skill row by meaning.
namespace skill_column {
inline constexpr int LOGIC = 11, CAST_EFFECT = 42, EFFECT = 37, HURT_EFFECT = 38, CAST_PLACE = 40, EFFECT_TYPE = 43,
                     SHOT_SCALE = 44, SHOT_Y = 46, EFFECT_SCALE = 48, STOP_SHORT = 50, EFFECT_SPEED = 51,
                     HIT_SCALE = 53, SHOT_SPEED = 57, EFFECT_PLAY = 58, HIT_PLAY = 59;
}
namespace impact_column {
inline constexpr int PLAY_MODE = 2, EFFECT = 16, HIT_EFFECT = 17, EFFECT_SCALE = 18, HIT_SCALE = 22, EFFECT_PLAY = 26,
                     HIT_PLAY = 27, TYPE = 28;
}

/// The fight as the server sends it, built fighter by fighter and round by round.
struct RecordBuilder {
    cFightInfo record;

    /// Attackers get ids 1.., defenders 101..; every fighter starts with 100 of 100 hit points and 50 of 100 mana.
    static X_GUID idOf(bool attacker, int index) { return X_GUID(static_cast<uint64_t>(attacker ? 1 : 101) + index); }

    RecordBuilder(int attackers, int defenders)
    {
        for (int i = 0; i < attackers; ++i)
            record.m_attackers.add(cFObjectData{idOf(true, i), 0, 3, 1, 1, 1, i});
        for (int i = 0; i < defenders; ++i)
            record.m_defenders.add(cFObjectData{idOf(false, i), 0, 3, 1, 1, 1, i});
        record.m_maxFightDistance = 100;
        record.m_result = 1;
    }

    /// A round in which everyone stands as given (default: full health), with its attacks.
    cFightRoundInfo& round(std::vector<cAttackInfo> attacks = {})
    {
        cFightRoundInfo round;
        for (const auto* side : {&record.m_attackers, &record.m_defenders}) {
            for (const cFObjectData& fighter : *side) {
                cFObjectInfo state;
                state.m_id = fighter.m_id;
                state.m_hp = state.m_maxHp = 100;
                state.m_mp = 50;
                state.m_maxMp = 100;
                state.m_fightDistance = 20;
                state.m_attackSpeed = 30;
                (side == &record.m_attackers ? round.m_attackers : round.m_defenders).add(state);
            }
        }
        for (auto& attack : attacks)
            round.m_attacks.add(std::move(attack));
        record.m_rounds.add(std::move(round));
        return record.m_rounds[record.m_rounds.size() - 1];
    }

    static cAttackInfo hit(X_GUID from, X_GUID to, int damage)
    {
        cAttackInfo attack;
        attack.m_attacker = from;
        attack.m_hitTarget = to;
        attack.m_hitDamage = damage;
        return attack;
    }

    static cSkillAttack skill(int id, X_GUID target, std::vector<cImpactInfo> impacts)
    {
        cSkillAttack use;
        use.m_skillId = id;
        use.m_target = target;
        for (auto& impact : impacts)
            use.m_impacts.add(std::move(impact));
        return use;
    }

    static cImpactInfo impact(int id, std::vector<X_GUID> targets, int damage, int extraHits = 0)
    {
        cImpactInfo info;
        info.m_impactId = id;
        for (size_t j = 0; j < targets.size(); ++j) {
            info.m_targets.add(targets[j]);
            info.m_hits[j].m_damages.fill(damage);
        }
        info.m_extraHits = extraHits;
        return info;
    }
};

/// The fighters of a side the field shows standing: on the field, not hidden and with no corpse.
inline int shownStanding(const std::vector<Fighter>& side)
{
    return static_cast<int>(std::count_if(side.begin(), side.end(), [](const Fighter& f) {
        const Node* node = f.fighterNode();
        return node && node->isVisible() && !f.hasCorpse();
    }));
}

/// Whether the field at the end of a battle shows its result: a win leaves no defender standing, and a loss leaves
/// attackers standing only beside standing defenders (a battle still undecided at its last round).
inline ::testing::AssertionResult showsResult(const BattleFieldUIView& view, const cFightInfo& record)
{
    const int attackers = shownStanding(view.attackers());
    const int defenders = shownStanding(view.defenders());
    if (record.m_result == 1 && defenders > 0)
        return ::testing::AssertionFailure() << "a win whose last frame shows " << defenders << " defenders standing";
    if (record.m_result != 1 && attackers > 0 && defenders == 0)
        return ::testing::AssertionFailure() << "a loss whose last frame shows only attackers standing";
    return ::testing::AssertionSuccess();
}

/// A headless battle scene with the data pool, sound, tables written by each test and pictures of every name
/// the battle asks for.
class BattleStage : public UiStage {
protected:
    ScreenList screens() override { return {battleFieldScreen()}; }

    void SetUp() override
    {
        settingsStore = std::make_unique<KeyValueStore>(folder.path() / "settings.txt");
        SettingData::attach(settingsStore.get(), nullptr);
        SettingData::Init("", {});
        UiStage::SetUp();
        tables->Release();
        sound = std::make_unique<SoundSystem>(Audio::Output::Silent);
        sound->Initial();
        pool = std::make_unique<DataPool>();
        pool->Initial();
        GameData::shared().playerLevel = [this] { return playerLevel; };
        scenes->EnterScene(SceneManger::SCENE_BATTLE);
        // Frames follow the clock alone: each step says how long its frame is.
        director->setFrameInterval(0);
        director->frame();
        BattleFieldUIView::skipWait() = 0;
        BattleFieldUIView::killCount() = 0;
    }

    void TearDown() override
    {
        GameData::reset();
        pool->Release();
        pool.reset();
        sound->Release();
        sound.reset();
        UiStage::TearDown();
        SettingData::attach(nullptr, nullptr);
    }

    /// Writes a table and (re)loads every table.
    void writeTable(const std::string& file, const std::string& text)
    {
        folder.write(file, text);
        tables->Release();
        tables->Initial();
    }

    /// Sounds that the battle may play, as files, so that playing one loads it.
    void writeSounds(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            folder.write(name, "no device decodes this");
    }
    bool played(std::string_view name) const { return sound->audio()->effectLoaded(name); }

    /// An effect sheet of `count` frames, as the battle's loader finds it.
    static void addEffect(const std::string& name, int count, Size size = {40, 40})
    {
        const auto w = static_cast<int>(size.width), h = static_cast<int>(size.height);
        const std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 180);
        const auto texture = Texture::fromPixels(w, h, rgba.data(), name);
        for (int k = 0; k < count; ++k) {
            char frame[96];
            std::snprintf(frame, sizeof frame, "%s_%05d.png", name.c_str(), k);
            SpriteFrameCache::shared().add(
                frame, std::make_shared<const SpriteFrame>(SpriteFrame{texture, Rect{{0, 0}, size}, frame}));
        }
    }

    /// Every picture the battle lays out, of plausible sizes. They are held here, as a file would stay, so that
    /// a texture purge after a view's exit leaves them.
    void addBattlePictures()
    {
        for (const char* name : {"zhp_unknown.png", "zhp_shiti.png"})
            addPicture(name, {240, 240});
        addPicture("zht_unknown.png", {48, 48});
        addPicture("bg_dididongxue.png", {640, 960});
        addPicture("fightProcessBar.png", {600, 12});
        for (const char* name : {"QV_BATTLE_HREO_SHADOW.png", "QV_BATTLE_BOSS_SHADOW.png", "QV_BATTLE_STARBG.png"})
            addPicture(name, {120, 30});
        for (const char* name : {"QV_BATTLE_STAR_NEW1.png", "QV_BATTLE_STAR_NEW2.png", "QV_BATTLE_HERO_ATTR_1.png",
                                 "QV_BATTLE_HERO_ATTR_2.png", "QV_BATTLE_HERO_ATTR_3.png", "QV_SMALL_SU.png",
                                 "QV_SMALL_EXP.png", "QV_SMALL_JIN.png", "teamLogo_s.png", "enemyLogo_s.png"})
            addPicture(name, {24, 24});
        addPicture("fight_null.png", {100, 10});
        addPicture("QV_HP.png", {98, 8});
        addPicture("QV_MP.png", {98, 8});
        for (const char* name : {"bigAttack.png", "dodgeText.png", "doubleAttack.png", "fightBack.png",
                                 "zhp_qingwa.png", "QV_speed_1.png", "QV_speed_2.png", "QV_speed_3.png",
                                 "m_guide_mask.png", "battle_break0.png", "battle_break1.png", "battle_break2.png"})
            addPicture(name, {60, 30});
        keepPictures();
    }

    void keepPictures()
    {
        for (const char* name : PICTURES)
            if (auto texture = TextureCache::shared().cached(name))
                m_kept.push_back(std::move(texture));
    }
    static constexpr const char* PICTURES[] = {"zhp_unknown.png",
                                               "zhp_shiti.png",
                                               "zht_unknown.png",
                                               "bg_dididongxue.png",
                                               "fightProcessBar.png",
                                               "QV_BATTLE_HREO_SHADOW.png",
                                               "QV_BATTLE_BOSS_SHADOW.png",
                                               "QV_BATTLE_STARBG.png",
                                               "QV_BATTLE_STAR_NEW1.png",
                                               "QV_BATTLE_STAR_NEW2.png",
                                               "QV_BATTLE_HERO_ATTR_1.png",
                                               "QV_BATTLE_HERO_ATTR_2.png",
                                               "QV_BATTLE_HERO_ATTR_3.png",
                                               "QV_SMALL_SU.png",
                                               "QV_SMALL_EXP.png",
                                               "QV_SMALL_JIN.png",
                                               "teamLogo_s.png",
                                               "enemyLogo_s.png",
                                               "fight_null.png",
                                               "QV_HP.png",
                                               "QV_MP.png",
                                               "bigAttack.png",
                                               "dodgeText.png",
                                               "doubleAttack.png",
                                               "fightBack.png",
                                               "zhp_qingwa.png",
                                               "QV_speed_1.png",
                                               "QV_speed_2.png",
                                               "QV_speed_3.png",
                                               "m_guide_mask.png",
                                               "battle_break0.png",
                                               "battle_break1.png",
                                               "battle_break2.png"};
    std::vector<TexturePtr> m_kept;

    /// Stores the record in the battle data and shows the battle, as the record's arrival does.
    BattleFieldUIView* startBattle(cFightInfo record)
    {
        pool->GetBattleData()->PrepareData(std::move(record));
        raise(GAME_EVENT_BATTLEFIELD_SHOW);
        return view();
    }

    BattleFieldUIView* view() const { return static_cast<BattleFieldUIView*>(screen(0)->GetWindow()); }
    BattleFieldUI* battleScreen() const { return static_cast<BattleFieldUI*>(screen(0)); }

    /// Frames of `dt` scheduler seconds until the battle asks for its result, at most `limit` of them.
    int playToTheEnd(float dt = 0.05f, int limit = 200000)
    {
        int count = 0;
        while (view() && !view()->isFinished() && count < limit) {
            step(dt);
            ++count;
        }
        return count;
    }

    /// One frame of `dt` seconds.
    void step(float dt)
    {
        clock->advance(dt);
        director->frame();
    }

    std::unique_ptr<KeyValueStore> settingsStore;
    std::unique_ptr<SoundSystem> sound;
    std::unique_ptr<DataPool> pool;
    int playerLevel = 1;
};

/// A battle stage with the texts, speeds and configuration the battle reads, and every picture it lays out.
class BattleViewStage : public BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        addBattlePictures();
        folder.write("Lang.tab", "id\ttext\tenabled\nINT\tSTRING\tINT\n574\tRound %d\t1\n"
                                 "696\tSkipping opens at level %d.\t1\n714\tThis speed opens at level %d.\t1\n");
        folder.write("Accelerate.tab", "level\timage\ttimeScale\tplayerLevel\nINT\tSTRING\tFLOAT\tINT\n"
                                       "1\tQV_speed_1.png\t1\t1\n2\tQV_speed_2.png\t2\t11\n3\tQV_speed_3.png\t3\t25\n");
        writeConfig(5, 11);
    }

    /// The seconds before the skip button and the level of skipping; a negative value leaves the row out.
    void writeConfig(int skipSeconds, int skipLevel)
    {
        std::string text = "key\tname\tvalue\nINT\tSTRING\tINT\n";
        if (skipSeconds >= 0)
            text += "6\tskip\t" + std::to_string(skipSeconds) + "\n";
        if (skipLevel >= 0)
            text += "7\tlevel\t" + std::to_string(skipLevel) + "\n";
        writeTable("config.tab", text);
    }

    const Fighter& attacker(int index) const { return view()->attackers().at(static_cast<size_t>(index)); }
    const Fighter& defender(int index) const { return view()->defenders().at(static_cast<size_t>(index)); }

    /// Frames until `done`, at most `limit` seconds of them; false when time ran out.
    bool playUntil(const std::function<bool()>& done, float dt = 0.02f, float limit = 60)
    {
        for (float time = 0; time < limit; time += dt) {
            if (done())
                return true;
            step(dt);
        }
        return done();
    }

    /// The floating tips on the view now, by kind of child: numbers with their texts and fonts, pictures.
    std::vector<std::pair<std::string, std::string>> numbers() const;
    int pictures() const;
};

} // namespace zelt::testing

#include "engine/BitmapLabel.h"

namespace zelt::testing {

inline std::vector<std::pair<std::string, std::string>> BattleViewStage::numbers() const
{
    std::vector<std::pair<std::string, std::string>> found;
    for (const NodePtr& child : view()->children())
        if (dynamic_cast<const FightTips*>(child.get()) && !child->children().empty())
            if (const auto* label = dynamic_cast<const BitmapLabel*>(child->children()[0].get()))
                found.emplace_back(label->string(), label->fontFile());
    return found;
}

inline int BattleViewStage::pictures() const
{
    int count = 0;
    for (const NodePtr& child : view()->children())
        if (dynamic_cast<const FightTips*>(child.get()) && !child->children().empty() &&
            dynamic_cast<const Sprite*>(child->children()[0].get()))
            ++count;
    return count;
}

} // namespace zelt::testing
