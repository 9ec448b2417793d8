#include "engine/frame.h"

#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

bool same(const Rect& one, const Rect& other) { return one == other; }

bool same(const Transform& one, const Transform& other) {
  return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d &&
         one.shift == other.shift;
}

bool same(const Paint& one, const Paint& other) {
  return one.color == other.color && one.opacity == other.opacity && one.additive == other.additive;
}

// How long the bottom of the frame must stay the same before it is kept as a floor. A floor is made from the
// picture the last frame left, so it costs little more than its copy: a tenth of a second is long enough to
// tell a still bottom from one that changes.
constexpr int kSteadyFrames = 6;
// How long calls over the floor must stay the same before they are kept, in a frame drawn again whole.
constexpr int kQuickFrames = 2;

}  // namespace

void Frame::forget() {
  forgotten_ = true;
  last_.clear();
  floor_ = 0;
  top_ = 0;
  top_frames_ = 0;
  unchanged_ = 0;
  in_place_ = 0;
  steady_frames_ = 0;
}

void Frame::drawWhole() {
  std::swap(calls_, last_);
  damage_.assign(1, whole_);
  replay(0, calls_.size());
  std::swap(calls_, last_);
}

bool Frame::draw(const std::function<void()>& record) {
  const Point scale = device_.pixelScale();
  const PixelBox whole{0, 0, static_cast<int>(std::lround(kDesignSize.width * scale.x)),
                       static_cast<int>(std::lround(kDesignSize.height * scale.y))};
  if (whole != std::exchange(whole_, whole) || !device_.keepsFrame()) forget();

  calls_.clear();
  clip_ = kWholeScreen;
  owner_ = 0;
  index_ = 0;
  loose_ = 0;
  record();

  findDamage();
  if (!damage_.empty()) {
    updateFloor();
    replay(top_ > 0 ? top_ : floor_, calls_.size());
  }
  forgotten_ = false;
  std::swap(calls_, last_);
  return !damage_.empty();
}

std::unique_ptr<Texture> Frame::capture(const std::function<void()>& draw) {
  const Rect clip = clip_;
  auto picture = device_.capture([&] {
    direct_ = true;
    draw();
    direct_ = false;
  });
  clip_ = clip;
  return picture;
}

void Frame::clip(const Rect& rect) {
  if (direct_) return device_.clip(rect);
  clip_ = rect;
}

void Frame::fill(const Rect& rect, const Paint& paint) {
  if (direct_) return device_.fill(rect, paint);
  record(nullptr, {}, rect, {}, paint);
}

void Frame::draw(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
                 const Paint& paint) {
  if (direct_) return device_.draw(texture, source, target, transform, paint);
  record(&texture, source, target, transform, paint);
}

void Frame::paintFor(uint64_t node) {
  if (direct_) return;
  owner_ = node;
  index_ = node == 0 ? loose_ : 0;
}

void Frame::record(const Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
                   const Paint& paint) {
  const uint32_t index = index_++;
  if (owner_ == 0) loose_ = index_;
  // Mostly, a call is made just as the last frame's in the same place was, and lies where that lay.
  const size_t at = calls_.size();
  const bool as_before = !forgotten_ && at < last_.size() && last_[at].owner == owner_ &&
                         last_[at].index == index && last_[at].texture_id == (texture ? texture->id() : 0) &&
                         same(last_[at].source, source) && same(last_[at].target, target) &&
                         same(last_[at].transform, transform) && same(last_[at].paint, paint) &&
                         same(last_[at].clip, clip_);
  const Footprint footprint =
      as_before ? last_[at].footprint : device_.footprint(texture, source, target, transform, paint, clip_);
  if (footprint.box.empty()) return;
  calls_.push_back({owner_, index, texture, texture ? texture->id() : 0, source, target, transform, paint,
                    clip_, footprint});
}

