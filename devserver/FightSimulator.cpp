/*
 * Plays a whole battle from a setup and its seed and returns the record of it.
 * FightSimulator::fight builds a Battle, which turns both line-ups into combatants, and run plays
 * rounds until a side has fallen, the round limit is reached or the next round would not fit the
 * record. In a round the lasting impacts strike first, then the fighters whose turn bar is full
 * act, and each step changes the combatants and notes its numbers in the record. The random
 * choices share one Dice, so adding, dropping or reordering a draw changes the battles that
 * existing seeds give.
 */
#include "devserver/FightSimulator.h"

#include <algorithm>
#include <span>

namespace zelt::devserver {
namespace {

/// A small generator whose sequence is the same on every platform, so that a seed always gives the same battle.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_state(seed) {}

    // A SplitMix64 step: the state advances by a fixed amount and a mixed copy of it is returned.
    // The unsigned arithmetic is meant to wrap around.
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// 0 to `below` − 1.
    int below(int below) { return below <= 1 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(below)); }
    // Draws a number even when the outcome is certain: 0 percent or less never succeeds, 100 or
    // more always does.
    bool chance(int percent) { return below(100) < percent; }

private:
    uint64_t m_state;
};

/// An impact lasting on a fighter.
struct Lasting {
    int id;
    int roundsLeft;
    // Hit points taken each round; a negative value heals.
    int hurt;
    // Mana change each round, which takes effect only when hurt is not zero.
    int mana;
};

// The changing state of one fighter. spec points into the vectors of the FightSetup, so the setup
// must outlive the Battle; copies of a combatant share that pointer.
struct Combatant {
    const Fighter* spec;
    bool attacker;
    int hp;
    int maxHp;
    int mp;
    int maxMp;
    int speed;
    int distance;
    std::vector<Lasting> lasting;

    bool standing() const { return hp > 0; }
};

// The constructor fills m_fighters and its size stays the same afterwards, which keeps the
// Combatant pointers used during a round valid. The fallen stay in it with 0 hit points. Attackers
// come before defenders, and this order settles ties on the turn bar.
class Battle {
public:
    static constexpr size_t LINE_UP = 6;
    /// Skill uses in one turn, as far as the mana goes.
    static constexpr size_t MAX_SKILL_USES = 6;
    /// Below this share of its hit points, in percent, a fighter is worth healing.
    static constexpr int HURT_PERCENT = 60;

    Battle(const FightTables& tables, const FightSetup& setup) : m_tables(tables), m_dice(setup.seed)
    {
        for (const Fighter& f : lineUpOf(setup.attackers))
            enlist(f, true);
        for (const Fighter& f : lineUpOf(setup.defenders))
            enlist(f, false);
    }

    /// A line-up holds six fighters at most; the rest stay out of the battle.
    static std::span<const Fighter> lineUpOf(const std::vector<Fighter>& side)
    {
        return std::span(side).first(std::min<size_t>(side.size(), LINE_UP));
    }

