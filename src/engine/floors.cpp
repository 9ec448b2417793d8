#include "engine/floors.h"

#include <algorithm>

namespace engine {
namespace {

// How long the bottom of the frame must stay the same before it is kept as a floor. A floor is made from the
// picture the last frame left, so it costs little more than its copy: a tenth of a second is long enough to
// tell a still bottom from one that changes.
constexpr int kSteadyFrames = 6;
// How long calls must stay the same before they are kept, in a frame drawn again whole.
constexpr int kQuickFrames = 2;

// Whether the frame is drawn again whole anyway (a fade over all of it): then a floor costs only its copy.
bool drawnWhole(Changes& changes) {
  return std::ranges::any_of(changes.boxes(),
                             [&](const PixelBox& part) { return part.holds(changes.whole()); });
}

}  // namespace

void Floors::forget() {
  floor_ = 0;
  top_ = 0;
  top_frames_ = 0;
  steady_frames_ = 0;
}

// What changed under the floor is drawn on it again, and so on the picture too, even where it is hidden.
void Floors::findRepairs(Changes& changes) {
  repairs_.clear();
  if (floor_ == 0 || floor_ > changes.inPlace()) return;
  std::vector<PixelBox>& damage = changes.boxes();
  std::swap(damage, repairs_);
  for (size_t at = changes.unchanged(); at < floor_; ++at) {
    if (!changes.changed(at)) continue;
    changes.damage(changes.last()[at].footprint.box);
    changes.damage(changes.calls()[at].footprint.box);
  }
  std::swap(damage, repairs_);
  for (const PixelBox& part : repairs_) changes.damage(part);
}

// The floor is best just under a change above which much else changes, and under which many calls lie:
// it saves drawing those calls under each change above it. A change under it costs what it would without
// a floor, and two copies of its box.
std::pair<size_t, int64_t> Floors::floorWanted(const Changes& changes) const {
  std::pair<size_t, int64_t> best{0, 0};
  int64_t above = 0;  // the area of the changes from here up
  for (size_t at = changes.calls().size(); at-- > changes.unchanged();) {
    if (!changes.changed(at)) continue;
    const PixelBox& box = changes.calls()[at].footprint.box;
    above += static_cast<int64_t>(box.right - box.left) * (box.bottom - box.top);
    if (at > changes.inPlace()) continue;
    const int64_t score = static_cast<int64_t>(at) * above;
    if (score > best.second) best = {at, score};
  }
  return best;
}

// Once the bottom of the frame has stayed the same long enough, it is drawn whole and kept, and the rest of
// the frame is drawn whole over it.
void Floors::update(Changes& changes) {
  if (floor_ > changes.inPlace()) floor_ = 0;
  updateTop(changes);
  if (!device_.keepsFloor()) return;
  const auto [wanted, score] = changes.forgotten() ? std::pair<size_t, int64_t>{0, 0} : floorWanted(changes);
  if (steady_frames_ == 0 || score > steady_score_) {
    steady_ = wanted;
    steady_score_ = score;
  }
  steady_in_place_ = steady_frames_ > 0 ? std::min(steady_in_place_, changes.inPlace()) : changes.inPlace();
  const size_t next = std::min(steady_, steady_in_place_);
  steady_frames_ = next > 0 ? steady_frames_ + 1 : 0;
  // A floor is made again only where it would reach much higher or lower than the one kept. Under a fade
  // over the whole frame, which draws all of it again each frame, it is made as soon as the bottom has stayed
  // the same for two.
  if (steady_frames_ >= (drawnWhole(changes) ? kQuickFrames : kSteadyFrames)) {
    steady_frames_ = 0;
    if (floor_ == 0 || next > 2 * floor_ || 2 * next < floor_) {
      floor_ = next;
      top_ = 0;
      top_frames_ = 0;
      makeFloor(changes, 0, 0, floor_);
      return;
    }
  }
  repairFloor(changes);
  raiseTop(changes);
}

// The upper floor holds, over the floor, the calls up to the lowest that has changed since it was made. It
// goes as soon as one of them changes, and comes back once they have all stayed as they are long enough.
void Floors::updateTop(const Changes& changes) {
  size_t lowest = floor_ == 0 ? 0 : std::min(changes.inPlace(), changes.calls().size());
  for (size_t at = floor_; at < lowest; ++at) {
    if (changes.changed(at)) lowest = at;
  }
  if (top_ > lowest) top_ = 0;
  steady_top_ = top_frames_ > 0 ? std::min(steady_top_, lowest) : lowest;
  top_frames_ = steady_top_ > floor_ ? top_frames_ + 1 : 0;
}

void Floors::raiseTop(Changes& changes) {
  // Where the whole frame is drawn again anyway, the upper floor is made as soon as its calls have stayed as
  // they are for two frames.
  if (top_frames_ < (drawnWhole(changes) ? kQuickFrames : kSteadyFrames)) return;
  top_frames_ = 0;
  if (steady_top_ <= std::max(top_, floor_)) return;
  makeFloor(changes, 1, top_ > 0 ? top_ : floor_, steady_top_);
  top_ = steady_top_;
}

// The picture still shows the last frame, whose calls up to `to` are this frame's: it is the floor already
// wherever none of the last frame's calls above lay and nothing changed. Only the rest is drawn afresh for
// it, before the picture is kept, and drawn again from the floor for this frame.
void Floors::makeFloor(Changes& changes, int level, size_t from, size_t to) {
  for (size_t at = to; at < changes.last().size(); ++at) changes.damage(changes.last()[at].footprint.box);
  changes.growDamage();
  changes.replay(device_, from, to, top_ > 0 && from == top_ ? 1 : 0);
  device_.saveFloor(level);
}

void Floors::repairFloor(Changes& changes) {
  if (floor_ == 0 || repairs_.empty()) return;
  std::vector<PixelBox>& damage = changes.boxes();
  std::swap(damage, repairs_);
  changes.replay(device_, 0, floor_, 0);
  for (const PixelBox& part : damage) device_.saveFloor(0, part);
  if (top_ > 0) {
    changes.replay(device_, floor_, top_, 0);
    for (const PixelBox& part : damage) device_.saveFloor(1, part);
  }
  std::swap(damage, repairs_);
}

}  // namespace engine
