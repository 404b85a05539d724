#pragma once

namespace zelt {

class PlayerData;

namespace home {

/// The local player's data, or null before the player has entered the game.
PlayerData* selfData();

/// The click that every button of the home hub plays.
void playClick();

/// Pushes a game event without arguments.
void push(int eventId);

} // namespace home
} // namespace zelt
