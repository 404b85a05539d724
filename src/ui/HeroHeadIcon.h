#pragma once

#include "ui/LogicTouchItem.h"

#include <memory>
#include <string>
#include <string_view>

namespace zelt {

/// What a hero card shows of one hero.
struct HeroLook {
    int growRate = 0;
    /// 1 to 6: the quality letter and the number of stars.
    int quality = 0;
    int advancedLevel = 0;
    /// The hero's type code; its last digit picks the type icon.
    int typeCode = 0;
};

/// The picture of a quality letter (codes 1 to 5) or of a type icon (6 to 11); empty for any other code.
std::string GetQualityString(int code);

/// A hero's portrait card: frame and background in its colour, quality letter, twinkling stars, type icon, and
/// its level and rank-up level taking turns.
class HeroHeadIcon : public LogicTouchItem {
public:
    static constexpr const char* CARD = "QV_n_bg_baise.png";
    static constexpr int LEVEL_TEXT = 974;
    static constexpr int RANK_TEXT = 975;
    /// The names of the card's marks.
    static constexpr const char* GRADE_NAME = "card-grade";
    static constexpr const char* STAR_NAME = "card-star";
    static constexpr const char* LEVEL_NAME = "card-level";
    static constexpr const char* RANK_NAME = "card-rank";

    /// A grade outside 1 to 6 gives a plain touchable item of the portrait.
    static std::shared_ptr<LogicTouchItem> createWithFile(std::string_view portrait, Callbacks callbacks, int grade,
                                                          bool movable, int priority, int level, const HeroLook* hero,
                                                          bool nextGrade);

    /// The star's endless twinkle.
    static void itemback(Node& star);

private:
    void decorate(std::string_view portrait, const HeroLook& hero, int level, bool nextGrade);
};

} // namespace zelt
