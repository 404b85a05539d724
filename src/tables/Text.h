#pragma once

namespace zelt {

/// The rows of the language table that code asks for by id, in the order of their ids.
enum class Text : int {
    /// A hero operation asked without a hero.
    NoHeroChosen = 82,
    EquipAttack = 501,
    EquipDefence = 502,
    EquipHp = 503,
    EquipMp = 504,
    /// Between a stat's name and its value.
    EquipValueSeparator = 505,
    ArenaGiftGold = 516,
    ArenaGiftJewels = 517,
    ArenaGiftEnd = 518,
    SweepGold = 520,
    /// The count of a bag row, before its number.
    BagCount = 523,
    /// A role name that is empty or holds a forbidden word.
    RoleNameRefused = 569,
    /// The battle's round caption, with the round number.
    RoundCaption = 574,
    /// Shown when a chat line is sent without words.
    ChatEmpty = 577,
    Connecting = 589,
    UpdateServerUnreachable = 590,
    SweepPoints = 591,
    /// The sale confirmation, with the money it brings.
    SaleTotal = 593,
    NothingToSell = 594,
    /// After a server's number.
    ServerNumberSuffix = 599,
    ServerFull = 601,
    ServerRecommended = 602,
    ServerStopped = 603,
    AccountEmpty = 605,
    AccountNotAlphanumeric = 606,
    PasswordEmpty = 607,
    PasswordLength = 608,
    PasswordsDiffer = 609,
    ServerOpen = 614,
    /// The game server could not be reached, or the connection to it broke.
    ConnectionLost = 615,
    /// The connection broke while a request waited for its answer.
    ConnectionLostDuringRequest = 616,
    /// A request waited for its answer as long as the busy overlay stands.
    RequestUnanswered = 613,
    /// The first of the four lines of each page of the story.
    StoryPageOne = 620,
    StoryPageTwo = 624,
    NotEnoughWood = 671,
    MaterialMissing = 672,
    /// The skip button refused, with the level from which skipping opens.
    SkipOpensAtLevel = 696,
    UpdateUnpackFailed = 706,
    ServerClosed = 710,
    ChooseServer = 711,
    /// The speed button refused, with the level from which speed-up opens.
    SpeedOpensAtLevel = 714,
    VersionError = 715,
    AccountPlaceholder = 724,
    PasswordPlaceholder = 725,
    PasswordAgainPlaceholder = 726,
    AllServers = 728,
    RecentServers = 729,
    SystemMailSender = 735,
    CombatReportSender = 736,
    /// The base lines of equipment, one a stat (attack, defence, HP, MP), each with its value.
    EquipAttackLine = 743,
    EquipDefenceLine = 744,
    EquipHpLine = 745,
    EquipMpLine = 746,
    /// The strengthen preview once the piece is at three times the player's level.
    StrengthenPreviewCapped = 749,
    /// The strengthen lines, each with the strengthened value and its increase per level.
    EquipAttackStrengthenLine = 753,
    EquipDefenceStrengthenLine = 754,
    EquipHpStrengthenLine = 755,
    EquipMpStrengthenLine = 756,
    StrengthenAtLimit = 759,
    /// The empty texts of the equipment list's compound, sell and strengthen modes.
    NothingToCompound = 796,
    NothingToSellListed = 797,
    NoEquipment = 798,
    /// Inheriting from a hero to itself.
    SameHeroTwice = 815,
    StrengthenTimesAtLimit = 864,
    /// The sale warnings about pieces of the two highest grades.
    SaleWarnsRed = 903,
    SaleWarnsPurple = 904,
    SaleWarningStart = 934,
    SaleWarningAnd = 935,
    /// Opens the line that says what a sweep gave.
    SweepGained = 946,
    /// A hero's level.
    HeroLevel = 974,
    TenThousands = 1100,
    HundredMillions = 1101,
    Thousands = 1102,
    /// The refine bonus of the upgrade preview, in percent.
    RefineBonus = 1530,
    /// Stands as the sender of system and notice chat lines.
    SystemChatSender = 1548,
    StoryPageThree = 1553,
    /// A hero's level and level cap.
    HeroLevelOfCap = 2800,
    HeroLevelCap = 2801,
    /// What a training costs, in draughts and gold or jewels.
    TrainingCostGold = 2802,
    TrainingCostJewels = 2803,
    /// The heading of a training's new values: before the server's roll has come, and after.
    TrainingRolling = 2804,
    TrainingNewValues = 2805,
    /// The mana a skill costs.
    SkillManaCost = 2806,
    /// The hero book's count: the heroes held, of all the book lists.
    HeroBookHeld = 3100,
};

} // namespace zelt
