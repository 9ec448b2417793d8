/*
 * Turns one line of text into one driver call and one line of JSON. answer() splits off the
 * command, perform() picks the call, and Arguments reads the rest from the same stream as the call
 * needs it. A std::runtime_error on the way becomes an "error" object, so the session goes on.
 */
#include "drive/protocol.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace drive {
namespace {

using nlohmann::json;

constexpr double kLargestNumber = 1e6;

class Arguments {
 public:
  explicit Arguments(std::istream& line) : line_(line) {}

  double number() {
    double value = 0;
    // The bound also keeps draw's conversion to int in range.
    if (!(line_ >> value) || std::abs(value) > kLargestNumber) throw std::runtime_error("expected a number");
    return value;
  }

  double amount() {
    const double value = number();
    if (value < 0) throw std::runtime_error("expected a number of 0 or more");
    return value;
  }

  // Braces fix the order of evaluation from left to right, so x is read before y; call parentheses
  // would not promise that.
  engine::Point point() { return {number(), number()}; }

  std::string word() {
    std::string text;
    line_ >> text;
    return text;
  }

  // Everything after the one space that follows the command.
  std::string rest() {
    // ignore() drops just the one separating space, so further spaces belong to the text: with two
    // spaces before "hi", the result is " hi".
    std::string text;
    std::getline(line_.ignore(), text);
    return text;
  }

 private:
  std::istream& line_;
};

json listed(const std::vector<Seen>& things, const char* key) {
  // Two decimals are enough to aim by: 12.3456 becomes 12.35. Widening to double first keeps float
  // noise out of the printed number.
  const auto rounded = [](float value) { return std::round(double{value} * 100) / 100; };
  json list = json::array();
  for (const Seen& seen : things)
    list.push_back({{key, seen.what},
                    {"x", rounded(seen.at.x)},
                    {"y", rounded(seen.at.y)},
                    {"box",
                     {rounded(seen.box.origin.x), rounded(seen.box.origin.y), rounded(seen.box.size.width),
                      rounded(seen.box.size.height)}}});
  return list;
}

json described(const Sight& sight) {
  return {{"screen", sight.screen},
          {"busy", sight.busy},
          {"texts", listed(sight.texts, "text")},
          {"pictures", listed(sight.pictures, "name")},
          {"animations", listed(sight.animations, "name")},
          {"tips", sight.tips},
          {"sounds", sight.sounds},
          {"host", sight.host},
          {"missing", sight.missing}};
}

json perform(Driver& driver, const std::string& command, Arguments arguments) {
  if (command == "see") return described(driver.see());
  if (command == "draw") {
    const Cost cost = driver.draw(static_cast<int>(arguments.amount()));
    return {{"ms", cost.ms},
            {"uploads", cost.uploads},
            {"files", cost.files},
            {"late", cost.late},
            {"waited", cost.waited}};
  }

  // clang-format off
  if (command == "open") driver.open(arguments.word());
  else if (command == "press") driver.press(arguments.point());
  else if (command == "move") driver.move(arguments.point());
  else if (command == "release") driver.release(arguments.point());
  else if (command == "tap") driver.tap(arguments.point());
  else if (command == "back") driver.back();
  else if (command == "type") driver.type(arguments.rest());
  else if (command == "enter") driver.enter();
  else if (command == "wait") driver.wait(arguments.amount());
  else if (command == "shot") driver.shot(arguments.rest());
  else throw std::runtime_error("unknown command: " + command);
  // clang-format on
  return json::object();
}

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
  // A line from a Windows-style source still ends in a carriage return after getline; left in, it
  // would become part of typed text or a file name.
  std::istringstream words(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
  std::string command;
  words >> command;
  json result;
  try {
    result = perform(driver, command, Arguments(words));
  } catch (const std::runtime_error& error) {
    result = {{"error", error.what()}};
  }
  // An indent of -1 keeps the JSON on one line. With replace, bytes that are not valid UTF-8 are
  // substituted, where the default handler would throw.
  return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace drive
