#pragma once

namespace zelt::home {

/// The language texts the home hub asks for by id.
enum HomeText : int {
    NotEnoughGems = 2,
    /// "%d gems for %d action points?"
    BuyActionPointsQuestion = 543,
    ActionPointPurchasesUsedUp = 587,
    LevelTooLowToBuyActionPoints = 588,
    ComingSoon = 806,
    /// The sender of announcements copied into the chat.
    AnnouncementSender = 1548,
};

} // namespace zelt::home
