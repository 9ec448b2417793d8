// A transparent bitmap that SVG is drawn on.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace bake {

// Owns an object of a C library.
template <typename T, auto release>
struct Releaser {
  void operator()(T* object) const { release(object); }
};
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

class Canvas {
 public:
  Canvas(int width, int height);

  // Draws SVG elements, one unit a pixel.
  void draw(std::string_view elements);

  std::string png() const;
  int width() const { return width_; }
  int height() const { return height_; }
  // Premultiplied, as 0xAARRGGBB.
  uint32_t pixel(int x, int y) const;
  cairo_t* cairo() const { return cairo_.get(); }

 private:
  int width_;
  int height_;
  Owned<cairo_surface_t, cairo_surface_destroy> surface_;
  Owned<cairo_t, cairo_destroy> cairo_;
};

}  // namespace bake
