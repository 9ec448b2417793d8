// A box that the player types into, after tapping it. It is anchored at its centre.
#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/secret_text.h"
#include "engine/sprite.h"

namespace engine {

struct InputOptions {
  std::string_view picture;  // nine-slice
  Size size;
  std::string placeholder;
  int limit = 0;  // in characters; 0 is none
  Color color = kWhite;
  bool masked = false;
  int priority = 1;
  int font_size = 18;
  Callback began;
  Callback changed;
  Callback ended;     // by the return key, or by a touch elsewhere
  Callback returned;  // by the return key, after `ended`
};

// A box that is high enough for several lines wraps its text; in any other, the end of the text stays in
// view.
class InputBox : public NineSlice {
 public:
  explicit InputBox(InputOptions options);

  // A masked box keeps its text in `secret()` alone, and its `text()` is always empty.
  const std::string& text() const { return text_; }
  const SecretText& secret() const { return secret_; }
  void setText(std::string_view text);
  void setPlaceholder(std::string_view placeholder);

  void focus();
  void blur();

  // From the keyboard.
  void type(std::string_view text);
  // What the input method is still composing.
  void compose(std::string_view text);
  void backspace();
  void enter();

 protected:
  void advance() override;
  Claim onPress(const Touch& touch) override;
  void onRelease(const Touch& touch) override;

 private:
  bool multiline() const;
  std::string_view typed() const { return options_.masked ? secret_.view() : std::string_view(text_); }
  void edit(std::string_view text);
  void layOut();

  InputOptions options_;
  std::string text_;
  SecretText secret_;
  std::string composition_;
  Node& window_;
  Label& label_;
  ColorBox& caret_;
  bool focused_ = false;
};

inline InputBox& addInputBox(Node& parent, Place place, InputOptions options) {
  return parent.add<InputBox>(place, std::move(options));
}

}  // namespace engine
