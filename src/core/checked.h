// Look-ups and arithmetic for numbers that come from a server or a table, and so may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <type_traits>

namespace core {

template <class Array>
using ElementOf = std::remove_cvref_t<decltype(*std::data(std::declval<Array&>()))>;

constexpr bool inRange(const auto& array, int64_t index) { return index >= 0 && index < std::ssize(array); }

// A copy of the element, or the fallback where there is none.
template <class Array>
constexpr ElementOf<Array> at(const Array& array, int64_t index, ElementOf<Array> fallback = {}) {
  return inRange(array, index) ? std::data(array)[index] : fallback;
}

// Sets the element, if there is one.
template <class Array>
constexpr void store(Array& array, int64_t index, const ElementOf<Array>& value) {
  if (inRange(array, index)) std::data(array)[index] = value;
}

// The count, brought between 0 and the size of the array.
constexpr int countIn(const auto& array, int64_t count) {
  return static_cast<int>(std::clamp<int64_t>(count, 0, std::ssize(array)));
}

// The first `count` elements, or as many as there are.
constexpr auto firstOf(auto& array, int64_t count) {
  return std::span(std::data(array), countIn(array, count));
}

// The nearest int.
constexpr int saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int saturatingAdd(int left, int right) { return saturate(int64_t{left} + right); }
constexpr int saturatingSub(int left, int right) { return saturate(int64_t{left} - right); }
constexpr int saturatingMul(int left, int right) { return saturate(int64_t{left} * right); }

// Cuts off the fraction as a cast does, but is defined for every value. Not-a-number gives 0.
constexpr int toInt(double value) {
  if (value != value) return 0;
  return static_cast<int>(
      std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Integer division and its remainder; both are 0 when the divisor is.
constexpr int divide(int dividend, int divisor) {
  return divisor == 0 ? 0 : saturate(int64_t{dividend} / divisor);
}
constexpr int modulo(int dividend, int divisor) {
  return divisor == 0 ? 0 : saturate(int64_t{dividend} % divisor);
}

// part / whole in single precision; 0 when the whole is.
constexpr float ratio(int64_t part, int64_t whole) {
  return whole == 0 ? 0.0F : static_cast<float>(part) / static_cast<float>(whole);
}

// How full a bar is: the ratio, kept between 0 and 1.
constexpr float fraction(int64_t part, int64_t whole) { return std::clamp(ratio(part, whole), 0.0F, 1.0F); }

}  // namespace core