    // Meant for one call per Battle, since it uses up the combatants and the dice. If a side is
    // empty from the start, no round is played.
    cFightInfo run(const FightSetup& setup, size_t recordLimit)
    {
        cFightInfo record;
        for (const Fighter& f : lineUpOf(setup.attackers))
            record.m_attackers.add(lineUp(f));
        for (const Fighter& f : lineUpOf(setup.defenders))
            record.m_defenders.add(lineUp(f));
        record.m_defendersArePlayers = setup.defendersArePlayers ? 1 : 0;
        record.m_maxFightDistance = FightSimulator::MAX_FIGHT_DISTANCE;
        size_t bytes = recordBytes(record);

        // Room is kept for the closing round, so that every battle can end with one; it carries no impacts, so its
        // size is the same whenever it is made.
        cFightRoundInfo closing = closingRound();
        const size_t closingSize = roundBytes(closing);
        // The line-ups already count in bytes. With a limit of 1000 and a closing round of 200,
        // line-ups and played rounds together may take 800.
        const size_t budget = recordLimit > closingSize ? recordLimit - closingSize : 0;
        // One round below the maximum, so that the closing round still has a place in the record.
        // A setup asking for 0 rounds gets 1.
        const int rounds = std::clamp(setup.maxRounds, 1, FightSimulator::MAX_ROUNDS - 1);
        bool fellInLastRound = false;
        for (int r = 0; r < rounds && !decided(); ++r) {
            // playRound changes the combatants directly, so this copy is the only way back if the
            // round turns out too large for the record.
            const std::vector<Combatant> before = m_fighters;
            cFightRoundInfo round = playRound();
            const size_t roundSize = roundBytes(round);
            if (bytes + roundSize > budget) {
                // The battle ends as it stands in the record, before the round that does not fit.
                m_fighters = before;
                break;
            }
            bytes += roundSize;
            record.m_rounds.add(std::move(round));
            // Nobody who has fallen stands up in a later round, so a higher count means that
            // someone fell in this one.
            fellInLastRound = fallen(true) + fallen(false) > fallenOf(before);
        }
        // The client shows a fall when a number takes the last hit points, or at a round's start from its states;
        // some blows show no number (an effect over a whole side, a lasting impact without a hit effect), so a
        // battle whose last round felled anyone closes with a round of the states it ends in.
        if (fellInLastRound)
            record.m_rounds.add(closingRound());
        // The attackers win only by felling every defender; running out of rounds or of room in
        // the record gives 0.
        record.m_result = sideStanding(true) && !sideStanding(false) ? 1 : 0;
        return record;
    }

    // Counts from the final combatants, which match the record even when the last round was taken
    // back.
    int fallen(bool attacker) const
    {
        return static_cast<int>(std::count_if(m_fighters.begin(), m_fighters.end(), [&](const Combatant& c) {
            return c.attacker == attacker && !c.standing();
        }));
    }

private:
    static int fallenOf(const std::vector<Combatant>& fighters)
    {
        return static_cast<int>(
            std::count_if(fighters.begin(), fighters.end(), [](const Combatant& c) { return !c.standing(); }));
    }

    /// The states the battle ends in, with no turn: nobody moves on the turn bar and no lasting impact strikes.
    cFightRoundInfo closingRound() const
    {
        cFightRoundInfo round;
        for (const Combatant& c : m_fighters) {
            cFObjectInfo info = state(c);
            info.m_attackSpeed = 0;
            info.m_impacts.clear();
            (c.attacker ? round.m_attackers : round.m_defenders).add(info);
        }
        return round;
    }

    // The speed limits keep the turn bar sound: at least 1 makes each fighter advance, and at most
    // the bar's length allows no more than one turn in a round. The random start below the
    // fighter's own speed keeps equal fighters from acting in a fixed order.
    void enlist(const Fighter& f, bool attacker)
    {
        const int maxHp = std::max(f.hp, 1);
        const int maxMp = std::max(f.maxMp, 0);
        const int speed = std::clamp(f.speed, 1, FightSimulator::MAX_FIGHT_DISTANCE);
        m_fighters.push_back(
            {&f, attacker, maxHp, maxHp, std::clamp(f.mp, 0, maxMp), maxMp, speed, m_dice.below(speed), {}});
    }

    static cFObjectData lineUp(const Fighter& f)
    {
        return {f.id, f.tableId, f.quality, f.color, f.profession, f.level, f.position};
    }

    // Measures by writing the round into a buffer that is then dropped, so the size is that of the
    // wire form.
    static size_t roundBytes(cFightRoundInfo& round)
    {
        std::vector<uint8_t> body;
        Wire wire = Wire::writing(body);
        wire(round);
        return body.size();
    }

    bool sideStanding(bool attacker) const
    {
        return std::any_of(m_fighters.begin(), m_fighters.end(),
                           [&](const Combatant& c) { return c.attacker == attacker && c.standing(); });
    }
    bool decided() const { return !sideStanding(true) || !sideStanding(false); }

