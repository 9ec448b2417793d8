// The rewards that the hub shows from tables of its own, because no reply lists them.
#pragma once

#include <array>

#include "core/build_settings.h"
#include "core/tables/items.h"

namespace core {

struct LevelStep {
  int level;
  std::array<Reward, 6> rewards;
};

// The level rush of a new zone.
inline constexpr std::array<LevelStep, 5> kLevelSteps{{
    {50, {{{31110055, 2}, {31110075, 2}, {31110045, 10}, {31110065, 10}, {33111236, 100}, {33111236, 100}}}},
    {80, {{{31110055, 2}, {31110075, 2}, {31110045, 10}, {31110065, 10}, {33111236, 200}, {33111236, 200}}}},
    {100, {{{31110055, 3}, {31110075, 3}, {31110045, 10}, {33111216, 50}, {33111236, 300}, {33111236, 300}}}},
    {150, {{{31110055, 3}, {31110075, 3}, {31110065, 10}, {33111216, 50}, {33111236, 400}, {33111236, 400}}}},
    {200, {{{32110095, 1}, {32110135, 1}, {33111216, 50}, {33111216, 50}, {33111236, 500}, {33111236, 500}}}},
}};

constexpr int kNewPlayerTasks = 24;

// All three are empty for a number that is no task.
std::array<Reward, 3> newPlayerRewards(int task, Channel channel);

}  // namespace core
