// The frame that was drawn last. Each frame is first recorded as a list of calls; the device is then drawn
// on only where that list differs from the last one (`engine/changes.h`), in boxes of whole pixels, each
// drawn afresh from black or from a floor of calls kept drawn at the bottom (`engine/floors.h`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/changes.h"
#include "engine/device.h"
#include "engine/floors.h"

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
  void record(const Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
              const Paint& paint);

  Device& device_;
  Changes changes_;
  Floors floors_{device_};
  bool direct_ = false;
  // While a frame is recorded:
  Rect clip_ = kWholeScreen;
  uint64_t owner_ = 0;
  uint32_t index_ = 0;
  uint32_t loose_ = 0;  // calls of no node so far
};

}  // namespace engine