    /// The state at the round's start, before its lasting impacts strike; those that hurt come first, since the
    /// client keeps only the impacts' non-zero hurts and pairs them with the impacts in order.
    static cFObjectInfo state(const Combatant& c)
    {
        cFObjectInfo info;
        info.m_id = c.spec->id;
        info.m_hp = c.hp;
        info.m_maxHp = c.maxHp;
        info.m_mp = c.mp;
        info.m_maxMp = c.maxMp;
        info.m_fightDistance = c.distance;
        info.m_attackSpeed = c.speed;
        // A fallen fighter is listed without impacts, because strikeLasting clears them without
        // striking.
        if (!c.standing())
            return info;
        std::vector<Lasting> ordered = c.lasting;
        std::stable_partition(ordered.begin(), ordered.end(), [](const Lasting& l) { return l.hurt != 0; });
        for (const Lasting& l : ordered)
            info.m_impacts.add({l.id, l.hurt, l.hurt != 0 ? l.mana : 0});
        return info;
    }

    // The states must be taken before strikeLasting, since they show the hit points and impacts
    // the round begins with. A round decided by lasting impacts alone has no attacks.
    cFightRoundInfo playRound()
    {
        cFightRoundInfo round;
        for (const Combatant& c : m_fighters)
            (c.attacker ? round.m_attackers : round.m_defenders).add(state(c));
        strikeLasting();
        if (decided())
            return round;

        std::vector<Combatant*> turns;
        for (Combatant& c : m_fighters) {
            if (!c.standing())
                continue;
            c.distance += c.speed;
            if (c.distance >= FightSimulator::MAX_FIGHT_DISTANCE)
                turns.push_back(&c);
        }
        // The fullest bar acts first. The sort is stable, so equal distances keep the order of
        // m_fighters and the same seed gives the same order of turns.
        std::stable_sort(turns.begin(), turns.end(),
                         [](const Combatant* a, const Combatant* b) { return a->distance > b->distance; });
        for (Combatant* actor : turns) {
            // A fighter felled earlier in the round, by an attack or a counterattack, loses its
            // turn.
            if (!actor->standing())
                continue;
            // What exceeds the bar is kept for the next round: on a bar of 1000, a fighter at 1030
            // goes on from 30.
            actor->distance -= FightSimulator::MAX_FIGHT_DISTANCE;
            round.m_attacks.add(turn(*actor));
            if (decided())
                break;
        }
        return round;
    }

    void strikeLasting()
    {
        for (Combatant& c : m_fighters) {
            if (!c.standing()) {
                c.lasting.clear();
                continue;
            }
            for (Lasting& l : c.lasting) {
                c.hp = std::clamp(c.hp - l.hurt, 0, c.maxHp);
                // Mana moves only along with a hurt or a heal, which matches state(), where the
                // mana of an impact without hurt is written as 0.
                if (l.hurt != 0)
                    c.mp = std::clamp(c.mp + l.mana, 0, c.maxMp);
                --l.roundsLeft;
            }
            // Rounds are counted down after the strike, so an impact left with 2 rounds strikes at
            // the start of the next two rounds and is then removed.
            std::erase_if(c.lasting, [](const Lasting& l) { return l.roundsLeft <= 0; });
            if (!c.standing())
                c.lasting.clear();
        }
    }

    std::vector<Combatant*> standing(bool attacker)
    {
        std::vector<Combatant*> out;
        for (Combatant& c : m_fighters)
            if (c.attacker == attacker && c.standing())
                out.push_back(&c);
        std::stable_sort(out.begin(), out.end(),
                         [](const Combatant* a, const Combatant* b) { return a->spec->position < b->spec->position; });
        return out;
    }

    // Picks from those still standing, in order of position. The result is empty only when the
    // side aimed at has nobody left.
    std::vector<Combatant*> targets(const Combatant& actor, Reach reach)
    {
        if (reach == Reach::Ally) {
            auto allies = standing(actor.attacker);
            auto weakest = std::min_element(allies.begin(), allies.end(), [](const Combatant* a, const Combatant* b) {
                // Compares shares of hit points by cross-multiplying, which avoids division and
                // rounding; 64 bits hold the products. For 30 of 100 against 50 of 200, 6000 is
                // not below 5000, so the second is the weaker. On a tie the lower position is
                // taken.
                return int64_t{a->hp} * b->maxHp < int64_t{b->hp} * a->maxHp;
            });
            return weakest == allies.end() ? allies : std::vector<Combatant*>{*weakest};
        }
        auto enemies = standing(!actor.attacker);
        if (enemies.empty())
            return enemies;
        switch (reach) {
        case Reach::One: return {enemies[static_cast<size_t>(m_dice.below(static_cast<int>(enemies.size())))]};
        case Reach::Row: {
            // Positions 0 to 2 form the front row and 3 to 5 the back row. With 2, 3 and 5
            // standing only 2 is struck; once it has fallen, 3 and 5 are.
            const int row = enemies.front()->spec->position / 3;
            std::erase_if(enemies, [row](const Combatant* c) { return c->spec->position / 3 != row; });
            return enemies;
        }
        default: return enemies;
        }
    }

