#pragma once

namespace zelt {

/// The language-table rows the campaign screens ask for by id.
enum class CampaignText : int {
    /// "Experience %d, gold %d".
    SweepRewards = 531,
    RechargeForGold = 550,
    /// The refresh cost, twice.
    RefreshChallenges = 570,
    NotEnoughActionPoints = 571,
    FreeSweepsLeft = 921,
    SweepNeedsFiveStars = 922,
    SweepNeedsVip = 923,
    SweepResults = 924,
    CaptionFiveStarsToSweep = 925,
    CaptionVipToSweep = 926,
    /// The gold a sweep costs.
    CaptionSweepCost = 927,
    CaptionActionPoints = 930,
    CaptionSuggestedLevel = 931,
    CaptionChallengesToday = 932,
};

} // namespace zelt
