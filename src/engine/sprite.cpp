/*
 * Draws pictures and plain colours as nodes. A name becomes a shared Image in setPicture, which
 * takes its size at once, while the texture is asked for only in paint and may have to be waited
 * for there. Without a texture, nothing is drawn.
 */
#include "engine/sprite.h"

#include <array>
#include <cmath>

#include "engine/director.h"
#include "engine/textures.h"

namespace engine {
namespace {

// Where a length is cut into a border, a middle and a border.
std::array<float, 4> cuts(float length, float border) {
  // Borders wider than half the length would cross, so they shrink until they meet: length 60 with
  // border 40 gives 0, 30, 30, 60, an empty middle.
  border = std::min(border, length / 2);
  return {0, border, length - border, length};
}

}  // namespace

Sprite& Node::addSprite(std::string_view picture, Place place) {
  return static_cast<Sprite&>(adopt(loadsprite(picture), place));
}

void Node::addSprites(std::span<const Picture> layout) {
  for (const Picture& picture : layout) addSprite(picture.name, picture.place);
}

// The hidden child holds the Image, so while it lives neither trim nor sceneChanged drops the
// picture.
void Node::askAhead(std::string_view picture) { addSprite(picture, {}).hide(); }

std::unique_ptr<Sprite> loadsprite(std::string_view picture) { return std::make_unique<Sprite>(picture); }

Sprite::Sprite(std::string_view picture) {
  setAnchor(anchor::kCentre);
  setPicture(picture);
}

void Sprite::setPicture(std::string_view picture) {
  // The same name again keeps a size set by hand; any other name overwrites it, in a NineSlice
  // too.
  if (picture == name_) return;
  name_ = picture;
  image_ = name_.empty() ? nullptr : director().textures().loadtexture(name_, isNew());
  setSize(image_ ? image_->size() : Size{});
}

const Texture* Sprite::texture() const { return image_ ? image_->texture() : nullptr; }

void Sprite::paint(Device& device, const Transform& transform, const Paint& paint) {
  if (const Texture* whole = texture())
    device.draw(*whole, {{}, whole->pixels()}, {{}, size()}, transform, paint);
}

NineSlice::NineSlice(std::string_view picture, Size size) : Sprite(picture) { setSize(size); }

void NineSlice::paint(Device& device, const Transform& transform, const Paint& paint) {
  const Texture* whole = texture();
  if (!whole) return;
  const Size pixels = whole->pixels();
  const Size border{std::floor(pixels.width / 3), std::floor(pixels.height / 3)};
  const auto from_x = cuts(pixels.width, border.width);
  const auto from_y = cuts(pixels.height, border.height);
  const auto to_x = cuts(size().width, border.width);
  const auto to_y = cuts(size().height, border.height);
  const auto slice = [](const auto& xs, const auto& ys, int column, int row) {
    return Rect{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The picture's rows count from the top and the node's from the bottom, hence row 0 goes to
      // row 2.
      device.draw(*whole, slice(from_x, from_y, column, row), slice(to_x, to_y, column, 2 - row), transform,
                  paint);
    }
  }
}

ColorBox::ColorBox(Size size, Color color, float opacity) {
  setAnchor(anchor::kCentre);
  setSize(size);
  setColor(color);
  setOpacity(opacity);
}

void ColorBox::paint(Device& device, const Transform& transform, const Paint& paint) {
  // The fill takes no transform, so the box is mapped first.
  device.fill(transform.bounds({{}, size()}), paint);
}

}  // namespace engine
