/*
 * Runs the arena on one ladder of user ids, best first, where seeded rivals and players stand side
 * by side. Opening the arena or challenging somebody seeds the ladder if it is empty and puts a
 * new player at its bottom. A challenge simulates a fight between two line-ups, saves the
 * challenger's role, moves the places and sends the arena afresh. The ladder and the day records
 * are shared by all sessions, so the request handlers and `seedArena` take the social lock, and
 * the helpers below them count on it being held.
 */
#include "devserver/FightRules.h"
#include "devserver/FightSimulator.h"
#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/NewRole.h"
#include "devserver/ResultText.h"
#include "devserver/RoleAttributes.h"
#include "devserver/SocialMail.h"
#include "devserver/StageRules.h"

#include "base/Format.h"
#include "protocol/packets/Arena.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Hero.h"

#include <algorithm>
#include <array>

namespace zelt::devserver {
namespace {

// Challenges that cost no gems; `dayRecord` starts the count over on a new day.
constexpr int32_t CHALLENGES_A_DAY = 5;
/// What a challenge costs once the day's are spent, in gems. The screen asks for more than that before it sends
/// one, and so does the server.
constexpr int32_t EXTRA_CHALLENGE_GEMS = 50;
// The challenger earns gold for a loss too. `memberOf` puts these same sums on every ladder entry,
// so what the screen shows is what `challenge` pays.
constexpr int32_t WIN_GOLD = 500;
constexpr int32_t WIN_EXP = 0;
constexpr int32_t LOSS_GOLD = 100;
/// Competitors above the player and below it.
constexpr size_t ABOVE = 8;
constexpr size_t BELOW = 2;
// The best places, sent besides the player's neighbours wherever the player stands.
constexpr size_t TOP = 10;
constexpr int64_t DAY_MS = 24 * 3600 * 1000LL;

/// The seeded rivals: the strongest first, each weaker by rank, so that a new player can climb from the bottom.
constexpr std::array<const char*, 30> RIVALS = {
    "Aldric",  "Brenna", "Caius",  "Dagny",  "Eamon",  "Freya", "Gideon", "Hilde",  "Ivor",   "Jorunn",
    "Kestrel", "Leif",   "Maelis", "Njal",   "Orla",   "Piers", "Quill",  "Rowena", "Sten",   "Thora",
    "Ulric",   "Vesna",  "Wulf",   "Xanthe", "Ysolde", "Zoran", "Astrid", "Bram",   "Corwin", "Dunya"};
constexpr int16_t STRONGEST_LEVEL = 40;
constexpr int16_t WEAKEST_LEVEL = 3;

// Marks the user ids of seeded rivals; `isArenaRival` tells them from players by it.
constexpr std::string_view RIVAL_PREFIX = "arena-rival-";

// Depends on the place alone, so a restarted server finds the rivals it stored before: place 0 is
// always "arena-rival-1".
std::string rivalUser(size_t place)
{
    return std::string(RIVAL_PREFIX) + std::to_string(place + 1);
}

/// The ladder of rivals, made once: each rival is a stored role like any player's.
void seedLadder(GameWorld& world)
{
    auto& ladder = world.social.ladder;
    // Seeding a ladder that is already filled would list every rival a second time.
    if (!ladder.empty())
        return;
    const size_t count = RIVALS.size();
    for (size_t place = 0; place < count; ++place) {
        const std::string user = rivalUser(place);
        // A rival already in the store is taken as it is. One that can be neither made nor saved
        // is left off, and the ladder is shorter by a place.
        if (!world.roles.find(user)) {
            // Strength falls with the place: places 0 to 4 get six heroes, places 25 to 29 get
            // one. The level runs evenly between its two ends, so place 15 gets three heroes and
            // level 40 - 37 * 15 / 29 = 21.
            const size_t heroes = 6 - place * 6 / count;
            const auto level =
                static_cast<int16_t>(STRONGEST_LEVEL - (STRONGEST_LEVEL - WEAKEST_LEVEL) * int(place) / int(count - 1));
            auto role = makeRivalRole(world, RIVALS[place], level, heroes, place);
            if (!role || !world.roles.save(user, *role))
                continue;
        }
        ladder.push_back(user);
    }
}

/// The player's place, 0 the best; a player new to the arena joins at the bottom.
size_t placeOf(GameWorld& world, const std::string& userId)
{
    auto& ladder = world.social.ladder;
    const auto found = std::ranges::find(ladder, userId);
    if (found != ladder.end())
        return size_t(found - ladder.begin());
    ladder.push_back(userId);
    // A place on the ladder earns the day's reward at once.
    mailArenaReward(world, userId, true);
    return ladder.size() - 1;
}

// The player's record with its challenge count brought up to the current day. The count is reset
// when first looked at on a new day, so no timer is needed, but code that reads `challengesUsed`
// has to come through here.
SocialRecord& dayRecord(GameWorld& world, const std::string& userId)
{
    SocialRecord& record = world.social.records[userId];
    const int64_t today = StageRules::dayOf(world.now());
    if (record.arenaDay != today) {
        record.arenaDay = today;
        record.challengesUsed = 0;
    }
    return record;
}

// What the screen shows of one place, or nothing when its role is not found; the callers then skip
// that place.
std::optional<ArenaMember> memberOf(GameWorld& world, size_t place)
{
    const auto role = world.roles.find(world.social.ladder[place]);
    if (!role)
        return std::nullopt;
    ArenaMember member;
    member.m_rank = static_cast<int32_t>(place);
    member.m_player = role->m_guid;
    member.m_name = role->m_name;
    member.m_level = role->m_level;
    member.m_vipLevel = role->m_vipLevel;
    member.m_winMoney = WIN_GOLD;
    member.m_winExp = WIN_EXP;
    member.m_loseMoney = LOSS_GOLD;
    // Heroes keep their slot numbers: the hero of slot 3 fills entry 3, and an empty slot leaves
    // its entry untouched.
    for (size_t slot = 0; slot < role->m_lineUp.size(); ++slot)
        for (const PlacedHero& hero : role->m_heroes)
            if (role->m_lineUp[slot].IsValid() && hero.m_hero.m_guid == role->m_lineUp[slot])
                member.m_heroIds[slot] = hero.m_hero.m_tableId;
    return member;
}

// Serves both the opening of the arena and the end of a challenge. The caller holds the social
// lock.
void tellArena(GameSession& session)
{
    GameWorld& world = session.world();
    seedLadder(world);
    const size_t place = placeOf(world, session.userId());
    const SocialRecord& record = dayRecord(world, session.userId());
    GCArenaAskEnterRetPacket arena;
    arena.m_rank = static_cast<int32_t>(place);
    arena.m_giftId = arenaGiftOf(place);
    // The remainder counts from midnight of the clock's epoch, without a local time zone. At
    // 18:00, 64,800,000 ms are gone and 21,600,000 are left, which is sent as 21600.
    const auto sinceMidnight =
        std::chrono::duration_cast<std::chrono::milliseconds>(world.now().time_since_epoch()).count() % DAY_MS;
    // In seconds, to the next day's reward.
    arena.m_welfareCd = static_cast<int32_t>((DAY_MS - sinceMidnight) / 1000);
    // Paid challenges are counted as well, so after seven the difference would be -2.
    arena.m_challengesRemaining = std::max(0, CHALLENGES_A_DAY - record.challengesUsed);
    arena.m_challengeMoney = EXTRA_CHALLENGE_GEMS;
    arena.m_fightCd = 0;
    // Place 12 of 31 shows places 4 to 14 without itself. The test before the subtraction matters,
    // for these sizes are unsigned and place 3 less 8 would wrap to a huge number.
    const size_t first = place > ABOVE ? place - ABOVE : 0;
    const size_t last = std::min(world.social.ladder.size(), place + BELOW + 1);
    for (size_t other = first; other < last; ++other)
        if (other != place)
            if (auto member = memberOf(world, other))
                arena.m_members.add(*member);
    // This list may hold the player and repeat neighbours already sent above.
    for (size_t top = 0; top < std::min(TOP, world.social.ladder.size()); ++top)
        if (auto member = memberOf(world, top))
            arena.m_rankMembers.add(*member);
    session.send(arena);
}

void enter(GameSession& session, Role&, CGArenaAskEnterPacket&)
{
    const std::lock_guard lock(session.world().social.lock);
    tellArena(session);
}

// The fighters in slot order, each told its slot. Empty slots are passed over, and an empty result
// makes `challenge` refuse.
std::vector<Fighter> lineUpOf(const GameTables& tables, const Role& role)
{
    std::vector<Fighter> fighters;
    for (size_t slot = 0; slot < role.m_lineUp.size(); ++slot)
        for (const PlacedHero& hero : role.m_heroes)
            if (role.m_lineUp[slot].IsValid() && hero.m_hero.m_guid == role.m_lineUp[slot])
                fighters.push_back(fight_rules::heroFighter(tables, hero.m_hero, static_cast<int>(slot)));
    return fighters;
}

/// The ladder place of the player whose role has `guid`, or the ladder's size.
size_t placeByGuid(GameWorld& world, X_GUID guid)
{
    // Requests name a role's identifier while the ladder holds user ids, so each place's role is
    // looked up until one matches.
    auto& ladder = world.social.ladder;
    for (size_t place = 0; place < ladder.size(); ++place)
        if (const auto role = world.roles.find(ladder[place]); role && role->m_guid == guid)
            return place;
    return ladder.size();
}

void challenge(GameSession& session, Role& role, CGArenaChallengePacket& request)
{
    GameWorld& world = session.world();
    const std::lock_guard lock(world.social.lock);
    seedLadder(world);
    const size_t mine = placeOf(world, session.userId());
    const size_t theirs = placeByGuid(world, request.m_guid);
    if (theirs >= world.social.ladder.size() || theirs == mine)
        return session.refuse(ResultText::ARENA_NO_RIVAL);
    const std::string rivalUserId = world.social.ladder[theirs];
    const auto rival = world.roles.find(rivalUserId);
    SocialRecord& record = dayRecord(world, session.userId());
    // The sixth challenge of a day is the first that costs gems.
    const bool extra = record.challengesUsed >= CHALLENGES_A_DAY;
    if (extra && role.m_stone <= EXTRA_CHALLENGE_GEMS)
        return session.refuse(ResultText::NOT_ENOUGH_STONE);

    // The rival's side comes from its stored role, so its player need not take part.
    FightSetup setup;
    setup.attackers = lineUpOf(world.tables, role);
    if (rival)
        setup.defenders = lineUpOf(world.tables, *rival);
    setup.defendersArePlayers = true;
    setup.seed = static_cast<uint64_t>(world.random(0, std::numeric_limits<int>::max()));
    if (setup.attackers.empty() || setup.defenders.empty())
        return session.refuse(ResultText::LINE_UP_INVALID);
    const FightTables tables = fight_rules::tablesOf(world.tables);
    GCFightInfoPacket fight;
    fight.m_fight = FightSimulator(tables).fight(setup);
    const bool won = fight.m_fight.m_result == 1;

    if (extra)
        role.spendStone(EXTRA_CHALLENGE_GEMS);
    const int32_t gold = won ? WIN_GOLD : LOSS_GOLD;
    role.m_gold += gold;
    if (!session.save())
        return;
    // Counted only once the role is saved: after a failed save no challenge is used up and nobody
    // changes place.
    ++record.challengesUsed;
    // A win over a better-placed rival takes its place; the rival steps down into the winner's. Only the ladder
    // changes: the rival's role is untouched.
    if (won && theirs < mine) {
        // Only the two trade places: a winner from 20 over a rival at 12 stands at 12, the rival
        // at 20, and those between stay. `mine` is now the loser's place, which is why the next
        // test reads it.
        std::swap(world.social.ladder[theirs], world.social.ladder[mine]);
        if (!isArenaRival(world.social.ladder[mine])) {
            Mail report = systemMail(MAIL_BATTLE_REPORT, "Arena report",
                                     formatText("%s beat you in the arena and took your place.", role.m_name.view()));
            deliverMail(world, rivalUserId, report);
        }
    }
    GCArenaChallengePrizePacket prize;
    prize.m_gold = gold;
    prize.m_exp = WIN_EXP;
    session.send(prize);
    session.send(fight);
    // Sent after the swap and the count, so the screen shows the new place and the challenges
    // left.
    tellArena(session);
    using namespace AttributeBit;
    tellAttributes(session, {GOLD, STONE});
}

/// The heroes of another player with what they wear. The client knows none of that player's items, so each worn
/// piece travels as its table id in the identifier's low word.
void detail(GameSession& session, Role& role, CGArenaAskDetailPacket& request)
{
    GameWorld& world = session.world();
    std::optional<Role> other;
    {
        // Only the search needs the ladder. The role is copied out, so the list is built and sent
        // without holding up other sessions.
        const std::lock_guard lock(world.social.lock);
        const size_t place = placeByGuid(world, request.m_guid);
        if (place < world.social.ladder.size())
            other = world.roles.find(world.social.ladder[place]);
    }
    if (!other || other->m_guid == role.m_guid)
        return session.refuse(ResultText::ARENA_NO_RIVAL);
    GCNewHeroListPacket list;
    list.m_owner = other->m_guid;
    list.m_containerType = 0;
    list.m_containerSize = static_cast<int32_t>(other->m_heroes.size());
    for (PlacedHero hero : other->m_heroes) {
        for (HeroEquipSlot& slot : hero.m_hero.m_equipment) {
            if (!slot.m_equip.IsValid())
                continue;
            // A worn piece missing from the player's items goes out blank; its real identifier
            // would be misread as a table id.
            const auto piece = std::ranges::find_if(
                other->m_equipment, [&](const PlacedItem& item) { return item.m_item.m_guid == slot.m_equip; });
            slot.m_equip = piece == other->m_equipment.end()
                               ? X_GUID{}
                               : X_GUID(0, static_cast<uint32_t>(piece->m_item.m_tableId));
        }
        list.m_heroes.add(hero);
    }
    session.send(list);
}

} // namespace

void seedArena(GameWorld& world)
{
    // Takes the lock that `seedLadder` needs, for callers that do not hold it.
    const std::lock_guard lock(world.social.lock);
    seedLadder(world);
}

bool isArenaRival(std::string_view userId)
{
    return userId.starts_with(RIVAL_PREFIX);
}

void fileArena(GameRequests& requests)
{
    requests.onPlaying<CGArenaAskEnterPacket>(enter);
    requests.onPlaying<CGArenaChallengePacket>(challenge);
    requests.onPlaying<CGArenaAskDetailPacket>(detail);
}

} // namespace zelt::devserver
