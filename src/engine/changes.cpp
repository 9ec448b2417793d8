#include "engine/changes.h"

#include <algorithm>
#include <bit>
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

// The same bits, which are then placed the same way; unlike `==`, a zero is not its negative, nor is a
// number that is none unlike itself.
bool sameBits(float one, float other) {
  return std::bit_cast<uint32_t>(one) == std::bit_cast<uint32_t>(other);
}

bool sameBits(const Rect& one, const Rect& other) {
  return sameBits(one.origin.x, other.origin.x) && sameBits(one.origin.y, other.origin.y) &&
         sameBits(one.size.width, other.size.width) && sameBits(one.size.height, other.size.height);
}

bool sameBits(const Transform& one, const Transform& other) {
  return sameBits(one.a, other.a) && sameBits(one.b, other.b) && sameBits(one.c, other.c) &&
         sameBits(one.d, other.d) && sameBits(one.shift.x, other.shift.x) &&
         sameBits(one.shift.y, other.shift.y);
}

bool sameBits(const Paint& one, const Paint& other) {
  return one.color == other.color && sameBits(one.opacity, other.opacity) && one.additive == other.additive;
}

}  // namespace

void Changes::forget() {
  forgotten_ = true;
  last_.clear();
  last_extents_.clear();
  last_solids_.clear();
  unchanged_ = 0;
  in_place_ = 0;
}

void Changes::begin(const PixelBox& whole) {
  whole_ = whole;
  calls_.clear();
  extents_.clear();
  solids_.clear();
}

void Changes::end() {
  forgotten_ = false;
  swapFrames();
}

void Changes::swapFrames() {
  std::swap(calls_, last_);
  std::swap(extents_, last_extents_);
  std::swap(solids_, last_solids_);
}

void Changes::record(const Device& device, uint64_t owner, uint32_t index, const Texture* texture,
                     const Rect& source, const Rect& target, const Transform& transform, const Paint& paint,
                     const Rect& clip) {
  // Mostly, a call is made just as the last frame's in the same place was, and lies where that lay. Its
  // numbers are compared bit for bit: the same bits are placed the same.
  const size_t at = calls_.size();
  const uint64_t texture_id = texture ? texture->id() : 0;
  Call& call = calls_.emplace_back(
      Call{owner, index, texture, texture_id, source, target, transform, paint, clip, {}, false});
  const Call* before = !forgotten_ && at < last_.size() ? &last_[at] : nullptr;
  if (before && before->owner == owner && before->index == index && before->texture_id == texture_id &&
      sameBits(before->source, source) && sameBits(before->target, target) &&
      sameBits(before->transform, transform) && sameBits(before->paint, paint) &&
      sameBits(before->clip, clip)) {
    call.footprint = before->footprint;
    call.as_before = true;
  } else {
    call.footprint = device.footprint(texture, source, target, transform, paint, clip);
    if (call.footprint.box.empty()) {
      calls_.pop_back();
      return;
    }
  }
  extents_.push_back({call.footprint.box, call.footprint.solid});
  if (!call.footprint.solid.empty()) solids_.push_back(static_cast<uint32_t>(at));
}

bool Changes::looksAlike(const Call& one, const Call& other) {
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

void Changes::find() {
  damage_.clear();
  if (forgotten_) {
    unchanged_ = in_place_ = 0;
    damage_.push_back(whole_);
    return;
  }
  const size_t common = std::min(calls_.size(), last_.size());
  for (in_place_ = 0; in_place_ < common; ++in_place_) {
    const Call& call = calls_[in_place_];
    const Call& before = last_[in_place_];
    if (call.owner != before.owner || call.index != before.index) break;
  }

  // Each call is looked for where the last frame had the call after the one matched before, and only
  // failing that by its key. A call that is found before one that came later in the last frame has moved
  // in the order, and is redrawn: so whatever is left alone keeps its order.
  matched_.assign(last_.size(), 0);
  changed_before_.assign(last_.size(), 1);
  counterpart_.assign(calls_.size(), kNone);
  changed_.assign(calls_.size(), 1);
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
    matched_[*found] = 1;
    next = *found + 1;
    counterpart_[at_now] = *found;
    const bool alike = (call.as_before && *found == at_now) || looksAlike(before, call);
    if ((any_matched && *found < latest) || !alike) {
      damage(before.footprint.box);
      // What changes only in its looks lies where it lay, and that box is damaged already.
      if (call.footprint.box != before.footprint.box) damage(call.footprint.box);
    } else {
      changed_[at_now] = 0;
      changed_before_[*found] = 0;
    }
    latest = any_matched ? std::max(latest, *found) : *found;
    any_matched = true;
  }
  for (size_t at = 0; at < last_.size(); ++at) {
    if (!matched_[at]) damage(last_[at].footprint.box);
  }
  // The calls at the bottom that are as they were: each was found in its own place, as the one after the
  // last found, and looks alike.
  for (unchanged_ = 0; unchanged_ < in_place_ && !changed_[unchanged_]; ++unchanged_) {
  }

  growDamage();
  std::erase_if(damage_, [this](const PixelBox& part) { return hidden(part); });
}

