// Hands the one touch to the nodes that take touches, in the order of their priorities.
#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

class Touches {
 public:
  // Points are in view coordinates.
  void press(Node& root, Point at);
  void move(Point at);
  void release(Node& root, Point at);
  void cancel();
  static void wheel(Node& root, Point at, float notches_up);

 private:
  struct Claimant {
    Ref<Node> node;
    Rect bounds;
    Claim claim;
  };

  static std::vector<Node*> handlers(Node& root);
  Node* successor(Node& root, const Claimant& gone) const;

  std::vector<Claimant> claimants_;
  Point start_;
};

}  // namespace engine
