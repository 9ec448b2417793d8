/*
 * Takes a message from the input box, converts it to GB bytes and sends it to the addressee fixed
 * at construction. Sending and going back both end in `close`, which removes the box and then
 * tells the owner. The style supplies the positions, the buttons and the reaction to an empty
 * message.
 */
#include "screens/social/cards/whisper_box.h"

#include "core/protocol/requests/social.h"

namespace screens::social {
namespace {

constexpr int kMostCharacters = 32;
// A Chinese character takes two bytes in GB, so 32 of them fill exactly 64.
constexpr size_t kMostBytes = 64;
constexpr Color kInk{105, 105, 105};

}  // namespace

// The hint is a label of its own, hidden while he types and shown again if the text is left empty.
// The callbacks reach `talkbox_` through `this` when they run, which is why `ended` may name it
// inside its own initialiser.
WhisperBox::WhisperBox(Screen& screen, const core::Name& addressee, const WhisperStyle& style,
                       Callback closed)
    : screen_(screen),
      addressee_(addressee),
      empty_tip_(style.empty_tip),
      closed_(std::move(closed)),
      hint_(addLabel("点击输入(最多32字)", {.size = 18, .color = kInk},
                     {-160, style.frame_y + 39, 2, anchor::kTopLeft})),
      talkbox_(addInputBox(*this, {0, style.text_y, 1},
                           {.picture = "Thing/shuohuadiban.png",
                            .size = {340, 90},
                            .limit = kMostCharacters,
                            .color = kInk,
                            .priority = kMenuPriority - 1,
                            .began = [this] { hint_.hide(); },
                            .ended = [this] { hint_.setVisible(talkbox_.text().empty()); }})) {
  addSprites({{"Background/dialogbox440238.png", {0, style.frame_y}},
              {"Title/shuoqiaoqiaohua.png", {0, style.frame_y + 88}}});
  const auto back = [this] { X2IsPressed(); };
  add<CaptionedButton>(
      style.send_at, style.button, "Button/fasong.png", [this] { SendIsPressed(); },
      CaptionedButton::kWellRaised);
  // A send button at (-110, -61) puts this one at (110, -61).
  add<CaptionedButton>({-style.send_at.x, style.send_at.y}, style.button, "Button/fanhui2.png", back,
                       CaptionedButton::kWellRaised);
  if (style.has_close_button) addCloseButton(*this, {192, style.frame_y + 92}, back);
}

void WhisperBox::SendIsPressed() {
  if (screen_.busy()) return;
  // The limit is applied after the conversion, because it counts GB bytes and not the characters
  // of the input box.
  const core::Gb text = core::u2a(talkbox_.text()).cut(kMostBytes);
  if (text.empty()) {
    if (!empty_tip_.empty()) refuse(empty_tip_);
    return;
  }
  play(sound::kClick);
  core::send(request::Whisper{.name = addressee_, .text = text});
  // The tip follows the sending directly; no reply is awaited.
  showtip("发送成功!");
  close();
}

void WhisperBox::X2IsPressed() {
  play(sound::kClick);
  close();
}

void WhisperBox::close() {
  remove();
  if (closed_) closed_();
}

}  // namespace screens::social
