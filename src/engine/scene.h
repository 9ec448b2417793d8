// The root of what is on the screen, and the ways in which one gives way to the next.
#pragma once

#include "engine/node.h"

namespace engine {

enum class Transition { None, FromLeft, FromTop, FromBottom, PageTurn, Fade, FadingTiles };

// Its life: made, `onEnter`, the transition, `onShown`, schedules and touches, `onExit`, destroyed.
class Scene : public Node {
 public:
  virtual void onEnter() {}
  // Reported even when there is no transition.
  virtual void onShown() {}
  virtual void onExit() {}
  virtual void onBack() {}
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

}  // namespace engine
