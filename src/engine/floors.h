// Which calls at the bottom of the frame are kept drawn, on copies of the picture that the device keeps, so
// that a damaged box that no solid call covers starts from such a copy instead of from black and those calls.
//
// The floor reaches up to where the frames' larger changes have begun for a few frames, or for two where the
// whole frame is drawn again anyway (a fade over all of it, which begins by dropping the floor under it); a
// call below it that changes only in its looks has the floor drawn again where it was and is, and any other
// change below it drops it. Over the floor, an upper floor holds the calls up to the lowest that has stayed
// the same for a few frames, or for two where the whole frame is drawn again anyway (cards under the effects
// that play over them); it goes as soon as one of those changes, and comes back once they are still again,
// drawn from the floor. Either floor is taken from the picture the last frame left, drawn afresh only where
// that frame had calls above it or something changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/changes.h"

namespace engine {

class Floors {
 public:
  explicit Floors(Device& device) : device_(device) {}

  void forget();
  // After the changes were found: what changed under the floor is damaged, to be drawn on it again too.
  void findRepairs(Changes& changes);
  // For a frame with damage, before it is drawn: the floors follow its changes, and are made or mended.
  void update(Changes& changes);
  // Where this frame's damage is drawn from: the first call over the floors, and the floor under it.
  size_t start() const { return top_ > 0 ? top_ : floor_; }
  int level() const { return top_ > 0 ? 1 : 0; }

 private:
  void updateTop(const Changes& changes);
  void raiseTop(Changes& changes);
  // Keeps calls `from` to `to` as floor `level`, over the floor under `from` if there is one.
  void makeFloor(Changes& changes, int level, size_t from, size_t to);
  // Where the floor shows calls below it that changed, it is drawn again there from this frame's calls.
  void repairFloor(Changes& changes);
  // How far up the floor should reach for this frame's changes, and how much that would save.
  std::pair<size_t, int64_t> floorWanted(const Changes& changes) const;

  Device& device_;
  std::vector<PixelBox> repairs_;  // of the floor
  size_t floor_ = 0;               // calls drawn on the floor, if one is kept
  size_t top_ = 0;                 // calls drawn on the upper floor, if one is kept
  size_t steady_top_ = 0;          // how far up it could have reached over the last `top_frames_`
  int top_frames_ = 0;
  // Over the last `steady_frames_`: how far up the floor would have served best, how much it would have
  // saved then, and how many calls at the bottom stayed in place.
  size_t steady_ = 0;
  int64_t steady_score_ = 0;
  size_t steady_in_place_ = 0;
  int steady_frames_ = 0;
};

}  // namespace engine
