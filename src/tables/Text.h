#pragma once

namespace zelt {

/// The rows of the language table that code asks for by id, in the order of their ids.
enum class Text : int {
    EquipAttack = 501,
    EquipDefence = 502,
    EquipHp = 503,
    EquipMp = 504,
    /// Between a stat's name and its value.
    EquipValueSeparator = 505,
    ArenaGiftGold = 516,
    ArenaGiftJewels = 517,
    ArenaGiftEnd = 518,
    Connecting = 589,
    SystemMailSender = 735,
    CombatReportSender = 736,
    TenThousands = 1100,
    HundredMillions = 1101,
    Thousands = 1102,
};

} // namespace zelt
