/*
 * A press offers the touch to the sorted handlers and records those that claim it; moves, release
 * and cancel then go to these claimants alone. Release and cancel empty the list before calling
 * any node, so a node's callback finds no claims of the ended touch. Wheel turns use the same
 * order but record nothing.
 */
#include "engine/touches.h"

#include <utility>

namespace engine {

std::vector<Node*> Touches::handlers(Node& root) {
  std::vector<Node*> nodes;
  root.walk({}, [&](Node& node, const Appearance&) {
    if (node.touch_priority_ && node.touchable_ && node.touchGroup().touchable_) nodes.push_back(&node);
  });
  std::ranges::stable_sort(nodes, {}, [](const Node* node) {
    const Node& group = node->touchGroup();
    // Lower priorities come first, then higher serials, because ~ reverses their order: serials 3
    // and 5 give 5, 3. Nodes of one group have equal keys and keep the order of the walk.
    return std::pair(*group.touch_priority_, ~group.serial_);
  });
  return nodes;
}

void Touches::press(Node& root, Point at) {
  cancel();
  start_ = at;
  for (Node* node : handlers(root)) {
    // An earlier handler's `onPress` may have removed this node since the list was made.
    const Claim claim = node->removed() ? Claim::No : node->onPress({at, at});
    if (claim != Claim::No) claimants_.push_back({*node, node->bounds(), claim});
    if (claim == Claim::Swallow) break;
  }
}

void Touches::move(Point at) {
  for (const Claimant& claimant : claimants_) {
    if (claimant.node) claimant.node->onMove({at, start_});
  }
}

void Touches::release(Node& root, Point at) {
  std::vector<Ref<Node>> nodes;
  for (const Claimant& claimant : std::exchange(claimants_, {})) {
    // All receivers are gathered before the first `onRelease`, since that call may change the tree
    // that `successor` searches.
    if (Node* node = claimant.node ? claimant.node.get() : successor(root, claimant))
      nodes.emplace_back(*node);
  }
  for (const Ref<Node>& node : nodes) {
    if (node) node->onRelease({at, start_});
  }
}

// A list that refreshes its countdowns rebuilds the button under the finger; the new one inherits the touch.
Node* Touches::successor(Node& root, const Claimant& gone) const {
  if (gone.claim != Claim::Swallow) return nullptr;
  for (Node* node : handlers(root)) {
    // The replacement gets the press at its original point, so it has seen a press before its
    // release.
    if (node->bounds() == gone.bounds && node->onPress({start_, start_}) == Claim::Swallow) return node;
  }
  return nullptr;
}

void Touches::cancel() {
  for (const Claimant& claimant : std::exchange(claimants_, {})) {
    if (claimant.node) claimant.node->onCancel();
  }
}

void Touches::wheel(Node& root, Point at, float notches_up) {
  for (Node* node : handlers(root)) {
    if (!node->removed()) node->onWheel(at, notches_up);
  }
}

}  // namespace engine
