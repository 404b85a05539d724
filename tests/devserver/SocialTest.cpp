/*
 * Exercises what players do around each other on a running server: the arena ladder, chat, mail
 * and quests. A request may be answered by several packets, and some arrive unasked, such as the
 * reward mail for joining the ladder, so the tests take or skip packets in a fixed order before
 * they send again. State is carried along a test on purpose: places, gems, mails and quest states
 * left by one request decide the answer to the next. One test edits the stored role while the
 * server is stopped, to start from a known number of gems.
 */
#include "GameWorldFixture.h"

#include "devserver/DevServer.h"
#include "devserver/ResultText.h"
#include "devserver/RoleStore.h"

#include "protocol/packets/Arena.h"
#include "protocol/packets/Campaign.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "protocol/packets/Login.h"
#include "protocol/packets/Mail.h"
#include "protocol/packets/Mission.h"

#include <algorithm>

namespace zelt::devserver {
namespace {

using Social = GameWorldFixture;

// Takes the arena's answer and no more. A player's first entry also brings a reward mail, which is
// left waiting, so the caller has to take it before it expects anything else.
std::optional<GCArenaAskEnterRetPacket> enterArena(GameClient& client)
{
    CGArenaAskEnterPacket enter;
    client.send(enter);
    return client.take<GCArenaAskEnterRetPacket>();
}

/// Skips packets until one of `P` arrives.
template <class P>
std::optional<P> takeNext(GameClient& client)
{
    // A packet can only be taken as its own type, so the kinds that may be skipped are spelled
    // out. A kind not listed, a negative id or 32 skipped packets end the search and record a
    // failure.
    for (int skipped = 0; skipped < 32; ++skipped) {
        const int16_t id = client.nextId();
        if (id == P::ID)
            return client.take<P>();
        if (id < 0)
            break;
        if (id == GCFightInfoPacket::ID)
            client.take<GCFightInfoPacket>();
        else if (id == GCArenaChallengePrizePacket::ID)
            client.take<GCArenaChallengePrizePacket>();
        else if (id == GCRetHumanDetailAttrPacket::ID)
            client.take<GCRetHumanDetailAttrPacket>();
        else if (id == GCNewItemListPacket::ID)
            client.take<GCNewItemListPacket>();
        else
            break;
    }
    // Records the failure without stopping the test; callers that need the packet assert on the
    // empty result.
    ADD_FAILURE() << "no packet " << P::ID;
    return std::nullopt;
}

TEST_F(Social, ANewcomerJoinsTheLadderAtItsFootAndTakesARivalsPlaceByBeatingIt)
{
    auto client = loggedIn("veteran");
    const auto arena = enterArena(*client);
    ASSERT_TRUE(arena);
    ASSERT_FALSE(arena->m_members.empty());
    EXPECT_EQ(arena->m_rankMembers.size(), 10u);
    // Remembered because the places after the fight are compared with it.
    const int32_t start = arena->m_rank;
    EXPECT_GE(start, 20) << "behind the seeded rivals";
    EXPECT_EQ(arena->m_challengesRemaining, 5);
    EXPECT_GT(arena->m_welfareCd, 0);
    const auto reward = client->take<GCMailOpenPacket>();
    ASSERT_TRUE(reward) << "a place on the ladder is mailed the day's reward";
    ASSERT_EQ(reward->m_mailBox.m_mails.size(), 1u);
    EXPECT_EQ(reward->m_mailBox.m_mails[0].m_extraKind, 1);
    // The rival just above: the weakest of those above.
    const auto above = std::ranges::max_element(arena->m_members, {}, &ArenaMember::m_rank);
    // Ranks count upwards from the top, so the largest number among the members is the nearest
    // rival: for a start at 21 it has to be 20.
    ASSERT_EQ(above->m_rank, start - 1);
    EXPECT_NE(above->m_heroIds[0], -1);

    CGArenaAskDetailPacket detail;
    detail.m_guid = above->m_player;
    client->send(detail);
    const auto heroes = client->take<GCNewHeroListPacket>();
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->m_owner, above->m_player);
    ASSERT_FALSE(heroes->m_heroes.empty());
    // What the rival wears travels by table id.
    const auto& worn = heroes->m_heroes[0].m_hero.m_equipment;
    EXPECT_TRUE(std::ranges::any_of(worn, [](const HeroEquipSlot& slot) {
        // Whole division leaves the leading digits of the id: 10000010 gives 10 and counts as a
        // match, while 12021001 gives 12 and does not.
        return slot.m_equip.IsValid() && slot.m_equip.GetValue() / 1000000 == 10;
    }));

