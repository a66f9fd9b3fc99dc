// Rounding, and comparing times and widths within the tolerance.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>

namespace tov {

/// Times, durations and squeeze factors that differ by less than this are equal.
inline constexpr float tolerance = 0.001F;

inline bool about_equal(float a, float b) { return std::abs(a - b) < tolerance; }

/// Rounds towards zero. Absurd values stop at a bound that leaves room for further arithmetic.
inline int truncated(double value) {
  constexpr double bound = 1e8;
  if (std::abs(value) <= bound) return static_cast<int>(value);  // nearly always, and never for a NaN
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -bound, bound));
}

constexpr std::uint64_t power_of_ten(int exponent) {
  std::uint64_t power = 1;
  for (int place = 0; place < exponent; ++place) power *= 10;
  return power;
}

/// Up to this power of ten, the product with a float is exact in a double.
inline constexpr int most_exact_decimals = 6;

/// A float's magnitude times ten to the `decimals`, rounded to the nearest whole number and a tie to even, as the
/// float's exact value is rounded in a decimal text; nothing where the product might not be exact in a double.
inline std::optional<std::uint64_t> exact_units(float magnitude, int decimals) {
  constexpr double greatest_scaled = 1e18;  // below it, the product counts in a 64-bit integer
  if (decimals < 0 || decimals > most_exact_decimals) return std::nullopt;
  const double scaled = static_cast<double>(magnitude) * static_cast<double>(power_of_ten(decimals));
  if (!(scaled < greatest_scaled)) return std::nullopt;
  std::uint64_t units = static_cast<std::uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(units);
  if (fraction > 0.5 || (fraction == 0.5 && units % 2 == 1)) ++units;
  return units;
}

/// Rounds to the nearest integer, halves away from zero.
inline int nearest(float value) { return truncated(value + std::copysign(0.5, value)); }

inline int nearest_tenths(float value) { return nearest(10 * value); }

inline int nearest_halves_up(float value) { return truncated(std::floor(value + 0.5F)); }

/// Drops the fraction of a number that is meant to be whole, unless it falls just short of the next one.
inline int whole_part(float value) { return truncated(value + std::copysign(0.1F, value)); }

// Shifts are kept in the steps in which the output shows them.
constexpr float from_tenths(int tenths) { return 0.1F * static_cast<float>(tenths); }
constexpr float from_twentieths(int twentieths) { return 0.05F * static_cast<float>(twentieths); }

/// For a positive number.
constexpr int floor_log2(int number) { return static_cast<int>(std::bit_width(static_cast<unsigned>(number))) - 1; }

constexpr bool is_power_of_two(int number) { return number > 0 && (number & (number - 1)) == 0; }

constexpr bool is_odd(int number) { return number % 2 != 0; }

/// A division that rounds down, for a positive divisor, so that the remainder is never negative.
struct FloorDivision {
  int quotient = 0;
  int remainder = 0;
};

constexpr FloorDivision divide_down(int number, int divisor) {
  const int quotient = number / divisor;
  const int remainder = number % divisor;
  if (remainder < 0) return {quotient - 1, remainder + divisor};
  return {quotient, remainder};
}

/// The remainder that is never negative, for a positive divisor.
constexpr int modulo(int number, int divisor) { return divide_down(number, divisor).remainder; }

/// The size of a container, in the type in which everything here is counted.
constexpr int count_of(const auto& items) { return static_cast<int>(std::size(items)); }

}  // namespace tov
