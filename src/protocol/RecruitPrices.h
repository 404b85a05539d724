#pragma once

#include <cstdint>

namespace zelt {

/// What a recruit by the store costs, by its kind: the client checks the player's purse against these before it
/// asks, and the server charges exactly these, so the price shown is the price paid.
struct RecruitPrices {
    static constexpr int32_t GOLD = 50000;
    static constexpr int32_t GEMS = 300;
    static constexpr int32_t TEN_FOR_GEMS = 2700;
};

} // namespace zelt
