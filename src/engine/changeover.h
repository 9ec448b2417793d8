// A transition in progress: a still picture of the old scene gives way to the living new one.
#pragma once

#include <memory>

#include "engine/scene.h"

namespace engine {

class Changeover {
 public:
  Changeover(std::unique_ptr<Scene> old, Transition transition);

  void step() { passed_ += kStep; }
  bool begun() const { return passed_ > 0; }
  bool finished() const;
  void draw(Device& device, Scene& next);
  // What was shown before the transition began: the old scene as it was left, or black.
  void drawBefore(Device& device);
  void dropPicture() { picture_.reset(); }

 private:
  void drawOld(Device& device, const Rect& part) const;
  void moveIn(Device& device, Scene& next, Point from, float share) const;
  void turnPage(Device& device, float share) const;
  void fadeTiles(Device& device, float share) const;

  std::unique_ptr<Scene> old_;
  std::unique_ptr<Texture> picture_;
  Transition transition_;
  Seconds passed_ = 0;
};

// Draws a scene on black.
void drawScene(Device& device, Scene& scene, Point shift = {});

}  // namespace engine
