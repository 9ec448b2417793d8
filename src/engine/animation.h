// Skeletal animations as their files hold them; docs/animations.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions.h"
#include "engine/geometry.h"

namespace engine {

class Files;

struct Pose {
  Point position;
  Point scale{1, 1};
  float rotation = 0;
  float opacity = 1;
  Color color;
};

enum class Ease { Linear, In, Out, InOut, Hold };

struct Bone {
  struct Key {
    Seconds time = 0;
    Pose pose;
    Ease ease = Ease::Linear;  // of the way to the next key
  };

  std::string picture;
  Point anchor = anchor::kCentre;
  bool additive = false;
  std::vector<Key> keys;

  // Nothing before its first key.
  std::optional<Pose> poseAt(Seconds time) const;
};

struct Movement {
  std::string name;
  Seconds duration = 0;
  bool loop = false;
  std::vector<Bone> bones;
};

using Animation = std::vector<Movement>;

// Nothing if the text is no animation.
std::optional<Animation> parseAnimation(std::string_view json);

class Animations {
 public:
  explicit Animations(Files& files) : files_(files) {}

  // Reads "Action/<name>.ExportJson", once. Nothing if it is absent or corrupt.
  std::shared_ptr<const Animation> load(std::string_view name);

 private:
  Files& files_;
  std::map<std::string, std::shared_ptr<const Animation>, std::less<>> loaded_;
};

}  // namespace engine
