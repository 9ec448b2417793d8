// The dialog in which a private message is written. It sends the message, and then removes itself.
#pragma once

#include "engine/input_box.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::social {

// Offsets from the centre of the screen. The back button mirrors the send button.
struct WhisperStyle {
  float frame_y;
  float text_y;
  Face button;
  Point send_at;
  bool has_close_button;
  std::string_view empty_tip;  // without one, an empty message is ignored in silence
};

namespace whisper {
constexpr WhisperStyle kInMessages{23, 22, face::kRow, {-110, -61}, true, "聊天不能为空!"};
constexpr WhisperStyle kAmongFriends{50, 47, face::kJade, {-120, -35}, false, ""};
}  // namespace whisper

class WhisperBox : public Panel {
 public:
  // `closed` runs when the box has gone, whether or not anything was sent.
  WhisperBox(Screen& screen, const core::Name& addressee, const WhisperStyle& style, Callback closed);

 private:
  void SendIsPressed();
  void X2IsPressed();
  void close();

  Screen& screen_;
  core::Name addressee_;
  std::string_view empty_tip_;
  Callback closed_;
  Label& hint_;
  InputBox& talkbox_;
};

}  // namespace screens::social
