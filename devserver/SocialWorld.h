#pragma once

#include "protocol/packets/Human.h"
#include "protocol/packets/Mail.h"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace zelt::devserver {

/// One player's mail, as the server keeps it until the player deletes it.
struct Mailbox {
    std::vector<Mail> mails;
    int32_t nextIndex = 1;
    bool welcomed = false;
    /// The day (days since the epoch) of the last arena reward mailed.
    int64_t rewardedDay = -1;
};

/// One player's arena day and quests.
struct SocialRecord {
    int64_t arenaDay = -1;
    int32_t challengesUsed = 0;
    /// Breaks by stage id, for the quests: once for a stage passed before the server started, and every won fight
    /// and sweep since.
    std::map<int32_t, int32_t> stageWins;
    std::set<int32_t> claimedQuests;
    std::chrono::steady_clock::time_point lastChat{};
};

/// What the players of the server share beyond their roles: the arena ladder (user ids, best first), their
/// mailboxes and their day's arena and quest records. The ladder and the mail live while the server runs. Every
/// access holds `lock`.
struct SocialWorld {
    std::mutex lock;
    std::vector<std::string> ladder;
    std::map<std::string, Mailbox> mailboxes;
    std::map<std::string, SocialRecord> records;
    /// The chat's last lines, oldest first, for players who come later.
    std::deque<GCChatPacket> recentChat;
};

} // namespace zelt::devserver

namespace zelt::devserver {

/// The arena gift of a place on the ladder (0 the best): its GiftPack.tab key.
inline int32_t arenaGiftOf(size_t place)
{
    return place == 0 ? 1 : place < 3 ? 2 : 3;
}

} // namespace zelt::devserver
