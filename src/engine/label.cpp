#include "engine/label.h"

#include <cctype>

#include "engine/director.h"
#include "engine/textures.h"
#include "engine/utf8.h"

namespace engine {
namespace {

// Chinese text may break between any two characters, but no line should begin with one of these.
bool closesClause(std::string_view character) {
  return std::string_view(",.!?:;)%，。！？：；、）】》").find(character) != std::string_view::npos;
}

// Letters and digits hold together: a number is never split, nor its sign or its decimals.
bool holdsTogether(std::string_view character) {
  return character.size() == 1 && (std::isalnum(static_cast<unsigned char>(character[0])) != 0 ||
                                   std::string_view(".%").find(character[0]) != std::string_view::npos);
}

// How many bytes at the end of `line` go with `next` to the following line.
size_t carried(const std::string& line, std::string_view previous, std::string_view next) {
  if (closesClause(next) && !holdsTogether(previous))
    return line.size() > previous.size() ? previous.size() : 0;
  if (!holdsTogether(next) && !closesClause(next)) return 0;
  size_t start = line.size();
  while (start > 0 && holdsTogether(std::string_view(line).substr(start - 1, 1))) --start;
  // A line of nothing else keeps it, for want of anywhere better to break.
  return start == 0 ? 0 : line.size() - start;
}

std::vector<std::string> breakLines(std::string_view text, const TextStyle& style, Device& device) {
  std::vector<std::string> lines(1);
  float used = 0;
  std::string_view previous;
  for (const std::string_view character : characters(text)) {
    if (character == "\r") continue;
    if (character == "\n") {
      lines.emplace_back();
      used = 0;
      continue;
    }
    const float width = style.width > 0 ? device.measure(character, style.size).width : 0;
    if (used > 0 && used + width > static_cast<float>(style.width)) {
      const size_t carry = carried(lines.back(), previous, character);
      std::string next = lines.back().substr(lines.back().size() - carry);
      lines.back().resize(lines.back().size() - carry);
      lines.push_back(std::move(next));
      used = device.measure(lines.back(), style.size).width;
    }
    lines.back() += character;
    used += width;
    previous = character;
  }
  return lines;
}

}  // namespace

Label& Node::addLabel(std::string_view text, const TextStyle& style, Place place) {
  return add<Label>(place, text, style);
}

AtlasLabel& Node::addAtlas(std::string_view text, const AtlasFont& font, Place place) {
  return add<AtlasLabel>(place, text, font);
}

AtlasLabel& Node::addAtlas(int number, const AtlasFont& font, Place place) {
  return addAtlas(std::to_string(number), font, place);
}

Label::Label(std::string_view text, const TextStyle& style) : style_(style), text_(text) {
  setAnchor(anchor::kCentre);
  setColor(style.color);
  layOut();
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

float Label::lastLineWidth() const { return director().device().measure(lines_.back(), style_.size).width; }

void Label::layOut() {
  Device& device = director().device();
  lines_ = breakLines(text_, style_, device);
  // Countdowns and clocks change every second: each old value is given back at once.
  director().textures().letGo(image_);

  Size extent;
  for (const std::string& line : lines_) {
    const Size measured = device.measure(line, style_.size);
    extent = {std::max(extent.width, measured.width), extent.height + measured.height};
  }
  extent_ = extent;
  const auto fit = static_cast<float>(style_.fit);
  squeeze_ = fit > 0 && extent.width > fit ? fit / extent.width : 1;
  setSize({style_.width > 0 ? static_cast<float>(style_.width) : extent.width * squeeze_,
           style_.height > 0 ? static_cast<float>(style_.height) : extent.height});
  // A new label's text is typeset on other threads while the step goes on, and waits with its scene or the
  // nodes made with it; a label already shown takes its new text in the next frame, typeset in that frame.
  image_ = director().textures().text(lines_, style_.size, style_.align, isNew());
}

Rect Label::textBox() const {
  // A line is a little taller than its characters' em square, which the leading above and below fills.
  const float line = extent_.height / static_cast<float>(lines_.size());
  const float leading = std::max(0.F, (line - static_cast<float>(style_.size)) / 2);
  const Size drawn{extent_.width * squeeze_, extent_.height - 2 * leading};
  const float spare = size().width - drawn.width;
  const float left = style_.align == Align::Left ? 0 : style_.align == Align::Right ? spare : spare / 2;
  return {{left, size().height - extent_.height + leading}, drawn};
}

void Label::paint(Device& device, const Transform& transform, const Paint& paint) {
  if (!image_) image_ = director().textures().text(lines_, style_.size, style_.align);
  const Texture* texture = image_->texture();
  if (!texture) return;

  // Drawn pixel for pixel, which may differ a little from the size measured for the design.
  const Size pixels = texture->pixels();
  const Size drawn{pixels.width * squeeze_ / device.pixelScale().x, pixels.height / device.pixelScale().y};
  const float spare = size().width - drawn.width;
  const float left = style_.align == Align::Left ? 0 : style_.align == Align::Right ? spare : spare / 2;
  device.draw(*texture, {{}, pixels}, {{left, size().height - drawn.height}, drawn}, transform, paint);
}

AtlasLabel::AtlasLabel(std::string_view text, const AtlasFont& font)
    : glyphs_(director().textures().loadtexture(font.picture)),
      cell_(font.cell),
      first_(font.first),
      after_(font.after) {
  setText(text);
}

void AtlasLabel::setText(std::string_view text) {
  text_ = text;
  const auto count = static_cast<float>(text_.size());
  advance_ = fit_ > 0 && cell_.width * count > fit_ ? fit_ / count : cell_.width;
  setSize({advance_ * count, cell_.height});
}

void AtlasLabel::setFit(float width) {
  fit_ = width;
  setText(std::string(text_));
}

int AtlasLabel::cellOf(char character, int cells) const {
  const int run = cells - static_cast<int>(after_.size());
  if (const size_t sign = after_.find(character); sign != std::string::npos) {
    return run + static_cast<int>(sign) >= 0 ? run + static_cast<int>(sign) : -1;
  }
  const int cell = character - first_;
  return cell >= 0 && cell < run ? cell : -1;
}

void AtlasLabel::paint(Device& device, const Transform& transform, const Paint& paint) {
  const Texture* texture = glyphs_ ? glyphs_->texture() : nullptr;
  if (!texture || cell_.width <= 0) return;
  const auto cells = static_cast<int>(texture->pixels().width / cell_.width);
  float x = 0;
  for (const char character : text_) {
    if (const int cell = cellOf(character, cells); cell >= 0) {
      const Rect glyph{{static_cast<float>(cell) * cell_.width, 0}, cell_};
      device.draw(*texture, glyph, {{x, 0}, {advance_, cell_.height}}, transform, paint);
    }
    x += advance_;
  }
}

}  // namespace engine