    CGArenaChallengePacket fight;
    fight.m_guid = above->m_player;
    client->send(fight);
    ASSERT_TRUE(client->take<GCArenaChallengePrizePacket>());
    const auto record = client->take<GCFightInfoPacket>();
    ASSERT_TRUE(record);
    // The fight may go either way, so the outcome is read from the record and the places are
    // checked against it.
    const bool won = record->m_fight.m_result == 1;
    const auto after = client->take<GCArenaAskEnterRetPacket>();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->m_challengesRemaining, 4);
    // A win takes the rival's place and the rival steps down into the winner's; a loss changes no place.
    EXPECT_EQ(after->m_rank, won ? start - 1 : start);
    // With a start at 21 and the rival at 20, a win gives the player 20 and the rival 21, and a
    // loss leaves both where they were.
    EXPECT_TRUE(std::ranges::any_of(after->m_members, [&](const ArenaMember& member) {
        return member.m_player == above->m_player && member.m_rank == (won ? start : start - 1);
    }));

    CGArenaAskDetailPacket unknown;
    unknown.m_guid = X_GUID(0x1234);
    // The challenge's details packet is still waiting. It is taken before the next request goes
    // out, so that the refusal is the next packet to arrive.
    takeNext<GCRetHumanDetailAttrPacket>(*client);
    client->send(unknown);
    const auto refused = client->take<GCGameResultPacket>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->m_resultId, 2160);
}

TEST_F(Social, AChallengePastTheDaysIsPaidInGemsAndRefusedAtFiftyOrFewerAsTheScreenRefusesIt)
{
    loggedIn("veteran").reset();
    stopServer();
    {
        // The store is opened after the server has stopped, and the end of the block closes it
        // before the server starts again, so the two do not use the file at the same time and the
        // veteran returns with 100 gems.
        RoleStore store(root + "/data/" + DevServer::ROLE_STORE);
        auto role = store.find("veteran");
        ASSERT_TRUE(role);
        role->m_stone = 100;
        ASSERT_TRUE(store.save("veteran", *role));
    }
    startServer();
    auto client = loggedIn("veteran");
    const auto arena = enterArena(*client);
    ASSERT_TRUE(arena);
    ASSERT_TRUE(client->take<GCMailOpenPacket>());
    ASSERT_FALSE(arena->m_members.empty());
    CGArenaChallengePacket fight;
    // The same rival is named in every challenge, whatever place either of them holds by then.
    fight.m_guid = arena->m_members[0].m_player;
    // The day's five, then one for 50 of the 100 gems; with 50 left the next is refused.
    for (int challenge = 1; challenge <= 6; ++challenge) {
        client->send(fight);
        // The arena's answer comes before the details, with the prize and the fight record skipped
        // on the way. Taking both leaves nothing of this challenge in front of the next answer.
        ASSERT_TRUE(takeNext<GCArenaAskEnterRetPacket>(*client)) << "challenge " << challenge;
        const auto attributes = takeNext<GCRetHumanDetailAttrPacket>(*client);
        ASSERT_TRUE(attributes);
        EXPECT_EQ(attributes->m_stone, challenge <= 5 ? 100 : 50) << "challenge " << challenge;
    }
    // The seventh challenge finds 50 gems left, exactly what the sixth cost, and is still refused:
    // the balance has to be above 50.
    client->send(fight);
    const auto refused = client->take<GCGameResultPacket>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->m_resultId, ResultText::NOT_ENOUGH_STONE);
}

TEST_F(Social, AChatLineReachesEveryPlayerOnlineCleanedAndAtItsPace)
{
    auto veteran = loggedIn("veteran");
    auto rival = loggedIn("arena-rival-1");
    auto newcomer = loggedIn("10001");
    CGChatPacket line;
    line.m_line.m_chatType = 1;
    // The control character and the stray byte are dropped and the five letters of the blocked
    // word become five stars. The space in front of the stray byte stays, hence the gap before the
    // exclamation mark.
    line.m_line.m_content.set("hi\x01 admin \xff!");
    veteran->send(line);
    // The sender is among the listeners, so its own line comes back to it cleaned like everyone
    // else's.
    for (GameClient* client : {veteran.get(), rival.get(), newcomer.get()}) {
        const auto heard = client->take<GCChatPacket>();
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->m_line.m_content.view(), "hi ***** !");
        EXPECT_EQ(heard->m_sourceName.view(), "Veteran");
        EXPECT_EQ(heard->m_line.m_chatType, 1);
    }
    // One who comes later is told the last lines on entering.
    auto late = loggedIn("10002");
    const auto told = late->take<GCChatPacket>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->m_line.m_content.view(), "hi ***** !");
    // Three refusals with different causes: the veteran has only just spoken, and the rival's text
    // is nothing but a control character and a space. The newcomer has said nothing yet and its
    // text is plain, so its number is owed to neither.
    struct Case {
        GameClient* who;
        std::string text;
        int32_t refusal;
    } cases[] = {{veteran.get(), "again", 585}, {newcomer.get(), "me too", 583}, {rival.get(), "\x02 ", 577}};
    for (const Case& c : cases) {
        CGChatPacket refused;
        refused.m_line.m_chatType = 1;
        refused.m_line.m_content.set(c.text);
        c.who->send(refused);
        // The refusal must be the next packet for its sender. Had the veteran's second line gone
        // out to the others, the newcomer would meet that line here first.
        const auto result = c.who->take<GCGameResultPacket>();
        ASSERT_TRUE(result) << c.text;
        EXPECT_EQ(result->m_resultId, c.refusal) << c.text;
    }
}

