// Changes of a node over time. An action is a value: running it runs a copy.
//
//   strip.run(act::sequence({act::moveBy(0.3, {240, 0}), act::delay(4), act::fadeOut(0.3), act::remove()}));
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

using Seconds = double;

// The world advances by this much at a time, whatever the display does.
constexpr Seconds kStep = 1.0 / 60;
// Allows for rounding when steps are added up.
constexpr Seconds kInstant = 1e-6;

// Advances by the given time. Once it has finished, it gives the part of that time that it did not need.
using Action = std::function<std::optional<Seconds>(Node&, Seconds)>;

namespace act {

// Calls `change` on every step, with the share of the time that has passed; last of all with 1.
Action tween(Seconds time, std::function<void(Node&, float share)> change);

// Moves that run together add up.
Action moveBy(Seconds time, Point by);
Action moveTo(Seconds time, Point to);
Action jumpBy(Seconds time, Point by, float height, int jumps);

Action scaleTo(Seconds time, float scale);
Action scaleTo(Seconds time, Point scale);
Action scaleBy(Seconds time, float factor);
// Degrees, clockwise.
Action rotateBy(Seconds time, float degrees);
// A turn about the node's upright axis.
Action orbit(Seconds time, float degrees = 360);

Action fadeIn(Seconds time);
Action fadeOut(Seconds time);
// Leaves the node as visible as it was.
Action blink(Seconds time, int times);

Action delay(Seconds time);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action remove();

Action sequence(std::vector<Action> actions);
Action repeat(const Action& action, int times);
// An action that takes no time runs once a step.
Action forever(const Action& action);

}  // namespace act
}  // namespace engine
