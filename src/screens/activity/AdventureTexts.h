#pragma once

namespace zelt::adventure {

/// The language texts the adventure screens ask for by id.
enum AdventureText : int {
    NotEnoughGems = 2,
    NotEnoughWood = 13,
    TreeCannotGrow = 129,
    RobResting = 134,
    MoneyCaption = 520,
    TreeTooLowToRob = 527,
    ExperienceCaption = 540,
    /// "%d gems for %d action points?"
    BuyActionPointsQuestion = 543,
    NotEnoughGold = 550,
    NoMorePurchases = 587,
    LevelTooLowToBuy = 588,
    /// The wood, the hours and the next yield of a growth.
    GrowQuestion = 631,
    /// The wood shop's price.
    WoodPrice = 713,
    /// A rob candidate's tree level.
    CandidateTreeLevel = 738,
    EscortFromLevelUp = 945,
    NoPlundersLeft = 958,
    /// Minutes and seconds of a running escort.
    EscortRunning = 1521,
    /// Hours, minutes and seconds to the next refill.
    EscortRefill = 1522,
    EscortPlundered = 1523,
    /// With one text argument.
    EscortArrived = 1524,
    DifficultyLocked = 1532,
    ArenaLocked = 1541,
    UnlockLevelCaption = 1549,
    PlunderLocked = 1550,
    DefendLocked = 1551,
    WarTreeLocked = 1552,
    NotEnoughActionPoints = 1557,
};

} // namespace zelt::adventure