bool Frame::looksAlike(const Call& one, const Call& other) {
  if (one.texture_id != other.texture_id || !same(one.paint, other.paint)) return false;
  // Laid at the same whole pixels, from the same, it lays the same pixels.
  const Footprint& laid = one.footprint;
  const Footprint& before = other.footprint;
  if (laid.placed && before.placed && laid.from == before.from && laid.to == before.to &&
      laid.box == before.box)
    return true;
  return same(one.source, other.source) && same(one.target, other.target) &&
         same(one.transform, other.transform) && same(one.clip, other.clip);
}

void Frame::findDamage() {
  damage_.clear();
  if (forgotten_) {
    damage_.push_back(whole_);
    return;
  }
  size_t& same = unchanged_;
  for (same = 0; same < calls_.size() && same < last_.size(); ++same) {
    const Call& call = calls_[same];
    const Call& before = last_[same];
    if (call.owner != before.owner || call.index != before.index || !looksAlike(call, before)) break;
  }
  for (in_place_ = same; in_place_ < calls_.size() && in_place_ < last_.size(); ++in_place_) {
    const Call& call = calls_[in_place_];
    const Call& before = last_[in_place_];
    if (call.owner != before.owner || call.index != before.index) break;
  }

  // Each call is looked for where the last frame had the call after the one matched before, and only
  // failing that by its key. A call that is found before one that came later in the last frame has moved
  // in the order, and is redrawn: so whatever is left alone keeps its order.
  matched_.assign(last_.size(), false);
  changed_before_.assign(last_.size(), true);
  counterpart_.assign(calls_.size(), kNone);
  changed_.assign(calls_.size(), true);
  indexed_ = false;
  size_t next = 0;
  size_t latest = 0;
  bool any_matched = false;
  for (size_t at_now = 0; at_now < calls_.size(); ++at_now) {
    const Call& call = calls_[at_now];
    std::optional<size_t> found;
    if (next < last_.size() && !matched_[next] && last_[next].owner == call.owner &&
        last_[next].index == call.index) {
      found = next;
    } else {
      if (!indexed_) indexLast();
      found = findLast(call);
    }
    if (!found) {
      damage(call.footprint.box);
      continue;
    }
    const Call& before = last_[*found];
    matched_[*found] = true;
    next = *found + 1;
    counterpart_[at_now] = *found;
    if ((any_matched && *found < latest) || !looksAlike(before, call)) {
      damage(before.footprint.box);
      damage(call.footprint.box);
    } else {
      changed_[at_now] = false;
      changed_before_[*found] = false;
    }
    latest = any_matched ? std::max(latest, *found) : *found;
    any_matched = true;
  }
  for (size_t at = 0; at < last_.size(); ++at) {
    if (!matched_[at]) damage(last_[at].footprint.box);
  }

  growDamage();
  std::erase_if(damage_, [this](const PixelBox& part) { return hidden(part); });

  // What changed under the floor is drawn on it again, and so on the picture too, even where it is hidden.
  repairs_.clear();
  if (floor_ > 0 && floor_ <= in_place_) {
    std::swap(damage_, repairs_);
    for (size_t at = unchanged_; at < floor_; ++at) {
      if (!changed_[at]) continue;
      damage(last_[at].footprint.box);
      damage(calls_[at].footprint.box);
    }
    std::swap(damage_, repairs_);
    for (const PixelBox& part : repairs_) damage(part);
  }
}

// A call that may be sampled differently once cut is redrawn whole, or not at all.
void Frame::growDamage() {
  for (bool grown = !damage_.empty(); grown;) {
    grown = false;
    for (const Call& call : calls_) {
      if (call.footprint.exact) continue;
      const PixelBox& box = call.footprint.box;
      const bool met = std::ranges::any_of(damage_, [&](const PixelBox& part) { return part.meets(box); });
      if (met && std::ranges::none_of(damage_, [&](const PixelBox& part) { return part.holds(box); })) {
        damage(box);
        grown = true;
      }
    }
  }
}