TEST_F(Social, TheWelcomeMailGivesItsItemsOnceAndMailIsDeletedOneOrAllByCategory)
{
    auto client = loggedIn("veteran");
    CGMailAskOpenPacket open;
    client->send(open);
    auto box = client->take<GCMailOpenPacket>();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->m_mailBox.m_mails.size(), 2u) << "the welcome and the veteran's report of a robbery";
    // Copied, because the box is replaced by each later answer while the indices of these two
    // mails are needed until the end.
    const Mail welcome = box->m_mailBox.m_mails[0];
    const Mail report = box->m_mailBox.m_mails[1];
    EXPECT_EQ(report.m_type, Mail::CombatReport);
    EXPECT_EQ(welcome.m_status, 0);
    EXPECT_EQ(welcome.m_attackerHigh, 12000001u);

    CGMailReadPacket read;
    read.m_value = welcome.m_index;
    // The mail is read twice. The first time its items arrive ahead of the box; the second time
    // just the box is awaited, with the mail still marked as read.
    for (int time = 0; time < 2; ++time) {
        client->send(read);
        if (time == 0)
            ASSERT_TRUE(client->take<GCNewItemListPacket>()) << "the attachment";
        box = takeNext<GCMailOpenPacket>(*client);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->m_mailBox.m_mails[0].m_status, 1);
    }

    // Entering the arena puts the player on the ladder, which earns the day's reward mail at once.
    ASSERT_TRUE(enterArena(*client));
    box = client->take<GCMailOpenPacket>();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->m_mailBox.m_mails.size(), 3u);
    EXPECT_EQ(box->m_mailBox.m_mails[2].m_extraKind, 1) << "a battle-category system mail";

    // Deleting category 1 takes the arena's reward alone: of three mails the welcome and the
    // robbery report remain.
    CGMailDelAllPacket battle;
    battle.m_value = 1;
    client->send(battle);
    box = client->take<GCMailOpenPacket>();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->m_mailBox.m_mails.size(), 2u);
    EXPECT_EQ(box->m_mailBox.m_mails[0].m_index, welcome.m_index);
    // A single mail is deleted by its own index, not by its position in the box, so the report
    // keeps its index when the welcome goes.
    CGMailDelPacket one;
    one.m_value = welcome.m_index;
    client->send(one);
    box = client->take<GCMailOpenPacket>();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->m_mailBox.m_mails.size(), 1u);
    EXPECT_EQ(box->m_mailBox.m_mails[0].m_index, report.m_index);
    // Attack reports are a category of their own.
    CGMailDelAllPacket reports;
    reports.m_value = 2;
    client->send(reports);
    box = client->take<GCMailOpenPacket>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->m_mailBox.m_mails.empty());
}

TEST_F(Social, AFinishedQuestIsClaimedOnce)
{
    auto client = loggedIn("veteran");
    CGAskMissionListPacket ask;
    client->send(ask);
    const auto list = client->take<GCMissionListPacket>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_missions.size(), 2u);
    EXPECT_EQ(list->m_missions[0].m_status, 2) << "its stage is passed";
    EXPECT_EQ(list->m_missions[1].m_status, 1);

    // Quest 1 is finished and can be claimed; claimed again, it is refused, and so is quest 2,
    // which is not finished.
    for (const int32_t quest : {1, 1, 2}) {
        CGSubmitMissionPacket claim;
        claim.m_value = quest;
        client->send(claim);
        // Looks at the next identifier without taking it, since a claim is answered either by a
        // result number or by an update followed by the role's details.
        if (client->nextId() == GCGameResultPacket::ID) {
            EXPECT_EQ(client->take<GCGameResultPacket>()->m_resultId, 2161) << quest;
            continue;
        }
        // The row lists its gold alone, so the two items it also names are not given.
        const auto update = client->take<GCUpdateMissionPacket>();
        ASSERT_TRUE(update);
        EXPECT_EQ(update->m_mission.m_status, 4);
        const auto attributes = client->take<GCRetHumanDetailAttrPacket>();
        ASSERT_TRUE(attributes);
        // The sum allows for one payment: paying the same quest twice would give 500000 and twice
        // QUEST_GOLD.
        EXPECT_EQ(attributes->m_gold, 500000 + QUEST_GOLD);
        EXPECT_EQ(attributes->m_stone, 5000);
    }
}

} // namespace
} // namespace zelt::devserver
