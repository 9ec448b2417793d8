// Points, boxes and colours. Layout coordinates have their origin at the bottom left, with y upwards;
// view coordinates, in which touches arrive, have theirs at the top left, with y downwards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace engine {

// Lets positions be written with whole numbers, without casts.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h)
      : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  friend constexpr bool operator==(Size, Size) = default;
};

// The origin is the corner with the lowest coordinates.
struct Rect {
  Point origin;
  Size size;

  constexpr Point far() const { return origin + Point{size.width, size.height}; }
  constexpr Point centre() const { return origin + Point{size.width, size.height} * 0.5F; }
  constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
  constexpr bool contains(Point p) const {
    return !empty() && p.x >= origin.x && p.x <= far().x && p.y >= origin.y && p.y <= far().y;
  }
  constexpr Rect within(const Rect& other) const {
    const Point low{std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)};
    return {low, {std::min(far().x, other.far().x) - low.x, std::min(far().y, other.far().y) - low.y}};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Everything is laid out at this size, and stretched to the window.
constexpr Size kDesignSize{480, 800};
constexpr Rect kWholeScreen{{0, 0}, kDesignSize};

// From layout to view coordinates, or back.
constexpr Point flipped(Point p) { return {p.x, kDesignSize.height - p.y}; }

// Which point of a node stands at its position, as fractions of its size.
namespace anchor {
constexpr Point kBottomLeft{0, 0};
constexpr Point kLeft{0, 0.5};
constexpr Point kTopLeft{0, 1};
constexpr Point kBottom{0.5, 0};
constexpr Point kCentre{0.5, 0.5};
constexpr Point kTop{0.5, 1};
constexpr Point kBottomRight{1, 0};
constexpr Point kRight{1, 0.5};
constexpr Point kTopRight{1, 1};
}  // namespace anchor

// x' = a x + c y + shift.x, y' = b x + d y + shift.y
struct Transform {
  float a = 1, b = 0, c = 0, d = 1;
  Point shift;

  static constexpr Transform moved(Point by) { return {.shift = by}; }
  // From layout coordinates to the pixels of a surface, which count from its top left.
  static constexpr Transform toPixels(Size surface) {
    return {
        surface.width / kDesignSize.width, 0, 0, -surface.height / kDesignSize.height, {0, surface.height}};
  }
  // Scales and turns clockwise about `pivot`, which then stands at `position`.
  static Transform placed(Point position, Point pivot, Point scale, float degrees);

  constexpr Point operator()(Point p) const { return Point{a * p.x + c * p.y, b * p.x + d * p.y} + shift; }
  // The upright box around the image of `rect`.
  Rect bounds(const Rect& rect) const;

  // `inner` is applied first.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.a * inner.a + outer.c * inner.b, outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d, outer.b * inner.c + outer.d * inner.d, outer(inner.shift)};
  }
};

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

Color mix(Color from, Color to, float share);

}  // namespace engine