    // The actor counts as its own ally. At 59 of 100 hit points a fighter is hurt, at 60 it is
    // not.
    bool allyHurt(const Combatant& actor)
    {
        const auto allies = standing(actor.attacker);
        return std::any_of(allies.begin(), allies.end(),
                           [](const Combatant* c) { return int64_t{c->hp} * 100 < int64_t{c->maxHp} * HURT_PERCENT; });
    }

    int damage(const Combatant& from, const Combatant& to, int percent, bool critical)
    {
        // With attack 200, percent 150 and defence 80 the base is 300 - 40 = 260. The roll scales
        // it by 90 to 110 percent, so the lowest gives 234, and a critical makes that 351. Defence
        // can outweigh the attack, so the base and the final result are both held at 1 or more.
        const int64_t base = int64_t{from.spec->attack} * percent / 100 - to.spec->defence / 2;
        int64_t dealt = std::max<int64_t>(base, 1) * (90 + m_dice.below(21)) / 100;
        if (critical)
            dealt = dealt * 3 / 2;
        return static_cast<int>(std::clamp<int64_t>(dealt, 1, 1'000'000'000));
    }

    static void gainMana(Combatant& c, int amount) { c.mp = std::clamp(c.mp + amount, 0, c.maxMp); }

    // Tries the skills in the order of the fighter's list, each at most once, paying as it goes.
    // With 100 mana and costs of 60, 50 and 30, the first and third are used and 10 mana is left.
    // A skill whose impact is unknown is passed over at no cost.
    cAttackInfo turn(Combatant& actor)
    {
        cAttackInfo attack;
        attack.m_attacker = actor.spec->id;
        for (const int id : actor.spec->skills) {
            if (attack.m_skills.size() == MAX_SKILL_USES || decided())
                break;
            const auto skill = m_tables.skills.find(id);
            if (skill == m_tables.skills.end() || actor.mp < skill->second.manaCost)
                continue;
            const auto impact = m_tables.impacts.find(skill->second.impactId);
            if (impact == m_tables.impacts.end())
                continue;
            // A healer keeps its mana until an ally needs it.
            if (skill->second.reach == Reach::Ally && !allyHurt(actor))
                continue;
            attack.m_skills.add(useSkill(actor, skill->second, impact->second));
        }
        // Without a skill the normal hit is certain and no number is drawn; after a skill it
        // follows in 30 percent of turns.
        const bool hitToo = attack.m_skills.empty() || m_dice.chance(30);
        // The skills may have felled the last enemy. normalHit takes the first target without
        // checking, so it must be called only while an enemy stands.
        attack.m_skillOnly = hitToo && sideStanding(!actor.attacker) ? 0 : 1;
        if (attack.m_skillOnly == 0)
            normalHit(actor, attack);
        return attack;
    }

    // Expects turn() to have checked that the mana covers the cost, which keeps mp from going
    // below 0.
    cSkillAttack useSkill(Combatant& actor, const SkillRule& skill, const ImpactRule& rule)
    {
        actor.mp -= std::max(skill.manaCost, 0);
        const bool heals = skill.reach == Reach::Ally;
        const auto struck = targets(actor, skill.reach);

        cSkillAttack use;
        use.m_skillId = skill.id;
        use.m_target = struck.empty() ? X_GUID() : struck.front()->spec->id;
        use.m_casterMpChange = skill.manaCost;
        cImpactInfo impact;
        impact.m_impactId = rule.id;
        impact.m_extraHits = std::clamp(skill.extraHits, 0, FightSimulator::MAX_EXTRA_HITS);
        // Rolled once for the whole use, so all targets and extra hits share it. A heal is never
        // critical and draws nothing here.
        const bool critical = !heals && m_dice.chance(actor.spec->critical);
        impact.m_critical = critical ? 1 : 0;
        for (size_t j = 0; j < struck.size() && j < impact.m_hits.size(); ++j) {
            Combatant& target = *struck[j];
            impact.m_targets.add(target.spec->id);
            TargetHits& hits = impact.m_hits[j];
            // The first hit comes on top of the extra ones: 2 extra hits make 3 passes, each with
            // its own damage roll.
            for (int h = 0; h <= impact.m_extraHits; ++h) {
                const int amount = damage(actor, target, skill.percent, critical);
                // A heal is a negative damage, so the subtraction below adds hit points, up to the
                // maximum. The record keeps the full amount even when fewer hit points were left
                // to take.
                hits.m_damages[static_cast<size_t>(h)] = heals ? -amount : amount;
                target.hp = std::clamp(target.hp - hits.m_damages[static_cast<size_t>(h)], 0, target.maxHp);
            }
            if (!heals && target.standing()) {
                const int before = target.mp;
                gainMana(target, FightSimulator::STRUCK_MANA);
                // The change after clamping: a target 5 short of its maximum reports no more than
                // 5.
                hits.m_mpChange = target.mp - before;
            }
            if (rule.rounds > 0 && target.standing())
                leave(target, actor, rule);
        }
        use.m_impacts.add(impact);
        return use;
    }

    static void leave(Combatant& target, const Combatant& caster, const ImpactRule& rule)
    {
        // The same impact is renewed instead of stacked, with the new caster's strength. Removing
        // it first also lets it be renewed when the target already carries 20.
        std::erase_if(target.lasting, [&](const Lasting& l) { return l.id == rule.id; });
        if (target.lasting.size() == 20)
            return;
        // Fixed when the impact is left and not lowered by defence: attack 200 at 15 percent takes
        // 30 each round, at -10 percent it heals 20.
        const int hurt = static_cast<int>(int64_t{caster.spec->attack} * rule.percentPerRound / 100);
        target.lasting.push_back({rule.id, rule.rounds, hurt, rule.manaPerRound});
    }

    void normalHit(Combatant& actor, cAttackInfo& attack)
    {
        const auto enemies = targets(actor, Reach::One);
        Combatant& target = *enemies.front();
        attack.m_hitTarget = target.spec->id;
        // Given before the dodge is rolled, so a missed hit earns mana too.
        gainMana(actor, FightSimulator::HIT_MANA);
        if (m_dice.chance(target.spec->dodge)) {
            attack.m_hitLands = 0;
        } else {
            const bool critical = m_dice.chance(actor.spec->critical);
            attack.m_hitCritical = critical ? 1 : 0;
            attack.m_hitDamage = damage(actor, target, 100, critical);
            target.hp = std::max(target.hp - attack.m_hitDamage, 0);
        }
        // A target that dodged may strike back as well. The counterattack uses half the target's
        // attack, is never critical and can fell the actor during its own turn.
        if (target.standing() && m_dice.chance(target.spec->counter)) {
            attack.m_counterattack = 1;
            attack.m_counterDamage = damage(target, actor, 50, false);
            actor.hp = std::max(actor.hp - attack.m_counterDamage, 0);
        }
    }

    const FightTables& m_tables;
    Dice m_dice;
    std::vector<Combatant> m_fighters;
};

} // namespace

cFightInfo FightSimulator::fight(const FightSetup& setup) const
{
    int fallen = 0;
    return fight(setup, fallen);
}

// Each call plays a Battle of its own, so the same setup, tables and record limit give the same
// record. The fallen can be counted only after run has finished.
cFightInfo FightSimulator::fight(const FightSetup& setup, int& attackersFallen) const
{
    Battle battle(m_tables, setup);
    cFightInfo record = battle.run(setup, m_recordLimit);
    attackersFallen = battle.fallen(true);
    return record;
}

size_t recordBytes(cFightInfo& record)
{
    std::vector<uint8_t> body;
    Wire wire = Wire::writing(body);
    wire(record);
    return body.size();
}

} // namespace zelt::devserver