void Frame::indexLast() {
  indexed_ = true;
  size_t size = 16;
  while (size < 2 * last_.size()) size *= 2;
  by_key_.assign(size, 0);
  const size_t mask = size - 1;
  // Each call goes after those with its key that came before it, so a search meets them in their order.
  for (size_t at = 0; at < last_.size(); ++at) {
    size_t slot = keyOf(last_[at]) & mask;
    while (by_key_[slot] != 0) slot = (slot + 1) & mask;
    by_key_[slot] = static_cast<uint32_t>(at + 1);
  }
}

std::optional<size_t> Frame::findLast(const Call& call) const {
  const size_t mask = by_key_.size() - 1;
  for (size_t slot = keyOf(call) & mask; by_key_[slot] != 0; slot = (slot + 1) & mask) {
    const size_t at = by_key_[slot] - 1;
    if (!matched_[at] && last_[at].owner == call.owner && last_[at].index == call.index) return at;
  }
  return std::nullopt;
}

// The floor is best just under a change above which much else changes, and under which many calls lie:
// it saves drawing those calls under each change above it. A change under it costs what it would without
// a floor, and two copies of its box.
std::pair<size_t, int64_t> Frame::floorWanted() const {
  std::pair<size_t, int64_t> best{0, 0};
  int64_t above = 0;  // the area of the changes from here up
  for (size_t at = calls_.size(); at-- > unchanged_;) {
    if (!changed_[at]) continue;
    const PixelBox& box = calls_[at].footprint.box;
    above += static_cast<int64_t>(box.right - box.left) * (box.bottom - box.top);
    if (at > in_place_) continue;
    const int64_t score = static_cast<int64_t>(at) * above;
    if (score > best.second) best = {at, score};
  }
  return best;
}

// Whether the box looks as it did, being covered by a solid call that is as it was, over which nothing has
// changed, come or gone.
bool Frame::hidden(const PixelBox& part) const {
  for (size_t at = calls_.size(); at-- > 0;) {
    const Call& call = calls_[at];
    if (!call.footprint.box.meets(part)) continue;
    if (changed_[at]) return false;
    if (!call.footprint.solid.holds(part)) continue;
    for (size_t above = counterpart_[at] + 1; above < last_.size(); ++above) {
      if (changed_before_[above] && last_[above].footprint.box.meets(part)) return false;
    }
    return true;
  }
  return false;
}

// Two boxes are joined where the box around both is no larger than the two. Others may overlap: each is drawn
// afresh, so what they share is only drawn twice.
void Frame::damage(const PixelBox& box) {
  const auto area = [](const PixelBox& part) {
    return static_cast<int64_t>(part.right - part.left) * (part.bottom - part.top);
  };
  PixelBox grown{std::max(box.left, whole_.left), std::max(box.top, whole_.top),
                 std::min(box.right, whole_.right), std::min(box.bottom, whole_.bottom)};
  if (grown.empty()) return;
  for (size_t at = 0; at < damage_.size();) {
    const PixelBox& part = damage_[at];
    if (part.holds(grown)) return;
    const PixelBox both = grown.joined(part);
    if (part.meets(grown) && area(both) <= area(grown) + area(part)) {
      grown = both;
      damage_[at] = damage_.back();
      damage_.pop_back();
      at = 0;
    } else {
      ++at;
    }
  }
  damage_.push_back(grown);
}

