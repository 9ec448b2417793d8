// Text, in the one outline font or in the glyphs of a picture. Texts are UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

class Image;

struct TextStyle {
  int size = 20;
  Color color = kWhite;
  Align align = Align::Centre;
  int width = 0;   // if given, the label is this wide, and longer lines wrap
  int height = 0;  // if given, the label is this high, and the text starts at its top
  int fit = 0;     // if given, a wider text is squeezed to this width
};

// Anchored at its centre. '\n' breaks the line.
class Label : public Node {
 public:
  Label(std::string_view text, const TextStyle& style);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  int lineCount() const { return static_cast<int>(lines_.size()); }
  float lastLineWidth() const;
  // Where the lettering lies inside the label, which may be wider or taller than its text: the characters' em
  // squares, without the leading of the lines.
  Rect textBox() const;

 protected:
  void paint(Device& device, const Transform& transform, const Paint& paint) override;

 private:
  void layOut();

  TextStyle style_;
  std::string text_;
  std::vector<std::string> lines_;
  float squeeze_ = 1;
  Size extent_;                   // of the text, unsqueezed
  std::shared_ptr<Image> image_;  // made when it is first drawn
};

// A picture of equal cells that hold consecutive characters from `first`, and then, in its last cells, the
// characters of `after` in their order: a sign that comes before `first` in the code.
struct AtlasFont {
  std::string_view picture;
  Size cell;
  char first;
  std::string_view after = {};
};

// Anchored at its bottom left. A character that the font lacks leaves its cell empty.
class AtlasLabel : public Node {
 public:
  AtlasLabel(std::string_view text, const AtlasFont& font);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  void setNumber(int number) { setText(std::to_string(number)); }
  // Squeezes a text that is wider than this, as `TextStyle::fit` does; 0 lets it be as wide as it is.
  void setFit(float width);

 protected:
  void paint(Device& device, const Transform& transform, const Paint& paint) override;

 private:
  // The cell that draws `character` in a picture of `cells` cells, or -1.
  int cellOf(char character, int cells) const;

  std::string text_;
  std::shared_ptr<Image> glyphs_;
  Size cell_;
  char first_;
  std::string after_;
  float fit_ = 0;
  float advance_ = 0;  // the width of a drawn cell
};

}  // namespace engine
