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
  // Outside these times it is never seen: before its first key, or where it has faded out and stays so
  // (`findShown`). Most bones of a movement are unseen at any one time.
  Seconds shown_from = 0;
  Seconds shown_until = 0;

  // Nothing before its first key.
  std::optional<Pose> poseAt(Seconds time) const { return poseAt(time, keyAfter(time)); }
  // Of the keys, the first after that time, looked for from `from` on where no key before it is after.
  // A movement's time mostly moves on by a step, and so stays between the same two keys.
  size_t keyAfter(Seconds time, size_t from = 0) const;
  // Where `next` is the key after that time: the pose, and its opacity alone.
  std::optional<Pose> poseAt(Seconds time, size_t next) const;
  float opacityAt(Seconds time, size_t next) const;
  // Finds the times when it may be seen, from its keys.
  void findShown();

 private:
  float shareAt(Seconds time, size_t next) const;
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
