// What a player would see and hear, as data.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace drive {

struct Seen {
  std::string what;  // a text, a picture's name, or "armature:movement"
  engine::Point at;  // its centre, in view coordinates
  // What it covers, in view coordinates: of a text, the lettering alone.
  engine::Rect box;
  int order = 0;                        // of drawing, across texts, pictures and animations
  engine::Rect whole;                   // of a picture, with its transparent margins
  std::optional<engine::Color> colour;  // of a text in the outline font; of a picture, its tint
  // Of a text drawn over copies of itself a point or two away, in another colour: their colour, its edge.
  std::optional<engine::Color> edge;
};

// What has happened, oldest first.
struct Events {
  std::vector<std::string> tips;
  std::vector<std::string> sounds;
  std::vector<std::string> host;
  std::vector<std::string> missing;
};

struct Sight : Events {
  std::string screen;
  bool busy = false;
  // In the order of drawing.
  std::vector<Seen> texts;
  std::vector<Seen> pictures;
  std::vector<Seen> animations;

  // The topmost text, picture or animation that is exactly `what`.
  std::optional<engine::Point> find(std::string_view what) const;
  // Whether any of them contains `part`.
  bool shows(std::string_view part) const;
};

// Adds what is visible of a tree.
void look(engine::Node& root, Sight& sight);

std::ostream& operator<<(std::ostream& out, const Sight& sight);

// Relative luminance, from 0 to 1.
double luminance(engine::Color colour);
// How much lighter the lighter of two luminances is, from 1 to 21.
double contrast(double one, double other);
// The mean luminance of a picture's pixels under a box in view coordinates; nothing if they are mostly
// transparent there.
std::optional<double> luminanceUnder(const Seen& picture, const engine::Rect& box);

}  // namespace drive
