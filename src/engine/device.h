// What the engine needs of a graphics back end. All coordinates are layout coordinates.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size pixels() const = 0;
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
  // Whatever `draw` draws, as a texture of the whole screen.
  virtual std::unique_ptr<Texture> capture(const std::function<void()>& draw) = 0;
  // The size of one line of text, whatever the pixel scale.
  virtual Size measure(std::string_view line, int size) = 0;

  virtual void clip(const Rect& rect) = 0;
  virtual void fill(const Rect& rect, const Paint& paint) = 0;
  // `source` is in pixels from the texture's top left. It is drawn to `target`, as `transform` places that.
  virtual void draw(const Texture& texture, const Rect& source, const Rect& target,
                    const Transform& transform, const Paint& paint) = 0;
};

}  // namespace engine
