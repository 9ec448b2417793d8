// The calls of the frame being recorded and of the last, and where they differ: the boxes of whole pixels
// that must be drawn again.
//
// What differs: a call that appears or goes, that draws another texture, part, place, paint or clip, or that
// now comes in another order; but a call that the device lays at the same whole pixels as before, from the
// same, is as it was, whatever its place before rounding. A call is known by the node that made it and its
// place among that node's calls. A damaged box is left alone if the topmost solid call that covers it and
// all above it are as they were; otherwise it is drawn afresh from that call, or from below all calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/device.h"

namespace engine {

class Changes {
 public:
  struct Call {
    uint64_t owner;
    uint32_t index;
    const Texture* texture;  // none for a fill; only looked at in the frame that made it
    uint64_t texture_id;
    Rect source;
    Rect target;
    Transform transform;
    Paint paint;
    Rect clip;
    Footprint footprint;
    // Made bit for bit as the last frame's call in the same place, by the same node: it looks alike.
    bool as_before = false;
  };

  // The next frame is drawn whole.
  void forget();
  bool forgotten() const { return forgotten_; }

  // Starts recording a frame of that size.
  void begin(const PixelBox& whole);
  // Placed by `device`, unless it is made just as the last frame's call in its place was.
  void record(const Device& device, uint64_t owner, uint32_t index, const Texture* texture,
              const Rect& source, const Rect& target, const Transform& transform, const Paint& paint,
              const Rect& clip);
  // Compares the frame recorded with the last, and finds the damaged boxes.
  void find();
  // The frame recorded becomes the last.
  void end();

  // Damages the box too; it is joined to one that it meets where the box around both is no larger.
  void damage(const PixelBox& box);
  // A call that may be sampled differently once cut is damaged whole, or not at all.
  void growDamage();
  std::vector<PixelBox>& boxes() { return damage_; }
  const PixelBox& whole() const { return whole_; }

  const std::vector<Call>& calls() const { return calls_; }
  const std::vector<Call>& last() const { return last_; }
  // Of this frame's calls, whether it came or changed.
  bool changed(size_t at) const { return changed_[at] != 0; }
  // Calls at the bottom that are as they were in the last frame.
  size_t unchanged() const { return unchanged_; }
  // Calls at the bottom made by the same node and in the same place among its calls.
  size_t inPlace() const { return in_place_; }

  // Draws the damaged boxes from this frame's calls `from` to `to`: each from the topmost solid call that
  // covers it, or else from floor `floor` where `from` is above the bottom, or from black.
  void replay(Device& device, size_t from, size_t to, int floor) const;
  // Draws the last frame again, whole and from black.
  void replayLast(Device& device);

 private:
  // This frame's calls, and what is kept of each, become the last frame's, and the last frame's this one's.
  void swapFrames();
  bool hidden(const PixelBox& part) const;
  static bool looksAlike(const Call& one, const Call& other);
  static uint64_t keyOf(const Call& call) { return call.owner * 0x9E3779B97F4A7C15ULL ^ call.index; }
  // Fills `by_key_` with the last frame's calls.
  void indexLast();
  // The first of the last frame's calls not matched yet that was made by the same node in the same place.
  std::optional<size_t> findLast(const Call& call) const;

  std::vector<Call> calls_;
  std::vector<Call> last_;
  // Of each call, in the same order, what it may change and what it covers: each damaged box looks through
  // them all, and here they lie together.
  struct Extent {
    PixelBox box;
    PixelBox solid;
  };
  std::vector<Extent> extents_;
  std::vector<Extent> last_extents_;
  // Of the calls, those that cover something, in their order: few do, and a damaged box is drawn from the
  // topmost that covers it.
  std::vector<uint32_t> solids_;
  std::vector<uint32_t> last_solids_;
  std::vector<PixelBox> damage_;
  // A byte each rather than a bit, as each is read and written once a call.
  std::vector<uint8_t> matched_;
  std::vector<uint8_t> changed_before_;  // of the last frame's calls, those that went or changed
  std::vector<uint8_t> changed_;         // of this frame's, those that came or changed
  std::vector<size_t> counterpart_;      // in the last frame, of each of this frame's calls
  static constexpr size_t kNone = SIZE_MAX;
  // The last frame's calls by their key, open addressed: each slot holds a place in `last_` plus one, or 0.
  // Built only when calls are not found in the order they came, and kept in size from frame to frame.
  std::vector<uint32_t> by_key_;
  bool indexed_ = false;
  PixelBox whole_;
  size_t unchanged_ = 0;
  size_t in_place_ = 0;
  bool forgotten_ = true;
};

}  // namespace engine
