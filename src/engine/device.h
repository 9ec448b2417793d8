// What the engine needs of a graphics back end. All coordinates are layout coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Texture {
 public:
  Texture();
  virtual ~Texture() = default;
  virtual Size pixels() const = 0;
  // Never the same for two textures, even where one takes the other's memory.
  uint64_t id() const { return id_; }

 private:
  uint64_t id_;
};

// A picture decoded, but not yet a texture.
class Pixels {
 public:
  virtual ~Pixels() = default;
};

struct Paint {
  Color color = kWhite;
  float opacity = 1;
  bool additive = false;
};

enum class Align { Left, Centre, Right };

// Whole pixels of the picture, from its top left; the far edges are not inside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr bool empty() const { return right <= left || bottom <= top; }
  constexpr bool meets(const PixelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  constexpr bool holds(const PixelBox& other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
  }
  constexpr PixelBox joined(const PixelBox& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

// What a call to `fill` or `draw` may change.
struct Footprint {
  PixelBox box;
  // Whether each of its pixels comes out the same however much of the rest is clipped away. A copy that is
  // stretched or turned may be sampled differently once it is cut.
  bool exact = false;
  // What it covers with opaque pixels, hiding whatever was drawn there before.
  PixelBox solid;
  // Where it is laid in whole pixels, and from which pixels of its texture, if that is all its pixels
  // depend on besides its texture and paint: two such calls that agree in these and in `box` lay the same
  // pixels, however their places differed before they were rounded.
  bool placed = false;
  PixelBox from;
  PixelBox to;
  // How the device turned a copy that it did not lay upright (`from` is its source then), for the device
  // alone: with `to` and `from`, enough to lay the call again without placing it anew (`redraw`).
  struct Turn {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    double degrees = 0;
    bool mirrored = false;
  } turn;
};

class Device {
 public:
  virtual ~Device() = default;

  // Pixels of the window for each point of the design.
  virtual Point pixelScale() const = 0;

  // Nothing if the bytes are no picture. Unlike everything else here, `unpack` may be called from any thread,
  // at the same time as anything else; `upload` makes its result a texture.
  virtual std::unique_ptr<Pixels> unpack(std::string_view bytes) const = 0;
  virtual std::unique_ptr<Texture> upload(std::unique_ptr<Pixels> pixels) = 0;
  std::unique_ptr<Texture> decode(std::string_view bytes) { return upload(unpack(bytes)); }
  // Called by a thread that has called `unpack`, as it ends.
  virtual void leaveThread() const {}
  // White text at the window's pixel scale. Nothing if there is nothing to see.
  virtual std::unique_ptr<Texture> rasterise(std::span<const std::string> lines, int size, Align align) = 0;
  // The same at that pixel scale, not yet a texture, from any thread as `unpack` is; where `typesets`.
  virtual bool typesets() const { return false; }
  virtual std::unique_ptr<Pixels> typeset(std::span<const std::string> /*lines*/, int /*size*/,
                                          Align /*align*/, Point /*pixel_scale*/) const {
    return nullptr;
  }
  // Whatever `draw` draws, as a texture of the whole screen.
  virtual std::unique_ptr<Texture> capture(const std::function<void()>& draw) = 0;
  // The size of one line of text, whatever the pixel scale.
  virtual Size measure(std::string_view line, int size) = 0;

  virtual void clip(const Rect& rect) = 0;
  // Keeps all drawing inside this box too, until it is lifted with nothing.
  virtual void limit(const PixelBox* /*box*/) {}
  virtual void fill(const Rect& rect, const Paint& paint) = 0;
  // `source` is in pixels from the texture's top left. It is drawn to `target`, as `transform` places that.
  virtual void draw(const Texture& texture, const Rect& source, const Rect& target,
                    const Transform& transform, const Paint& paint) = 0;

  // Whether what has been drawn stays on the picture until it is drawn over, so that a frame need only be
  // drawn where it differs from the last. If not, every frame is drawn whole.
  virtual bool keepsFrame() const { return false; }
  // What `draw` would change inside `clip`; with no texture, what `fill` would.
  virtual Footprint footprint(const Texture* texture, const Rect& source, const Rect& target,
                              const Transform& transform, const Paint& paint, const Rect& clip) const;
  // Draws again, inside `clip`, a call of which `footprint` is what this device found, and with the same
  // size of picture: as `fill` or `draw` would, but the device may lay it as it placed it then. It leaves
  // the clip as it was, or at `clip`.
  virtual void redraw(const Texture* texture, const Rect& source, const Rect& target,
                      const Transform& transform, const Paint& paint, const Rect& clip,
                      const Footprint& footprint);
  // Whether the device can keep copies of what has been drawn so far, to start parts of later frames from:
  // one for each level below `kFloors`.
  virtual bool keepsFloor() const { return false; }
  static constexpr int kFloors = 2;
  virtual void saveFloor(int /*level*/) {}
  // Keeps that part of what has been drawn as the copy's, leaving the rest of the copy as it was.
  virtual void saveFloor(int /*level*/, const PixelBox& /*box*/) {}
  // Puts that part of the copy back, in place of whatever is there.
  virtual void drawFloor(int /*level*/, const PixelBox& /*box*/) {}
  // The calls that follow paint that node; 0 for none.
  virtual void paintFor(uint64_t /*node*/) {}
};

}  // namespace engine
