/*
 * Turns typed and composed text into the contents of a box, and keeps label and caret in step with
 * them. Typing and backspace build the whole new text and pass it to `edit`, which filters it
 * through `setText` and reports a change only if the result differs. `layOut` then shows the
 * stored text followed by the composition. Callbacks run last, once the box's own state is
 * settled.
 */
#include "engine/input_box.h"

#include <utility>

#include "engine/director.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float kMargin = 6;
constexpr Color kPlaceholderColor{166, 166, 166};

void notify(const Callback& callback) {
  if (callback) callback();
}

}  // namespace

// The base reads `options` before it is moved from, and `label_` calls `multiline()`, so
// `options_` must stay declared ahead of the references.
InputBox::InputBox(InputOptions options)
    : NineSlice(options.picture, options.size),
      options_(std::move(options)),
      window_(add({kMargin, 0})),
      label_(window_.addLabel("",
                              {.size = options_.font_size,
                               .align = Align::Left,
                               .width = multiline() ? static_cast<int>(size().width - 2 * kMargin) : 0},
                              {0, 0, 0, anchor::kTopLeft})),
      caret_(window_.add<ColorBox>({}, Size{2, options_.font_size}, options_.color)) {
  setTouchPriority(options_.priority);
  window_.setSize({size().width - 2 * kMargin, size().height});
  window_.setClips(true);
  caret_.hide();
  layOut();
}

// With a font size of 18, a box 54 high wraps its text and one 53 high does not.
bool InputBox::multiline() const { return size().height >= static_cast<float>(3 * options_.font_size); }

void InputBox::setText(std::string_view text) {
  // A masked box builds its text where it will stay, so no copy of a password is left behind.
  std::string kept;
  const SecretText source = options_.masked ? SecretText(text) : SecretText();
  if (options_.masked) text = source.view();  // it may be a view of `secret_`
  secret_.clear();
  int count = 0;
  for (const std::string_view character : characters(text)) {
    const bool control = static_cast<unsigned char>(character[0]) < ' ' || character == "\x7F";
    // Control characters are dropped before the limit counts them, so line breaks use up none of
    // it.
    if (control || (options_.limit != 0 && ++count > options_.limit)) continue;
    if (options_.masked) {
      secret_.append(character);
    } else {
      kept += character;
    }
  }
  // Assigned only now, since `text` may be a view of `text_`.
  text_ = kept;
  layOut();
}

void InputBox::setPlaceholder(std::string_view placeholder) {
  options_.placeholder = placeholder;
  layOut();
}

void InputBox::layOut() {
  const std::string shown =
      options_.masked ? std::string(characters(secret_.view()).size() + characters(composition_).size(), '*')
                      : text_ + composition_;
  label_.setText(shown.empty() ? options_.placeholder : shown);
  label_.setColor(shown.empty() ? kPlaceholderColor : options_.color);

  const Size room = window_.size();
  const float line_height = label_.size().height / static_cast<float>(label_.lineCount());
  const float top = multiline() ? room.height - kMargin : (room.height + line_height) / 2;
  const float end = shown.empty() ? 0 : label_.lastLineWidth();
  // Text too long for a single line slides left: with a room of 100, an end of 130 and a caret of
  // 2, `left` is -32 and the caret goes to 99.
  const float left = multiline() ? 0 : std::min(0.0F, room.width - end - caret_.size().width);
  // A placeholder may take several lines, so an empty box measures one line height and its caret
  // stays on the first.
  const float bottom = top - (shown.empty() ? line_height : label_.size().height);
  label_.setPosition({left, top});
  label_.setScale(shown.empty() && label_.size().width > room.width
                      ? Point{room.width / label_.size().width, 1}
                      : Point{1, 1});
  caret_.setPosition({left + end + 1, bottom + line_height / 2});
}

void InputBox::focus() {
  if (focused_) return;
  director().setFocus(this);
  focused_ = true;
  caret_.run(act::forever(act::sequence({act::show(), act::delay(0.5), act::hide(), act::delay(0.5)})));
  notify(options_.began);
}

void InputBox::blur() {
  // Cleared first, so that a `blur` from within a callback returns at once.
  if (!std::exchange(focused_, false)) return;
  director().setFocus(nullptr);
  caret_.stopActions();
  caret_.hide();
  compose("");
  notify(options_.ended);
}

// Compares after filtering, so a character refused by the limit reports no change.
void InputBox::edit(std::string_view text) {
  composition_.clear();
  bool changed = false;
  if (options_.masked) {
    const SecretText before = secret_;
    setText(text);
    changed = secret_ != before;
  } else {
    const std::string before = text_;
    setText(text);
    changed = text_ != before;
  }
  if (changed) notify(options_.changed);
}

void InputBox::type(std::string_view text) {
  if (!options_.masked) return edit(text_ + std::string(text));
  SecretText joined = secret_;
  joined.append(text);
  edit(joined.view());
}

void InputBox::compose(std::string_view text) {
  composition_ = text;
  layOut();
}

void InputBox::backspace() {
  if (typed().empty() || !composition_.empty()) return;
  // Takes off the last character whole: two bytes for an "é" stored in two.
  const SecretText shorter(typed().substr(0, typed().size() - characters(typed()).back().size()));
  edit(shorter.view());
}

void InputBox::enter() {
  if (!composition_.empty()) return;
  blur();
  notify(options_.returned);
}

void InputBox::advance() {
  // Steps reach hidden nodes too, so a box hidden with an ancestor gives up its focus here.
  if (focused_ && !showing()) blur();
}

Claim InputBox::onPress(const Touch& touch) { return isUnder(touch.at) ? Claim::Swallow : Claim::No; }

// Tested again, as the touch may have slid off since the press.
void InputBox::onRelease(const Touch& touch) {
  if (showing() && isUnder(touch.at)) focus();
}

}  // namespace engine
