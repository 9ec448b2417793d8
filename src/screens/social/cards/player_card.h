// Another lord's card: his name, level and combat power, and the first general of each camp.
// Its owner asks for it with `request::LordCard`, opens it on the reply, adds the buttons and removes it.
#pragma once

#include "screens/common/panel.h"

namespace screens::social {

struct LordValuesLayout {
  float y;  // of the first strip
  float strip_x;
  float icon_x;
  float value_x;
  int name_size;
};

// A lord's name, level and combat power, on three strips.
void addLordValues(Node& card, const core::Gb& name, int level, int power, const LordValuesLayout& layout);

class PlayerCard : public Panel {
 public:
  // `drop` lowers the facts, to leave more room for a heading.
  PlayerCard(const core::Gb& name, Callback close, float drop = 0);

  // A strip under the title. Its words stand at `text_x`.
  void addHeading(std::string_view text, int size, float y, float text_x = 0);
};

}  // namespace screens::social
