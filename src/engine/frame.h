// The frame that was drawn last. Each frame is first recorded as a list of calls; the device is then drawn
// on only where that list differs from the last one, in boxes of whole pixels, each drawn afresh from black.
// What differs: a call that appears or goes, that draws another texture, part, place, paint or clip, or that
// now comes in another order; but a call that the device lays at the same whole pixels as before, from the
// same, is as it was, whatever its place before rounding. A call is known by the node that made it and its
// place among that node's calls.
//
// A damaged box starts from the topmost solid call that covers it, and is left alone if that call and all
// above it are as they were. Where the device can, the calls at the bottom are kept drawn as a floor, and a
// box that no solid call covers starts from that instead of from black and those calls. The floor reaches
// up to where the frames' larger changes have begun for a few frames; a call below it that changes only
// in its looks has the floor drawn again where it was and is, and any other change below it drops it.
// Over the floor, an upper floor holds the calls up to the lowest that has stayed the same for a few frames,
// or for two where the whole frame is drawn again anyway (cards under the effects that play over them); it
// goes as soon as one of those changes, and comes back once they are still again, drawn from the floor.
// Either floor is taken from the picture the last frame left, drawn afresh only where that frame had calls
// above it or something changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/device.h"

namespace engine {

class Frame final : public Device {
 public:
  explicit Frame(Device& device) : device_(device) {}

  // Records what `record` draws on this, then draws the difference on the device. False if there was none,
  // in which case the device was left alone.
  bool draw(const std::function<void()>& record);
  // The next frame is drawn whole.
  void forget();
  // Draws the last frame again, whole and from black, leaving what is kept as it was.
  void drawWhole();

  Point pixelScale() const override { return device_.pixelScale(); }
  std::unique_ptr<Pixels> unpack(std::string_view bytes) const override { return device_.unpack(bytes); }
  std::unique_ptr<Texture> upload(std::unique_ptr<Pixels> pixels) override {
    return device_.upload(std::move(pixels));
  }
  void leaveThread() const override { device_.leaveThread(); }
  std::unique_ptr<Texture> rasterise(std::span<const std::string> lines, int size, Align align) override {
    return device_.rasterise(lines, size, align);
  }
  // What is drawn for it goes straight to the device.
  std::unique_ptr<Texture> capture(const std::function<void()>& draw) override;
  Size measure(std::string_view line, int size) override { return device_.measure(line, size); }
  void clip(const Rect& rect) override;
  void fill(const Rect& rect, const Paint& paint) override;
  void draw(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
            const Paint& paint) override;
  void paintFor(uint64_t node) override;

 private:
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
  };

  void record(const Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
              const Paint& paint);
  void findDamage();
  bool hidden(const PixelBox& part) const;
  void damage(const PixelBox& box);
  // Draws the damaged boxes from those calls, on the floor if they start above it.
  void replay(size_t from, size_t to);
  void updateFloor();
  void updateTop();
  void raiseTop();
  // Keeps calls `from` to `to` as floor `level`, over the floor under `from` if there is one.
  void makeFloor(int level, size_t from, size_t to);
  void growDamage();
  // Where the floor shows calls below it that changed, it is drawn again there from this frame's calls.
  void repairFloor();
  // How far up the floor should reach for this frame's changes, and how much that would save.
  std::pair<size_t, int64_t> floorWanted() const;
  static bool looksAlike(const Call& one, const Call& other);
  static uint64_t keyOf(const Call& call) { return call.owner * 0x9E3779B97F4A7C15ULL ^ call.index; }
  // Fills `by_key_` with the last frame's calls.
  void indexLast();
  // The first of the last frame's calls not matched yet that was made by the same node in the same place.
  std::optional<size_t> findLast(const Call& call) const;

  Device& device_;
  std::vector<Call> calls_;
  std::vector<Call> last_;
  std::vector<PixelBox> damage_;
  std::vector<PixelBox> repairs_;  // of the floor
  std::vector<bool> matched_;
  std::vector<bool> changed_before_;  // of the last frame's calls, those that went or changed
  std::vector<bool> changed_;         // of this frame's, those that came or changed
  std::vector<size_t> counterpart_;   // in the last frame, of each of this frame's calls
  static constexpr size_t kNone = SIZE_MAX;
  // The last frame's calls by their key, open addressed: each slot holds a place in `last_` plus one, or 0.
  // Built only when calls are not found in the order they came, and kept in size from frame to frame.
  std::vector<uint32_t> by_key_;
  bool indexed_ = false;
  PixelBox whole_;
  size_t floor_ = 0;       // calls drawn on the floor, if one is kept
  size_t top_ = 0;         // calls drawn on the upper floor, if one is kept
  size_t steady_top_ = 0;  // how far up it could have reached over the last `top_frames_`
  int top_frames_ = 0;
  size_t unchanged_ = 0;  // calls at the bottom that are as they were in the last frame
  size_t in_place_ = 0;   // calls at the bottom made by the same node and in the same place among its calls
  // Over the last `steady_frames_`: how far up the floor would have served best, how much it would have
  // saved then, and how many calls at the bottom stayed in place.
  size_t steady_ = 0;
  int64_t steady_score_ = 0;
  size_t steady_in_place_ = 0;
  int steady_frames_ = 0;
  bool forgotten_ = true;
  bool direct_ = false;
  Rect clip_ = kWholeScreen;
  uint64_t owner_ = 0;
  uint32_t index_ = 0;
  uint32_t loose_ = 0;  // calls of no node so far
};

}  // namespace engine
