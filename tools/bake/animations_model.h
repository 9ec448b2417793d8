// Animations as the engine reads them: armatures of movements of bones with key frames.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/expression.h"
#include "bake/source.h"

namespace bake::animations {

struct Key {
  double t = 0;
  double x = 0, y = 0, sx = 1, sy = 1, rotation = 0, opacity = 1;
  std::array<int, 3> color{255, 255, 255};
  std::string ease = "linear";  // of the span that starts here
};

struct Bone {
  std::string picture;
  std::array<double, 2> anchor{0.5, 0.5};
  bool additive = false;
  std::vector<Key> keys;
};

struct Movement {
  std::string name;
  double duration = 0;
  bool loop = false;
  std::vector<Bone> bones;
};

struct Armature {
  std::string name;
  Place place;
  std::vector<Movement> movements;
};

struct Library {
  std::vector<Armature> armatures;
  std::map<std::string, Place> drawn;     // the pictures that a list must provide
  std::map<std::string, Line> lettering;  // the picture lines that `write` asks for, by picture
};

// Runs sources in the language of docs/animations.md. Throws Error.
Library compile(const std::vector<Line>& lines, Values variables = {});

// The text of an .ExportJson file.
std::string toJson(const Armature& armature);

}  // namespace bake::animations
