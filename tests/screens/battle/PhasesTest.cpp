/*
 * Plays hand-built fight records through the battle view and checks what each phase shows: beams,
 * projectiles, repeated and critical hits, dodges, counter-attacks and buffs. SetUp writes small
 * skill and impact tables, and the records refer to their rows by the ids below. A test builds its
 * rounds first, starts the battle, then samples the view on each frame through playUntil. Tips,
 * hit points and effects are short-lived, so many tests keep the greatest or lowest value seen and
 * judge it after the battle has finished. Tests that play several battles raise the close event
 * between them.
 */
#include "BattleStage.h"

#include "engine/Scheduler.h"
#include "model/BattleObject.h"
#include "screens/battle/SkillAnimation.h"
#include "ui/Kit.h"

namespace zelt {
namespace {

using testing::RecordBuilder;
namespace sc = testing::skill_column;
namespace ic = testing::impact_column;

// These are row ids of Skill.tab. A profession's normal attack is a row of that table too, so its
// id must not coincide with a skill's.
enum SkillId { BEAM = 10, PROJECTILE = 20, ACROSS = 30, SILENT = 40, MELEE_PROFESSION = 1, RANGED_PROFESSION = 2 };
enum ImpactId { PLAIN = 1, AREA = 2, FROG = 3, SLOW_HIT = 4, QUICK_HIT = 5 };

/// The skill, impact and profession rows of the phases: a beam, a projectile per target, one across the field, a
/// skill that shows nothing, a melee and a ranged normal attack; a plain impact, an area one, a frog, and two hit
/// effects of 0.6 s and 0.4 s.
class PhasesTest : public testing::BattleViewStage {
protected:
    void SetUp() override
    {
        BattleViewStage::SetUp();
        addEffect("eff_ray", 4);
        // The frame counts set the durations that the tests expect: at 0.1 s a frame, the 6 of
        // "eff_slow" last 0.6 s and the 4 of "eff_quick" 0.4 s.
        addEffect("eff_orb", 4);
        addEffect("eff_area", 6);
        addEffect("eff_slow", 6);
        addEffect("eff_quick", 4);
        // The type chooses the way the effect travels: 1 is the beam, 2 a projectile for each
        // target, 3 one across the field. The speed of 0.5 is a share of the window height per
        // second.
        const auto travelling = [](int type, const char* effect) {
            return std::map<int, std::string>{{sc::EFFECT_TYPE, std::to_string(type)},
                                              {sc::EFFECT, effect},
                                              {sc::EFFECT_SCALE, "1"},
                                              {sc::EFFECT_SPEED, "0.5"},
                                              {sc::EFFECT_PLAY, "0.05"}};
        };
        // SILENT names no effect and has a logic of its own, while the melee row leaves its
        // columns at what the table text provides.
        writeTable("Skill.tab", testing::TableText(testing::skillTypes())
                                    .row(BEAM, travelling(1, "eff_ray"))
                                    .row(PROJECTILE, travelling(2, "eff_orb"))
                                    .row(ACROSS, travelling(3, "eff_orb"))
                                    .row(SILENT, {{sc::LOGIC, "3"}})
                                    .row(MELEE_PROFESSION, {})
                                    .row(RANGED_PROFESSION, travelling(2, "eff_orb"))
                                    .text());
        // The seconds are the time of a single frame, so a hit effect lasts that long times the
        // frames of its sheet.
        const auto hit = [](const char* effect, float seconds) {
            return std::map<int, std::string>{{ic::HIT_EFFECT, effect},
                                              {ic::HIT_SCALE, "1"},
                                              {ic::HIT_PLAY, std::to_string(seconds)},
                                              {ic::PLAY_MODE, "1"}};
        };
        // PLAIN names no effect, which leaves hit points and numbers as its visible result. AREA
        // and FROG share a sheet and differ in type and play mode.
        writeTable("Impact.tab", testing::TableText(testing::impactTypes())
                                     .row(PLAIN, {})
                                     .row(AREA, {{ic::TYPE, "1"},
                                                 {ic::EFFECT, "eff_area"},
                                                 {ic::EFFECT_SCALE, "1"},
                                                 {ic::EFFECT_PLAY, "0.05"},
                                                 {ic::PLAY_MODE, "1"}})
                                     .row(FROG, {{ic::TYPE, "2"},
                                                 {ic::EFFECT, "eff_area"},
                                                 {ic::EFFECT_SCALE, "1"},
                                                 {ic::EFFECT_PLAY, "0.05"},
                                                 {ic::PLAY_MODE, "2"}})
                                     .row(SLOW_HIT, hit("eff_slow", 0.1f))
                                     .row(QUICK_HIT, hit("eff_quick", 0.1f))
                                     .text());
    }

