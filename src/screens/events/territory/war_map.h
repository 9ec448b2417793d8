// The map of the eight territories, two screens wide, with the arrow that points to its other half.
#pragma once

#include <functional>

#include "screens/common/toolkit.h"

namespace screens::events {

class WarMap : public Node {
 public:
  enum class Page { West, East };

  WarMap(const std::function<void(int territory)>& on_territory, Callback on_back);

  // Redraws the owners, stars and states.
  void refresh();
  // Does nothing if that page is shown already.
  void turnTo(Page page);

 private:
  void addOwner(int territory);
  void addStanding(int territory);
  void addFooter();

  Page mappage_ = Page::West;
  Node& sheet_ = add();
  Node& marks_ = sheet_.add({0, 0, 1});
  Armature& pagearrow_;
};

}  // namespace screens::events
