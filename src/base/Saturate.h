#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace zelt {

/// Arithmetic on numbers that come from outside (a server's reply, a table cell), held to the range of their type
/// instead of wrapping or overflowing: a sum past the largest value is the largest value, and so on.

template <std::integral T>
constexpr T saturatingAdd(T a, T b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < T{} ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T saturatingSub(T a, T b)
{
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b > T{} ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T saturatingMul(T a, T b)
{
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < T{}) != (b < T{}) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// A number of another type as the nearest `To`: a value past the range is its nearest end, a fraction is cut
/// towards zero, and a floating-point value that is not a number is 0.
template <std::integral To, class From>
requires std::is_arithmetic_v<From>
constexpr To clampedCast(From value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (value != value)
            return 0;
        // Both ends are powers of two (or 0), which every floating-point type holds exactly.
        From above = 1;
        for (int bit = 0; bit < Limits::digits; ++bit)
            above *= 2;
        if (value >= above)
            return Limits::max();
        if (value <= static_cast<From>(Limits::min()))
            return Limits::min();
        return static_cast<To>(value);
    } else {
        if (std::cmp_greater(value, Limits::max()))
            return Limits::max();
        if (std::cmp_less(value, Limits::min()))
            return Limits::min();
        return static_cast<To>(value);
    }
}

} // namespace zelt