    // Gives the id that RecordBuilder assigns to a fighter of that side and index, so an attack
    // can name its caster and targets.
    static X_GUID hero(int i) { return RecordBuilder::idOf(true, i); }
    static X_GUID foe(int i) { return RecordBuilder::idOf(false, i); }

    /// A turn of skill uses only.
    static cAttackInfo skills(X_GUID from, std::vector<cSkillAttack> uses)
    {
        cAttackInfo attack;
        attack.m_attacker = from;
        // Marks the turn as having no normal attack, so whatever damage a test sees comes from the
        // skills.
        attack.m_skillOnly = 1;
        for (auto& use : uses)
            attack.m_skills.add(std::move(use));
        return attack;
    }

    /// The battle time of the first frame at which each fighter of `watched` had lost hit points.
    std::map<int, float> hitTimes(const std::vector<std::pair<bool, int>>& watched, float dt = 0.01f)
    {
        // The keys are positions in `watched`, not fighter indices: watching foes 1 and 3 gives
        // entries 0 and 1.
        std::map<int, float> times;
        float time = 0;
        playUntil(
            [&] {
                for (size_t k = 0; k < watched.size(); ++k) {
                    const Fighter* record = view()->fighter(watched[k].first, watched[k].second);
                    // Assumes that fighters start with 100 hit points. The count test keeps the
                    // first time, so later hits on the same fighter do not overwrite it.
                    if (!times.count(static_cast<int>(k)) && record->hp < 100)
                        times[static_cast<int>(k)] = time;
                }
                // The clock advances after the look at the fighters, so those hit in the same
                // frame get exactly the same time.
                time += dt;
                // The battle may end before everyone is hit. The map is then short, which is why
                // callers check its size before using at().
                return times.size() == watched.size() || view()->isFinished();
            },
            dt);
        return times;
    }
};

TEST_F(PhasesTest, ABeamStrikesAllItsTargetsTogether)
{
    RecordBuilder fight(1, 3);
    fight.round({skills(
        hero(0), {RecordBuilder::skill(BEAM, foe(0), {RecordBuilder::impact(PLAIN, {foe(0), foe(1), foe(2)}, 20)})})});
    startBattle(fight.record);
    const auto times = hitTimes({{false, 0}, {false, 1}, {false, 2}});
    ASSERT_EQ(times.size(), 3u);
    // Exact equality of floats is right here, as both times are copies of the clock in the same
    // frame.
    EXPECT_EQ(times.at(0), times.at(1));
    EXPECT_EQ(times.at(0), times.at(2));
    // hitTimes returns in the frame of the strike, while the three numbers are still on show.
    EXPECT_EQ(numbers().size(), 3u);
}

TEST_F(PhasesTest, EachProjectileLandsWhenItArrivesAndOneAcrossTheFieldReachesTheFarRowLater)
{
    for (const int skill : {PROJECTILE, ACROSS}) {
        RecordBuilder fight(1, 4);
        fight.record.m_defenders[3].m_pos = 4; // the back row, behind place 1
        fight.round({skills(
            hero(0), {RecordBuilder::skill(skill, foe(1), {RecordBuilder::impact(PLAIN, {foe(1), foe(3)}, 20)})})});
        // The empty round means that the record does not end with the attack being watched.
        fight.round();
        startBattle(fight.record);
        const auto times = hitTimes({{false, 1}, {false, 3}});
        ASSERT_EQ(times.size(), 2u) << skill;
        // 0.2 of the window height further, at half the window height a second.
        EXPECT_NEAR(times.at(1) - times.at(0), 0.4f, 0.05f) << skill;
        // The loop starts another battle on the next pass, so this one has to be closed first.
        raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    }
}

TEST_F(PhasesTest, RepeatedHitsFollowEachOtherAndAreClampedToWhatTheRecordHolds)
{
    struct Case {
        int extraHits, numbers;
    };
    // The hits are the first one plus the extra ones, held between 1 and 4: 2 extra make 3, 7
    // extra are cut to 4, and -5 leaves the single hit. At 10 points each the foe falls to 70, 60
    // and 90.
    for (const Case c : {Case{2, 3}, Case{7, 4}, Case{-5, 1}}) {
        RecordBuilder fight(1, 1);
        fight.round({skills(
            hero(0), {RecordBuilder::skill(BEAM, foe(0), {RecordBuilder::impact(PLAIN, {foe(0)}, 10, c.extraHits)})})});
        fight.round();
        startBattle(fight.record);
        size_t most = 0;
        int doubles = 0, lowest = 100;
        ASSERT_TRUE(playUntil([&] {
            // The greatest count in one frame can equal the number of hits because the numbers
            // overlap in time.
            most = std::max(most, numbers().size());
            doubles = std::max(doubles, pictures());
            lowest = std::min(lowest, defender(0).hp);
            return view()->isFinished();
        }));
        EXPECT_EQ(lowest, 100 - 10 * c.numbers) << c.extraHits;
        EXPECT_EQ(static_cast<int>(most), c.numbers) << c.extraHits;
        // Repeated hits share one picture however many there are, and a single hit shows none.
        EXPECT_EQ(doubles, c.extraHits > 0 ? 1 : 0) << c.extraHits;
        raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    }
}

TEST_F(PhasesTest, AnAreaImpactShowsOneEffectAndNoNumbers)
{
    RecordBuilder fight(1, 3);
    fight.round({skills(
        hero(0), {RecordBuilder::skill(BEAM, foe(0), {RecordBuilder::impact(AREA, {foe(0), foe(1), foe(2)}, 20)})})});
    fight.round();
    startBattle(fight.record);
    size_t areas = 0;
    ASSERT_TRUE(playUntil([&] {
        size_t now = 0;
        // Adds 1 for each child that is a SkillAnimation. The greatest count in a frame would
        // reveal an effect made once per target.
        for (const NodePtr& child : view()->children())
            now += dynamic_cast<const SkillAnimation*>(child.get()) != nullptr;
        areas = std::max(areas, now);
        return view()->isFinished();
    }));
    EXPECT_EQ(areas, 1u);
    // The impact carries 20 points of damage, yet an area impact leaves the hit points shown as
    // they were.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(defender(i).hp, 100);
}

TEST_F(PhasesTest, ACriticalImpactIsStressedOnDefendersOnly)
{
    for (const bool onDefender : {true, false}) {
        RecordBuilder fight(2, 2);
        // The same blow is played in both directions, so the side struck is the one thing that
        // differs between the passes.
        const X_GUID caster = onDefender ? hero(0) : foe(0), struck = onDefender ? foe(1) : hero(1);
        cImpactInfo impact = RecordBuilder::impact(PLAIN, {struck}, 25);
        impact.m_critical = 1;
        fight.round({skills(caster, {RecordBuilder::skill(BEAM, struck, {impact})})});
        fight.round();
        startBattle(fight.record);
        std::string font;
        int criticals = 0;
        ASSERT_TRUE(playUntil([&] {
            // Numbers vanish before the battle ends, so the font of the latest one seen is kept
            // for the check afterwards.
            if (!numbers().empty())
                font = numbers().front().second;
            criticals = std::max(criticals, pictures());
            return view()->isFinished();
        }));
        EXPECT_EQ(font, onDefender ? "n_red.fnt" : "n_largeYellow.fnt");
        EXPECT_EQ(criticals, onDefender ? 1 : 0);
        raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    }
}

TEST_F(PhasesTest, ASkillOfNoHitEffectAndAQuietLogicMovesNobody)
{
    RecordBuilder fight(1, 1);
    // The record has no rounds, because the battle is started merely to have a view whose methods
    // can be called directly.
    startBattle(fight.record);
    auto node = Node::create();
    // The result is how long the movement takes, in seconds, so 0 means that the fighter stays
    // where it is.
    EXPECT_EQ(view()->skillAttack(true, SILENT, node.get()), 0);
    EXPECT_EQ(view()->skillBeHit(SILENT, node.get()), 0);
    // Must be asked before the melee call, which is given the same node.
    EXPECT_FALSE(node->isActionRunning());
    EXPECT_EQ(view()->skillAttack(true, MELEE_PROFESSION, node.get()), 0.5f);
}

TEST_F(PhasesTest, ANormalHitIsDodgedOrCriticalWithoutStressingTheCounterThatFollows)
{
    struct Case {
        int lands, critical, damage, counter;
        int foeHp, heroHp;
        std::vector<std::string> fonts;
        int pictures;
    };
    // A dodge shows a picture and no number. A critical hit of 30 shows a red number and one
    // picture. A critical hit of 0 shows no number, but its picture and the counter's make 2, and
    // the counter's 15 is yellow, not red. A plain hit of 20 with a counter of 15 gives two yellow
    // numbers and the counter's picture.
    for (const Case& c : {Case{0, 0, 0, 0, 100, 100, {}, 1}, Case{1, 1, 30, 0, 70, 100, {"n_red.fnt"}, 1},
                          Case{1, 1, 0, 15, 100, 85, {"n_largeYellow.fnt"}, 2},
                          Case{1, 0, 20, 15, 80, 85, {"n_largeYellow.fnt", "n_largeYellow.fnt"}, 1}}) {
        RecordBuilder fight(1, 1);
        fight.record.m_attackers[0].m_profession = RANGED_PROFESSION;
        cAttackInfo attack = RecordBuilder::hit(hero(0), foe(0), c.damage);
        attack.m_hitLands = c.lands;
        attack.m_hitCritical = c.critical;
        attack.m_counterattack = c.counter != 0;
        attack.m_counterDamage = c.counter;
        fight.round({attack});
        fight.round();
        startBattle(fight.record);
        std::vector<std::string> fonts;
        int shownPictures = 0;
        // A tip lives for many frames, so its address is remembered to count it once.
        std::set<const Node*> seen;
        int foeLowest = 100, heroLowest = 100;
        ASSERT_TRUE(playUntil([&] {
            foeLowest = std::min(foeLowest, defender(0).hp);
            heroLowest = std::min(heroLowest, attacker(0).hp);
            for (const NodePtr& child : view()->children()) {
                // The order matters: a tip without children is passed over before insert is
                // reached, so it can still be counted in a later frame once it has content.
                if (!dynamic_cast<const FightTips*>(child.get()) || child->children().empty() ||
                    !seen.insert(child.get()).second)
                    continue;
                if (const auto* label = dynamic_cast<const BitmapLabel*>(child->children().at(0).get()))
                    fonts.push_back(label->fontFile());
                else
                    ++shownPictures;
            }
            return view()->isFinished();
        }));
        EXPECT_EQ(foeLowest, c.foeHp);
        EXPECT_EQ(heroLowest, c.heroHp);
        EXPECT_EQ(fonts, c.fonts) << c.damage << " " << c.counter;
        EXPECT_EQ(shownPictures, c.pictures) << c.damage << " " << c.counter;
        // The stress of a critical hit must have been used up by the end, or it would carry over
        // to a later number.
        EXPECT_FALSE(view()->isCritPending());
        raise(GAME_EVENT_BATTLEFIELD_CLOSE);
    }
}

TEST_F(PhasesTest, WordsAndNumbersOverTheOuterRowsStayInsideTheWindow)
{
    // Both back rows, at the window's top and bottom edges: a critical hit, a dodge and a counter-attack there.
    RecordBuilder fight(3, 3);
    for (int i = 0; i < 3; ++i) {
        // Places 3 to 5 are the back row, with three places to a row.
        fight.record.m_attackers[static_cast<size_t>(i)].m_pos = 3 + i;
        fight.record.m_defenders[static_cast<size_t>(i)].m_pos = 3 + i;
    }
    cAttackInfo critical = RecordBuilder::hit(hero(0), foe(0), 30);
    critical.m_hitCritical = 1;
    cAttackInfo dodged = RecordBuilder::hit(hero(1), foe(1), 0);
    dodged.m_hitLands = 0;
    // Here a foe strikes and hero 2 answers, so the counter-attack starts from the attackers'
    // side.
    cAttackInfo countered = RecordBuilder::hit(foe(2), hero(2), 20);
    countered.m_counterattack = 1;
    countered.m_counterDamage = 15;
    fight.round({critical, dodged, countered});
    fight.round();
    // Fonts whose digits come from the text faces, so that the numbers have a size.
    addPicture("font.png", {8, 8});
    for (const char* font : {"n_red.fnt", "n_largeYellow.fnt", "n_blue.fnt"})
        folder.write(font, R"(<font size="30" lineHeight="34" base="30" texture="font.png"></font>)");
    startBattle(fight.record);
    const Size window = kit::windowSize();
    std::set<const Node*> seen;
    ASSERT_TRUE(playUntil([&] {
        for (const NodePtr& child : view()->children()) {
            const auto* tip = dynamic_cast<const FightTips*>(child.get());
            if (!tip || tip->children().empty())
                continue;
            seen.insert(tip);
            // The reach is relative to the tip's position, so the two are added before the
            // comparison with the window.
            const Rect reach = tip->reach();
            const Vec2 at = tip->position();
            EXPECT_GE(at.x + reach.minX(), 0);
            EXPECT_LE(at.x + reach.maxX(), window.width);
            EXPECT_GE(at.y + reach.minY(), 0);
            EXPECT_LE(at.y + reach.maxY(), window.height) << "a tip at " << at.y;
            // Shows that the tip has a real extent. With an empty one the bounds above would say
            // nothing about the words and numbers.
            EXPECT_GT(reach.size.height, 0);
        }
        return view()->isFinished();
    }));
    // The critical, dodge and counter words, and the numbers of the critical hit, the countered hit and the counter.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(PhasesTest, BuffsShowOneAreaEffectASideAndChainTheirHitEffects)
{
    RecordBuilder fight(2, 1);
    // The normal attack does no damage, so the hit points checked in this round are changed by the
    // buffs alone.
    cFightRoundInfo& first = fight.round({RecordBuilder::hit(hero(0), foe(0), 0)});
    // Two area impacts on one side make one effect; 0.6 s and 0.4 s hit effects chain on one fighter.
    first.m_attackers[0].m_impacts.add({AREA, 0, 0});
    first.m_attackers[1].m_impacts.add({AREA, 0, 0});
    first.m_defenders[0].m_impacts.add({SLOW_HIT, 12, 0});
    first.m_defenders[0].m_impacts.add({QUICK_HIT, 8, 5});
    cFightRoundInfo& second = fight.round({RecordBuilder::hit(hero(0), foe(0), 1)});
    second.m_attackers[0].m_impacts.add({FROG, 0, 0});
    fight.round({RecordBuilder::hit(hero(0), foe(0), 1)});
    BattleFieldUIView* view = startBattle(fight.record);
    // Frames of 0.01 s are used here and in the next wait, because the length of the phase is
    // measured to within 0.03 s.
    ASSERT_TRUE(playUntil([&] { return view->isRoundStarted(); }, 0.01f));
    int areas = 0;
    for (const NodePtr& child : view->children())
        areas += dynamic_cast<const SkillAnimation*>(child.get()) != nullptr;
    EXPECT_EQ(areas, 1);
    // The slow hit effect plays 6 frames of 0.1 s, the quick one 4: the phase lasts 1.0 s.
    float phase = 0;
    // The buff phase runs from the start of the round until the first attack is under way, which
    // is when attackIndex leaves its negative value.
    ASSERT_TRUE(playUntil(
        [&] {
            phase += 0.01f;
            return view->attackIndex() >= 0;
        },
        0.01f));
    EXPECT_NEAR(phase, 1.0f, 0.03f);
    // The buffs take 12 + 8 = 20 hit points, and the quick one takes 5 magic points as well.
    EXPECT_EQ(defender(0).hp, 80);
    EXPECT_EQ(defender(0).mp, 45);

    // The label alone would be too early: the attack index shows that this round's buffs have
    // already had their effect.
    ASSERT_TRUE(playUntil([&] {
        return view->roundLabel()->string() == "Round 2" && view->isRoundStarted() && view->attackIndex() >= 0;
    }));
    // The frog impact shrinks the fighter to a tenth of its width.
    EXPECT_NEAR(attacker(0).fighterNode()->scaleX(), 0.1f, 0.03f);
    ASSERT_TRUE(playUntil([&] {
        return view->roundLabel()->string() == "Round 3" && view->isRoundStarted() && view->attackIndex() >= 0;
    }));
    // Round 3 carries no frog impact, so the fighter must be back at full width.
    EXPECT_NEAR(attacker(0).fighterNode()->scaleX(), 1.0f, 0.03f);
}

} // namespace
} // namespace zelt
