// What can be done with a thief, a captive or a sworn brother.
#pragma once

#include <array>

#include "screens/common/panel.h"
#include "screens/social/friends/people.h"

namespace screens::social {

struct Operation {
  std::string_view caption;
  Callback perform;
};

class OperationPanel : public Panel {
 public:
  // The operations stand from the top down, above the back button.
  OperationPanel(const Person& person, const std::array<Operation, 4>& operations, const Callback& close);
};

}  // namespace screens::social
