#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::placed(Point position, Point pivot, Point scale, float degrees) {
  Transform result{.a = scale.x, .d = scale.y};
  if (degrees != 0) {
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    result = {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y};
  }
  result.shift = position - result(pivot);
  return result;
}

Rect Transform::bounds(const Rect& rect) const {
  const Size size{std::abs(a) * rect.size.width + std::abs(c) * rect.size.height,
                  std::abs(b) * rect.size.width + std::abs(d) * rect.size.height};
  return {(*this)(rect.centre()) - Point{size.width, size.height} * 0.5F, size};
}

Color mix(Color from, Color to, float share) {
  // What lies between a colour and itself is that colour, whatever the share: most poses keep theirs.
  if (from == to) return from;
  const auto channel = [t = std::clamp(share, 0.0F, 1.0F)](float low, float high) {
    const float value = std::lerp(low, high, t);
    if (!(value >= 0 && value < 256)) return static_cast<uint8_t>(std::lround(value));
    // Rounded as `lround` rounds, half away from zero, without a call for each channel: what is cut off by
    // truncating is exact.
    const auto whole = static_cast<int>(value);
    return static_cast<uint8_t>(whole + (value - static_cast<float>(whole) >= 0.5F ? 1 : 0));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace engine
