#pragma once

#include "devserver/GameWorld.h"
#include "devserver/Role.h"

#include <string>

namespace zelt::devserver {

class GameSession;

/// The mail categories the client asks to read or delete at once: attack reports are a category of their own.
enum class MailCategory : int32_t { General = 0, Battle = 1, Reports = 2 };
/// The sub-types of system mail: 1 and 2 belong to the battle category, any other to the general one.
inline constexpr int32_t MAIL_ARENA_REWARD = 1;
inline constexpr int32_t MAIL_BATTLE_REPORT = 2;
inline constexpr int32_t MAIL_GIFT = 3;

/// Files `mail` in the user's box, numbered and dated now. The caller holds `world.social.lock`.
Mailbox& fileMail(GameWorld& world, const std::string& userId, Mail mail);
/// Files `mail` in the user's box and sends the new box to the user's sessions in the game.
/// The caller holds `world.social.lock`.
void deliverMail(GameWorld& world, const std::string& userId, Mail mail);
/// Mails the arena's reward of the day for the user's ladder place, once a day; `push` sends the new box to the
/// user's sessions. The caller holds `world.social.lock`.
void mailArenaReward(GameWorld& world, const std::string& userId, bool push);
/// A system mail of the server with its words.
Mail systemMail(int32_t subType, std::string_view title, std::string_view text);
/// The attack report a player gets when `robber` robbed that player's war tree of `wood`: it allows revenge, and
/// its attachment block names the robber (the revenge flag, then the identifier's high and low words).
Mail robberyReport(const Role& robber, int32_t wood);
/// The attack report of the user's box at `index` that still allows revenge; null when there is none. The caller
/// holds `world.social.lock`.
Mail* revengeableReport(GameWorld& world, const std::string& userId, int32_t index);
/// Revenge was taken: the report allows no more, and its words no longer invite it.
void spendRevenge(Mail& report);
/// Sends the user's box to `session`. The caller holds `world.social.lock`.
void tellMailbox(GameSession& session, const Mailbox& box);

} // namespace zelt::devserver
