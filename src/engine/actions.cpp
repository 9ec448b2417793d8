/*
 * Builds actions as closures that hold their own progress. `tween` counts the time; the rest wrap
 * it, or chain actions by handing on the time that one leaves over. Since the state lives in the
 * closure, a copy made before the first step starts afresh, while a copy of a running action would
 * carry its progress along.
 */
#include "engine/actions.h"

#include <cmath>
#include <numbers>

#include "engine/node.h"

namespace engine::act {
namespace {

// An action that depends on how the node stands when it begins.
Action startingFrom(const std::function<Action(const Node&)>& make) {
  // `make` runs on the first step and not when the action is built, so in a sequence it sees the
  // node as the earlier actions left it.
  return [=, action = Action()](Node& node, Seconds time) mutable {
    if (!action) action = make(node);
    return action(node, time);
  };
}

// Whatever else moves the node meanwhile moves the path with it.
Action follow(Seconds time, const std::function<Point(float share)>& path) {
  return startingFrom([=](const Node& first) {
    return tween(time,
                 [=, start = first.position(), last = first.position()](Node& node, float share) mutable {
                   // Adds whatever others have moved the node since the last step. A move by 100
                   // from x 10 stands at 60 halfway; if something pushes it to 65, the start
                   // becomes 15 and the end 115.
                   start = start + (node.position() - last);
                   last = start + path(share);
                   node.setPosition(last);
                 });
  });
}

// Opacity starts at `from` whatever it was before, so fading out a half-transparent node first
// makes it opaque.
Action fade(Seconds time, float from, float to) {
  return tween(time, [=](Node& node, float share) { node.setOpacity(std::lerp(from, to, share)); });
}

Action instant(const std::function<void(Node&)>& change) {
  // A tween of no time finishes on its first call and gives the whole step back, so a sequence
  // goes straight on to the next action.
  return tween(0, [=](Node& node, float) { change(node); });
}

// Whether a callback has ended the action that called it.
bool interrupted(const Node& node, unsigned stops) { return node.removed() || node.stops() != stops; }

}  // namespace

Action tween(Seconds time, std::function<void(Node&, float)> change) {
  return [=, apply = std::move(change), passed = 0.0](Node& node,
                                                      Seconds step) mutable -> std::optional<Seconds> {
    passed += step;
    // Steps are summed in floating point and may end a hair short of `time`; without the tolerance
    // the action would take one step more. Testing this before the division also keeps a time of 0
    // from being divided by.
    const bool finished = passed + kInstant >= time;
    apply(node, finished ? 1.0F : static_cast<float>(passed / time));
    if (!finished) return std::nullopt;
    return std::max(0.0, passed - time);
  };
}

Action moveBy(Seconds time, Point by) {
  return follow(time, [=](float share) { return by * share; });
}

Action moveTo(Seconds time, Point to) {
  // The distance is measured once, at the first step, so a move that runs alongside shifts the end
  // point too.
  return startingFrom([=](const Node& node) { return moveBy(time, to - node.position()); });
}

Action jumpBy(Seconds time, Point by, float height, int jumps) {
  return follow(time, [=](float share) {
    // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) peaks at 1 in its middle.
    // With 2 jumps, a share of 0.25 gives arc 0.5 and the full height; a share of 1 gives arc 0,
    // so the node lands exactly.
    const float arc = std::fmod(share * static_cast<float>(jumps), 1.0F);
    return by * share + Point{0, height * 4 * arc * (1 - arc)};
  });
}

Action scaleTo(Seconds time, float scale) { return scaleTo(time, Point{scale, scale}); }

Action scaleTo(Seconds time, Point scale) {
  return startingFrom([=](const Node& first) {
    // Unlike moves, scales don't add up: each step overwrites the scale from the value at the
    // start.
    return tween(time, [=, from = first.scale()](Node& node, float share) {
      node.setScale({std::lerp(from.x, scale.x, share), std::lerp(from.y, scale.y, share)});
    });
  });
}

Action scaleBy(Seconds time, float factor) {
  return startingFrom([=](const Node& node) { return scaleTo(time, node.scale() * factor); });
}

Action rotateBy(Seconds time, float degrees) {
  return startingFrom([=](const Node& first) {
    return tween(time, [=, from = first.rotation()](Node& node, float share) {
      node.setRotation(from + degrees * share);
    });
  });
}

Action orbit(Seconds time, float degrees) {
  return tween(time, [=](Node& node, float share) {
    // The cosine gives 1 at the start, 0 at 90 degrees, -1 at 180 and 1 again after a full turn.
    node.setFacing(std::cos(degrees * share * std::numbers::pi_v<float> / 180));
  });
}

Action fadeIn(Seconds time) { return fade(time, 0, 1); }
Action fadeOut(Seconds time) { return fade(time, 1, 0); }

Action blink(Seconds time, int times) {
  return startingFrom([=](const Node& first) {
    return tween(time, [=, before = first.visible()](Node& node, float share) {
      // Each period hides the node for its first half and shows it for the second. The closing
      // share of 1 restores the visibility found at the start.
      node.setVisible(share == 1 ? before : std::fmod(share * static_cast<float>(times), 1.0F) > 0.5F);
    });
  });
}

Action delay(Seconds time) {
  return tween(time, [](Node&, float) {});
}

Action call(std::function<void()> callback) {
  return instant([notify = std::move(callback)](Node&) { notify(); });
}

Action show() { return instant(&Node::show); }
Action hide() { return instant(&Node::hide); }
Action remove() { return instant(&Node::remove); }

Action sequence(std::vector<Action> actions) {
  return [all = std::move(actions), next = size_t{0}](Node& node, Seconds step) mutable {
    // A callback may stop or remove the node. Comparing the count of stops with the one at entry
    // keeps the remaining actions from running after that.
    const unsigned stops = node.stops();
    std::optional<Seconds> left = step;
    while (left && next < all.size() && !interrupted(node, stops)) {
      left = all[next](node, *left);
      if (left) ++next;
    }
    return left;
  };
}

// Each round is a separate copy with fresh state. A count of 0 or less makes an empty sequence,
// which finishes at once.
Action repeat(const Action& action, int times) { return sequence(std::vector(std::max(times, 0), action)); }

Action forever(const Action& action) {
  return [=, round = action, carried = 0.0](Node& node, Seconds step) mutable -> std::optional<Seconds> {
    const std::optional<Seconds> left = round(node, step + carried);
    // Time left by a finished round goes into the next step, to keep the rhythm exact. The cap
    // matters for actions that take no time: they give everything back, and the carried time would
    // otherwise grow with each step.
    carried = std::min(left.value_or(0), step);
    // `action` itself is never run, so copying it starts the next round from the beginning.
    if (left) round = action;
    return std::nullopt;
  };
}

}  // namespace engine::act
