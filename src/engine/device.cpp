/*
 * Gives textures their identities and supplies the plain fallbacks for a device that does not work
 * out where a call lands.
 */
#include "engine/device.h"

#include <cmath>

namespace engine {
namespace {

// Counting starts at 1, which leaves 0 to mean no texture where calls are compared.
uint64_t nextTextureId() {
  static uint64_t id = 0;
  return ++id;
}

}  // namespace

Texture::Texture() : id_(nextTextureId()) {}

Footprint Device::footprint(const Texture* /*texture*/, const Rect& /*source*/, const Rect& /*target*/,
                            const Transform& /*transform*/, const Paint& /*paint*/,
                            const Rect& /*clip*/) const {
  // Claims the whole picture, rounded up to whole pixels, and nothing solid, so no call is taken
  // to hide another.
  const Point scale = pixelScale();
  return {{0, 0, static_cast<int>(std::ceil(kDesignSize.width * scale.x)),
           static_cast<int>(std::ceil(kDesignSize.height * scale.y))},
          false,
          {}};
}

void Device::redraw(const Texture* texture, const Rect& source, const Rect& target,
                    const Transform& transform, const Paint& paint, const Rect& clip,
                    const Footprint& /*footprint*/) {
  this->clip(clip);
  if (texture) {
    draw(*texture, source, target, transform, paint);
  } else {
    fill(target, paint);
  }
}

}  // namespace engine
