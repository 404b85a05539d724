#pragma once

#include "ui/Kit.h"

namespace zelt::social {

/// The language texts the social screens show, by their ids in the language table.
enum class SocialText : int {
    CannotRevenge = 123,
    RankWord = 513,
    WelfareIn = 515,
    PrizeWord = 516,
    Jewels = 517,
    GoldWord = 520,
    NotEnoughGems = 550,
    NoChallengesLeft = 560,
    ChapterClosed = 579,
    ChatLevel = 583,
    Progress = 584,
    ChatTooFast = 585,
    RewardFormat = 592,
    DeleteMail = 727,
    NextVipLevel = 920,
    LevelUpReward = 960,
    TenThousand = 1100,
    HundredMillion = 1101,
    Thousand = 1102,
    OpenMail = 1501,
    NoMail = 2162,
    RevengeTaken = 3200,
    JewelsName = 3201,
    GiftChest = 3202,
};

inline std::string text(SocialText id)
{
    return kit::text(static_cast<int>(id));
}

} // namespace zelt::social
