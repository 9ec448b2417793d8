// A player with no plan, for breaking the game on purpose.
//
// KINGDOMS_SEED repeats a run, and KINGDOMS_ROUNDS makes it longer than the one in ./check.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/routes.h"
#include "drive/driver.h"
#include "engine/director.h"

namespace monkey {

inline int fromEnvironment(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : usual;
}

// Fewer where each step is drawn twice over.
inline int rounds() {
  return fromEnvironment("KINGDOMS_ROUNDS", std::getenv("KINGDOMS_DRAWN_FROM_CHANGES") ? 40 : 250);
}

// Said at once, as a sanitizer ends the process without a word from the test.
inline uint32_t announcedSeed() {
  const int seed = fromEnvironment("KINGDOMS_SEED", 1);
  std::fprintf(stderr, "Repeat with KINGDOMS_SEED=%d KINGDOMS_ROUNDS=%d\n", seed, rounds());
  return seed;
}

inline std::vector<std::string> everyScreen() {
  std::vector<std::string> names;
  for (const screens::Destination& destination : app::routes()) names.emplace_back(destination.name);
  return names;
}

inline std::string nameOf(const testing::TestParamInfo<std::string>& info) { return info.param; }

class Monkey {
 public:
  Monkey(drive::Driver& game, uint32_t seed) : game_(game), dice_(seed) {}

  engine::Random& dice() { return dice_; }

  // One tap, drag, text or back key, and a pause of some length.
  void act() {
    const int choice = dice_.below(100);
    if (engine::director().focus() && choice < 70) {
      type();
    } else if (choice < 55) {
      game_.tap(somethingShown());
    } else if (choice < 85) {
      game_.tap(anywhere());
    } else if (choice < 98) {
      drag();
    } else {
      game_.back();
    }
    constexpr engine::Seconds kPauses[] = {0, 0, 0.05, 0.15, 0.15, 0.3, 0.3, 2};
    game_.wait(kPauses[dice_.below(std::size(kPauses))]);
  }

 private:
  // Mostly above the bottom bar, which would only lead away.
  engine::Point anywhere() { return {dice_.below(480), dice_.below(dice_.below(10) == 0 ? 800 : 710)}; }

  // Buttons are preferred, and among them those on top.
  engine::Point somethingShown() {
    std::vector<drive::Seen> shown = game_.peek().pictures;
    if (dice_.below(3) > 0)
      std::erase_if(shown, [](const auto& seen) { return !seen.what.starts_with("Button/"); });
    std::erase_if(shown, [](const auto& seen) { return seen.what.starts_with("Background/lb"); });
    const int count = static_cast<int>(shown.size());
    return shown.empty() ? anywhere() : shown[std::max(dice_.below(count), dice_.below(count))].at;
  }

  void drag() {
    game_.press(anywhere());
    for (int moves = dice_.below(4); moves > 0; --moves) game_.move(anywhere());
    game_.release(anywhere());
  }

  void type() {
    constexpr const char* kTexts[] = {
        "赵", "云中老将", "a1", "%s%n{}",
        "😀",  "\xff\xe4", " ",  "天下大势分久必合合久必分周末七国分争并入于秦及秦灭之后楚汉分争又并入于汉"};
    game_.type(kTexts[dice_.below(std::size(kTexts))]);
    if (engine::director().focus() && dice_.below(2) == 0) game_.enter();
  }

  drive::Driver& game_;
  engine::Random dice_;
};

}  // namespace monkey
