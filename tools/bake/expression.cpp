/*
 * Evaluates arithmetic text by recursive descent, working out numbers as it reads and building no
 * tree. evaluate() makes one Parser per call, whose methods go from the loosest binding to the
 * tightest: comparison, sum, product, factor. Each takes what it understands off the front of the
 * remaining text; brackets and arguments lead back to comparison. Blanks are not skipped, so
 * "min(w, h)" fails where "min(w,h)" works.
 */
#include "bake/expression.h"

#include <fmt/format.h>
#include <glib.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bake {
namespace {

// In [0, 1), and the same for the same arguments.
double scatter(double index, double seed) {
  // Arguments are told apart in steps of 1/64. The 1 added to the seed keeps index 0 with seed 0
  // from giving zero bits, which the rounds below would leave at zero.
  uint64_t bits = static_cast<uint64_t>(std::llround(index * 64)) * 0x9E3779B97F4A7C15U +
                  static_cast<uint64_t>(std::llround(seed * 64) + 1) * 0xD1B54A32D192ED03U;
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 29)) * 0xBF58476D1CE4E5B9U;
  // The upper 53 bits fit a double exactly, so the result cannot round up to 1.
  return std::ldexp(static_cast<double>(bits >> 11), -53);
}

// Passes through the scatter() values at whole x. The weight is flat at both ends of a cell, so
// cells join without a kink: x = 2.25 gives t = 0.25 and a weight of about 0.16 for the value at
// 3.
double noise(double x, double seed) {
  const double cell = std::floor(x);
  const double t = x - cell;
  return std::lerp(scatter(cell, seed), scatter(cell + 1, seed), t * t * (3 - 2 * t));
}

constexpr double kDegree = std::numbers::pi / 180;

struct Function {
  std::string_view name;
  size_t arity;
  double (*call)(const double*);
};

// Arguments are worked out before the call, so "if" does not shield the branch it drops: an
// unknown name there still throws.
constexpr Function kFunctions[] = {
    {"min", 2, [](const double* a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const double* a) { return std::max(a[0], a[1]); }},
    {"pow", 2, [](const double* a) { return std::pow(a[0], a[1]); }},
    {"abs", 1, [](const double* a) { return std::abs(a[0]); }},
    {"floor", 1, [](const double* a) { return std::floor(a[0]); }},
    {"sin", 1, [](const double* a) { return std::sin(a[0] * kDegree); }},
    {"cos", 1, [](const double* a) { return std::cos(a[0] * kDegree); }},
    {"if", 3, [](const double* a) { return a[0] != 0 ? a[1] : a[2]; }},
    {"rand", 2, [](const double* a) { return scatter(a[0], a[1]); }},
    {"noise", 2, [](const double* a) { return noise(a[0], a[1]); }},
};

class Parser {
 public:
  Parser(std::string_view text, const Values& values) : text_(text), rest_(text), values_(values) {}

  double whole() {
    const double value = comparison();
    // comparison() takes at most one < or >, so "1<2<3" ends here with "<3" left over.
    if (!rest_.empty()) fail("unexpected text");
    if (!std::isfinite(value)) fail("no finite result");
    return value;
  }

 private:
  [[noreturn]] void fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("{} in '{}'", what, text_));
  }

  bool take(char c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double comparison() {
    const double left = sum();
    if (take('<')) return left < sum();
    if (take('>')) return left > sum();
    return left;
  }

  double sum() {
    for (double value = product();;) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*')) {
        value *= factor();
      } else if (take('/')) {
        value /= factor();
      } else if (take('%')) {
        // The result has the sign of the left side: -7%3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take('-')) return -factor();
    if (take('(')) {
      const double value = comparison();
      if (!take(')')) fail("missing ')'");
      return value;
    }
    // A word is letters, digits and dots, so 1e3 is a number, but 1e-3 breaks off at the minus and
    // fails as the unknown name 1e.
    size_t length = 0;
    while (length < rest_.size() && (g_ascii_isalnum(rest_[length]) || rest_[length] == '.')) ++length;
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    if (const auto number = toNumber(word)) return *number;
    return take('(') ? call(word) : variable(word);
  }

  double variable(std::string_view name) const {
    // Counts the characters of the value, not its bytes; the value need not be a number.
    const bool counted = name.ends_with(".length");
    const auto value = values_.find(counted ? name.substr(0, name.find('.')) : name);
    if (value == values_.end()) fail(fmt::format("unknown name '{}'", name));
    if (counted) return static_cast<double>(g_utf8_strlen(value->second.c_str(), -1));
    const auto number = toNumber(value->second);
    if (!number) fail(fmt::format("{}='{}' is no number", name, value->second));
    return *number;
  }

  double call(std::string_view name) {
    std::vector<double> arguments{comparison()};
    while (take(',')) arguments.push_back(comparison());
    if (!take(')')) fail("missing ')'");
    for (const Function& function : kFunctions) {
      if (function.name == name && function.arity == arguments.size()) return function.call(arguments.data());
    }
    fail(fmt::format("no function '{}' of {} arguments", name, arguments.size()));
  }

  std::string_view text_;
  std::string_view rest_;
  const Values& values_;
};

}  // namespace

// The whole text must be a number: "12px", "+5" and an empty text give nothing.
std::optional<double> toNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

double evaluate(std::string_view expression, const Values& values) {
  return Parser(expression, values).whole();
}

}  // namespace bake
