#include "devserver/GameFeatures.h"
#include "devserver/GameSession.h"
#include "devserver/NewRole.h"
#include "devserver/ResultText.h"
#include "devserver/Rivals.h"
#include "devserver/RoleAttributes.h"
#include "devserver/RoleData.h"
#include "devserver/RoleItems.h"
#include "devserver/SocialMail.h"
#include "devserver/StageRules.h"

#include "base/Format.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/GiftPack.h"

#include <algorithm>
#include <ctime>

namespace zelt::devserver {
namespace {

/// A system mail of kind 1 carries gold and gems; other kinds carry up to two items.
constexpr int32_t KIND_MONEY = 1;
/// An attack report's first value: above 0 while the player may still take revenge.
constexpr int32_t REVENGE_ALLOWED = 1;
constexpr int32_t UNREAD = 0;
constexpr int32_t OPENED = 1;
constexpr int32_t WELCOME_ITEMS = 5;
constexpr int32_t WELCOME_GOLD_ITEMS = 2;
/// The arena's daily reward when its gift pack is missing from the tables.
constexpr int32_t REWARD_GOLD = 1000;

// The attachment block's second and third values: gold or the first item's table id, and that item's count.
int32_t firstValue(const Mail& mail)
{
    return static_cast<int32_t>(mail.m_attackerHigh);
}
int32_t firstCount(const Mail& mail)
{
    return static_cast<int32_t>(mail.m_attackerLow);
}
void setFirst(Mail& mail, int32_t value, int32_t count)
{
    mail.m_attackerHigh = static_cast<uint32_t>(value);
    mail.m_attackerLow = static_cast<uint32_t>(count);
}

MailCategory categoryOf(const Mail& mail)
{
    if (mail.m_type == Mail::CombatReport)
        return MailCategory::Reports;
    const bool battle = mail.m_type == Mail::System &&
                        (mail.m_extraKind == MAIL_ARENA_REWARD || mail.m_extraKind == MAIL_BATTLE_REPORT);
    return battle ? MailCategory::Battle : MailCategory::General;
}

/// What the mail gives when it is read: gold and gems, or items by table id and count.
struct Attachment {
    int32_t gold = 0;
    int32_t gems = 0;
    std::vector<std::pair<int32_t, int32_t>> items;
};

Attachment attachmentOf(const Mail& mail)
{
    Attachment given;
    if (mail.m_type != Mail::System)
        return given;
    if (mail.m_extraKind == KIND_MONEY) {
        given.gold = std::max(0, firstValue(mail));
        given.gems = std::max(0, mail.m_extra[2]);
        return given;
    }
    if (firstCount(mail) > 0)
        given.items.emplace_back(firstValue(mail), firstCount(mail));
    if (mail.m_extra[1] > 0)
        given.items.emplace_back(mail.m_extra[0], mail.m_extra[1]);
    return given;
}

/// A robbery that a ready-made role's box starts with.
struct ReadyReport {
    std::optional<Role> robber;
    int32_t wood = 0;
};

/// Gives the role what the mails hold; false, giving nothing, when the bag cannot take it all.
bool give(GameWorld& world, Role& role, std::vector<Mail*> mails, std::set<Role::Container>& changed)
{
    const Role before = role;
    for (Mail* mail : mails) {
        const Attachment given = attachmentOf(*mail);
        role.m_gold += given.gold;
        role.m_stone += given.gems;
        for (const auto& [tableId, count] : given.items) {
            const auto containers = giveItem(world, role, tableId, count);
            if (!containers) {
                role = before;
                return false;
            }
            changed.insert(containers->begin(), containers->end());
        }
    }
    return true;
}

/// Reads the unread mails among `mails`: gives what they hold and marks them opened, then tells the client.
void readMails(GameSession& session, Role& role, Mailbox& box, std::vector<Mail*> mails)
{
    std::erase_if(mails, [](const Mail* mail) { return mail->m_status != UNREAD; });
    std::set<Role::Container> changed;
    if (!give(session.world(), role, mails, changed))
        return session.refuse(ResultText::BAG_FULL);
    if (!session.save())
        return;
    for (Mail* mail : mails)
        mail->m_status = OPENED;
    for (const Role::Container container : changed)
        tellItems(session, role, container);
    using namespace AttributeBit;
    tellAttributes(session, {GOLD, STONE});
    tellMailbox(session, box);
}

/// The mail the server sends of its own accord: a welcome with a gift, once, and the arena's reward of the day to a
/// player on the ladder (also mailed when the player joins it). The veteran finds with the welcome the report of a
/// robbery by `robber`, so that revenge can be tried at once.
void sendServerMail(GameWorld& world, const std::string& userId, Mailbox& box, const ReadyReport& robbed)
{
    if (!box.welcomed) {
        box.welcomed = true;
        Mail welcome = systemMail(MAIL_GIFT, "Welcome to Zelt", "Heroes are waiting. Here is something for the road.");
        const auto items = world.tables.rows<CommonItemTable>();
        if (items.begin() != items.end()) {
            setFirst(welcome, (*items.begin()).id(), WELCOME_ITEMS);
            auto second = items.begin();
            if (++second != items.end()) {
                welcome.m_extra[0] = (*second).id();
                welcome.m_extra[1] = WELCOME_GOLD_ITEMS;
            }
        }
        fileMail(world, userId, welcome);
        if (robbed.robber)
            fileMail(world, userId, robberyReport(*robbed.robber, robbed.wood));
    }
    mailArenaReward(world, userId, false);
}

Mailbox& boxOf(GameSession& session)
{
    return session.world().social.mailboxes[session.userId()];
}

/// The robbery the veteran's box starts with: the weakest of the arena's seeded rivals took two hours of the
/// veteran's wood.
ReadyReport readyReportOf(GameWorld& world, const std::string& userId, const Role& role)
{
    if (userId != VETERAN_USER)
        return {};
    for (Rival& rival : rivalsOf(world, role.m_guid))
        if (isArenaRival(rival.userId))
            return {std::move(rival.role), woodRobbedFrom(world.tables, role)};
    return {};
}

void openBox(GameSession& session, Role& role, CGMailAskOpenPacket&)
{
    GameWorld& world = session.world();
    // Looked up before the lock: the ladder takes it too.
    const ReadyReport robbed = readyReportOf(world, session.userId(), role);
    const std::lock_guard lock(world.social.lock);
    Mailbox& box = boxOf(session);
    // New mail reaches this session through its inbox; what is asked for here is the whole box.
    sendServerMail(world, session.userId(), box, robbed);
    tellMailbox(session, box);
}

Mail* findMail(Mailbox& box, int32_t index)
{
    const auto found = std::ranges::find(box.mails, index, &Mail::m_index);
    return found == box.mails.end() ? nullptr : &*found;
}

void readOne(GameSession& session, Role& role, CGMailReadPacket& request)
{
    const std::lock_guard lock(session.world().social.lock);
    Mailbox& box = boxOf(session);
    Mail* mail = findMail(box, request.m_value);
    if (!mail)
        return tellMailbox(session, box);
    readMails(session, role, box, {mail});
}

void readAll(GameSession& session, Role& role, CGMailReadAllPacket& request)
{
    const std::lock_guard lock(session.world().social.lock);
    Mailbox& box = boxOf(session);
    std::vector<Mail*> mails;
    for (Mail& mail : box.mails)
        if (static_cast<int32_t>(categoryOf(mail)) == request.m_value)
            mails.push_back(&mail);
    readMails(session, role, box, mails);
}

void deleteOne(GameSession& session, Role&, CGMailDelPacket& request)
{
    const std::lock_guard lock(session.world().social.lock);
    Mailbox& box = boxOf(session);
    std::erase_if(box.mails, [&](const Mail& mail) { return mail.m_index == request.m_value; });
    tellMailbox(session, box);
}

void deleteAll(GameSession& session, Role&, CGMailDelAllPacket& request)
{
    const std::lock_guard lock(session.world().social.lock);
    Mailbox& box = boxOf(session);
    std::erase_if(box.mails,
                  [&](const Mail& mail) { return static_cast<int32_t>(categoryOf(mail)) == request.m_value; });
    tellMailbox(session, box);
}

/// The words after a robbery's that tell how to take its revenge.
std::string revengeInvitation(std::string_view robber)
{
    return formatText(" Take revenge: rob %s's tree in return.", robber);
}

} // namespace

void mailArenaReward(GameWorld& world, const std::string& userId, bool push)
{
    Mailbox& box = world.social.mailboxes[userId];
    const int64_t today = StageRules::dayOf(world.now());
    const auto& ladder = world.social.ladder;
    const auto place = std::ranges::find(ladder, userId);
    if (place == ladder.end() || box.rewardedDay == today)
        return;
    box.rewardedDay = today;
    const auto rank = static_cast<size_t>(place - ladder.begin());
    Mail reward = systemMail(MAIL_ARENA_REWARD, "Arena reward",
                             "Your place on the arena ladder earned this today. Keep it, or climb higher.");
    const auto gift = world.tables.find<GiftPackTable>(arenaGiftOf(rank));
    reward.m_attackerHigh = static_cast<uint32_t>(gift ? gift->prizeGold() : REWARD_GOLD);
    reward.m_extra[2] = gift ? gift->gems() : 0;
    if (push)
        deliverMail(world, userId, reward);
    else
        fileMail(world, userId, reward);
}

Mail systemMail(int32_t subType, std::string_view title, std::string_view text)
{
    Mail mail;
    mail.m_type = Mail::System;
    mail.m_status = UNREAD;
    mail.m_extraKind = subType;
    mail.m_title.set(title);
    mail.m_content.set(text);
    return mail;
}

Mail robberyReport(const Role& robber, int32_t wood)
{
    Mail mail;
    mail.m_type = Mail::CombatReport;
    mail.m_status = UNREAD;
    mail.m_sender = robber.m_guid;
    mail.m_senderName = robber.m_name;
    mail.m_extraKind = REVENGE_ALLOWED;
    mail.m_attackerHigh = robber.m_guid.high();
    mail.m_attackerLow = robber.m_guid.low();
    mail.m_title.set("Your war tree was robbed");
    mail.m_content.set(formatText("%s robbed your war tree of %d wood.", robber.m_name.view(), wood) +
                       revengeInvitation(robber.m_name.view()));
    return mail;
}

void spendRevenge(Mail& report)
{
    report.m_extraKind = 0;
    // What happened stays; how to answer it goes, so that the report no longer invites what it refuses.
    const std::string_view content = report.m_content.view();
    const std::string invitation = revengeInvitation(report.m_senderName.view());
    if (content.ends_with(invitation))
        report.m_content.set(std::string(content.substr(0, content.size() - invitation.size())));
}

Mail* revengeableReport(GameWorld& world, const std::string& userId, int32_t index)
{
    Mailbox& box = world.social.mailboxes[userId];
    const auto found = std::ranges::find_if(box.mails, [&](const Mail& mail) {
        return mail.m_index == index && mail.m_type == Mail::CombatReport && mail.m_extraKind > 0;
    });
    return found == box.mails.end() ? nullptr : &*found;
}

Mailbox& fileMail(GameWorld& world, const std::string& userId, Mail mail)
{
    Mailbox& box = world.social.mailboxes[userId];
    const std::time_t now = GameWorld::Clock::to_time_t(world.now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    mail.m_index = box.nextIndex++;
    mail.m_date = (utc.tm_year + 1900) * 10000 + (utc.tm_mon + 1) * 100 + utc.tm_mday;
    mail.m_time = utc.tm_hour * 10000 + utc.tm_min * 100 + utc.tm_sec;
    box.mails.push_back(mail);
    // The box holds what one packet carries: the oldest go first.
    if (box.mails.size() > decltype(MailBoxData::m_mails)::CAPACITY)
        box.mails.erase(box.mails.begin());
    return box;
}

void deliverMail(GameWorld& world, const std::string& userId, Mail mail)
{
    const Mailbox& box = fileMail(world, userId, std::move(mail));
    GCMailOpenPacket fresh;
    for (const Mail& kept : box.mails)
        fresh.m_mailBox.m_mails.add(kept);
    world.sessions.postAll([userId, fresh](GameSession& session) mutable {
        if (session.playing() && session.userId() == userId) {
            fresh.m_mailBox.m_guid = session.playing()->m_guid;
            session.send(fresh);
        }
    });
}

void tellMailbox(GameSession& session, const Mailbox& box)
{
    GCMailOpenPacket open;
    if (const Role* role = session.playing())
        open.m_mailBox.m_guid = role->m_guid;
    for (const Mail& mail : box.mails)
        open.m_mailBox.m_mails.add(mail);
    session.send(open);
}

void fileMail(GameRequests& requests)
{
    requests.onPlaying<CGMailAskOpenPacket>(openBox);
    requests.onPlaying<CGMailReadPacket>(readOne);
    requests.onPlaying<CGMailReadAllPacket>(readAll);
    requests.onPlaying<CGMailDelPacket>(deleteOne);
    requests.onPlaying<CGMailDelAllPacket>(deleteAll);
}

} // namespace zelt::devserver
