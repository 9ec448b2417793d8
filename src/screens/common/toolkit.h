// The words that every screen is written in: the engine's nodes, the game's texts, its fonts and colours.
#pragma once

#include <fmt/core.h>

#include <limits>

#include "core/checked.h"
#include "core/state/flags.h"
#include "core/text/gb.h"
#include "core/text/numbers.h"
#include "core/tip.h"
#include "engine/armature.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "screens/common/sound.h"

namespace screens {

using namespace engine;
using namespace core::literals;
using core::a2u;
using core::showtip;
using state::take;

constexpr Point kScreenCentre{240, 400};

constexpr Color kRed{255, 0, 0};
constexpr Color kGold{255, 215, 0};

// In the fonts that begin with '+', ':' is drawn as a percent sign.
namespace font {
constexpr AtlasFont kOther{"Font/other.png", {11, 16}, '+'};
constexpr AtlasFont kCounter{"Font/other2.png", {11, 16}, '+'};
constexpr AtlasFont kPower{"Font/zhanli.png", {14, 21}, '0', "-"};
constexpr AtlasFont kLevel{"Font/dengji.png", {16, 24}, '0', "-"};
constexpr AtlasFont kGauge{"Font/jingyan.png", {9, 12}, '/'};
constexpr AtlasFont kExperience{"Font/jingyannum.png", {8, 12}, '/'};
constexpr AtlasFont kTroops{"Font/bingli.png", {17, 16}, '0', "-"};
constexpr AtlasFont kDamage{"Font/fightdown.png", {39, 52}, '-'};
constexpr AtlasFont kRank{"Font/rank.png", {25, 38}, '0', "-"};
}  // namespace font

// A hit box in view coordinates. Its edges do not belong to it, and one that is not given is open.
struct Zone {
  static constexpr float kFar = std::numeric_limits<float>::infinity();

  float left = -kFar;
  float right = kFar;
  float top = -kFar;
  float bottom = kFar;

  constexpr bool contains(Point at) const {
    return at.x > left && at.x < right && at.y > top && at.y < bottom;
  }
};

// The error sound, and a tip that says why.
void refuse(std::string_view tip);

// From 0 to `count` - 1.
int randomBelow(int count);

}  // namespace screens