// A call that may be sampled differently once cut is redrawn whole, or not at all.
void Changes::growDamage() {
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

void Changes::indexLast() {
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

std::optional<size_t> Changes::findLast(const Call& call) const {
  const size_t mask = by_key_.size() - 1;
  for (size_t slot = keyOf(call) & mask; by_key_[slot] != 0; slot = (slot + 1) & mask) {
    const size_t at = by_key_[slot] - 1;
    if (!matched_[at] && last_[at].owner == call.owner && last_[at].index == call.index) return at;
  }
  return std::nullopt;
}

// Whether the box looks as it did, being covered by a solid call that is as it was, over which nothing has
// changed, come or gone.
bool Changes::hidden(const PixelBox& part) const {
  for (size_t at = extents_.size(); at-- > 0;) {
    const Extent& extent = extents_[at];
    if (!extent.box.meets(part)) continue;
    if (changed_[at]) return false;
    if (!extent.solid.holds(part)) continue;
    for (size_t above = counterpart_[at] + 1; above < last_extents_.size(); ++above) {
      if (changed_before_[above] && last_extents_[above].box.meets(part)) return false;
    }
    return true;
  }
  return false;
}

// Two boxes are joined where the box around both is no larger than the two. Others may overlap: each is drawn
// afresh, so what they share is only drawn twice.
void Changes::damage(const PixelBox& box) {
  const auto area = [](const PixelBox& part) {
    return static_cast<int64_t>(part.right - part.left) * (part.bottom - part.top);
  };
  PixelBox grown{std::max(box.left, whole_.left), std::max(box.top, whole_.top),
                 std::min(box.right, whole_.right), std::min(box.bottom, whole_.bottom)};
  if (grown.empty()) return;
  for (size_t at = 0; at < damage_.size(); ++at) {
    // Most boxes meet none of the others, so that is asked first.
    const PixelBox& part = damage_[at];
    if (!part.meets(grown)) continue;
    if (part.holds(grown)) return;
    const PixelBox both = grown.joined(part);
    if (area(both) > area(grown) + area(part)) continue;
    grown = both;
    damage_[at] = damage_.back();
    damage_.pop_back();
    at = SIZE_MAX;  // and so from the first again
  }
  damage_.push_back(grown);
}

void Changes::replay(Device& device, size_t from, size_t to, int floor) const {
  to = std::min(to, calls_.size());
  for (const PixelBox& part : damage_) {
    device.limit(&part);
    device.clip(kWholeScreen);
    // What lies under a solid call that covers the box is not seen.
    size_t start = from;
    bool covered = false;
    for (auto solid = solids_.rbegin(); solid != solids_.rend() && *solid >= from; ++solid) {
      if (*solid < to && extents_[*solid].solid.holds(part)) {
        start = *solid;
        covered = true;
        break;
      }
    }
    if (!covered && from > 0) {
      device.drawFloor(floor, part);
    } else if (!covered) {
      device.fill(kWholeScreen, {kBlack});
    }
    for (size_t at = start; at < to; ++at) {
      if (!extents_[at].box.meets(part)) continue;
      const Call& call = calls_[at];
      device.redraw(call.texture, call.source, call.target, call.transform, call.paint, call.clip,
                    call.footprint);
    }
  }
  device.limit(nullptr);
  device.clip(kWholeScreen);
}

void Changes::replayLast(Device& device) {
  swapFrames();
  damage_.assign(1, whole_);
  replay(device, 0, calls_.size(), 0);
  swapFrames();
}

}  // namespace engine