// Once the bottom of the frame has stayed the same long enough, it is drawn whole and kept, and the rest of
// the frame is drawn whole over it.
void Frame::updateFloor() {
  if (forgotten_) unchanged_ = in_place_ = 0;
  if (floor_ > in_place_) floor_ = 0;
  updateTop();
  if (!device_.keepsFloor()) return;
  const auto [wanted, score] = forgotten_ ? std::pair<size_t, int64_t>{0, 0} : floorWanted();
  if (steady_frames_ == 0 || score > steady_score_) {
    steady_ = wanted;
    steady_score_ = score;
  }
  steady_in_place_ = steady_frames_ > 0 ? std::min(steady_in_place_, in_place_) : in_place_;
  const size_t next = std::min(steady_, steady_in_place_);
  steady_frames_ = next > 0 ? steady_frames_ + 1 : 0;
  // A floor is made again only where it would reach much higher or lower than the one kept.
  if (steady_frames_ >= kSteadyFrames) {
    steady_frames_ = 0;
    if (floor_ == 0 || next > 2 * floor_ || 2 * next < floor_) {
      floor_ = next;
      top_ = 0;
      top_frames_ = 0;
      makeFloor(0, 0, floor_);
      return;
    }
  }
  repairFloor();
  raiseTop();
}

// The upper floor holds, over the floor, the calls up to the lowest that has changed since it was made. It
// goes as soon as one of them changes, and comes back once they have all stayed as they are long enough.
void Frame::updateTop() {
  size_t lowest = floor_ == 0 ? 0 : std::min(in_place_, calls_.size());
  for (size_t at = floor_; at < lowest; ++at) {
    if (changed_[at]) lowest = at;
  }
  if (top_ > lowest) top_ = 0;
  steady_top_ = top_frames_ > 0 ? std::min(steady_top_, lowest) : lowest;
  top_frames_ = steady_top_ > floor_ ? top_frames_ + 1 : 0;
}

void Frame::raiseTop() {
  // Where the whole frame is drawn again anyway (a fade over all of it), the upper floor costs only its copy,
  // and is made as soon as its calls have stayed as they are for two frames.
  const bool whole =
      std::ranges::any_of(damage_, [this](const PixelBox& part) { return part.holds(whole_); });
  if (top_frames_ < (whole ? kQuickFrames : kSteadyFrames)) return;
  top_frames_ = 0;
  if (steady_top_ <= std::max(top_, floor_)) return;
  makeFloor(1, top_ > 0 ? top_ : floor_, steady_top_);
  top_ = steady_top_;
}

// The picture still shows the last frame, whose calls up to `to` are this frame's: it is the floor already
// wherever none of the last frame's calls above lay and nothing changed. Only the rest is drawn afresh for
// it, before the picture is kept, and drawn again from the floor for this frame.
void Frame::makeFloor(int level, size_t from, size_t to) {
  for (size_t at = to; at < last_.size(); ++at) damage(last_[at].footprint.box);
  growDamage();
  replay(from, to);
  device_.saveFloor(level);
}

void Frame::repairFloor() {
  if (floor_ == 0 || repairs_.empty()) return;
  std::swap(damage_, repairs_);
  replay(0, floor_);
  for (const PixelBox& part : damage_) device_.saveFloor(0, part);
  if (top_ > 0) {
    replay(floor_, top_);
    for (const PixelBox& part : damage_) device_.saveFloor(1, part);
  }
  std::swap(damage_, repairs_);
}

void Frame::replay(size_t from, size_t to) {
  to = std::min(to, calls_.size());
  for (const PixelBox& part : damage_) {
    device_.limit(&part);
    device_.clip(kWholeScreen);
    // What lies under a solid call that covers the box is not seen.
    size_t start = to;
    while (start > from && !calls_[start - 1].footprint.solid.holds(part)) --start;
    if (start > from) {
      --start;
    } else if (from > 0) {
      device_.drawFloor(from == top_ ? 1 : 0, part);
    } else {
      device_.fill(kWholeScreen, {kBlack});
    }
    for (size_t at = start; at < to; ++at) {
      const Call& call = calls_[at];
      if (!call.footprint.box.meets(part)) continue;
      device_.clip(call.clip);
      if (call.texture) {
        device_.draw(*call.texture, call.source, call.target, call.transform, call.paint);
      } else {
        device_.fill(call.target, call.paint);
      }
    }
  }
  device_.limit(nullptr);
  device_.clip(kWholeScreen);
}

}  // namespace engine
