// Pictures: plain, stretched by their middle, or just a colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

class Image;

// Has its picture's size, and is anchored at its centre. An empty name is no picture.
class Sprite : public Node {
 public:
  explicit Sprite(std::string_view picture = "");

  const std::string& picture() const { return name_; }
  void setPicture(std::string_view picture);

 protected:
  void paint(Device& device, const Transform& transform, const Paint& paint) override;
  const Texture* texture() const;

 private:
  std::string name_;
  std::shared_ptr<Image> image_;
};

std::unique_ptr<Sprite> loadsprite(std::string_view picture);

// A picture at any size: of its thirds each way, the corners keep their size and the rest stretches.
class NineSlice : public Sprite {
 public:
  NineSlice(std::string_view picture, Size size);

 protected:
  void paint(Device& device, const Transform& transform, const Paint& paint) override;
};

// An upright box of one colour, anchored at its centre.
class ColorBox : public Node {
 public:
  ColorBox(Size size, Color color, float opacity = 1);

 protected:
  void paint(Device& device, const Transform& transform, const Paint& paint) override;
};

}  // namespace engine
