// Runs the one scene, and holds what all nodes share. A back end feeds it input, steps it and has it draw.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/random.h"
#include "engine/scene.h"

namespace engine {

class Animations;
class Audio;
class Changeover;
class Files;
class Frame;
class InputBox;
class Settings;
class Textures;
class Touches;

// What the director is given. All of it must outlive the director.
struct Platform {
  Files& files;
  Settings& settings;
  Device& device;
  Audio& audio;
  uint64_t seed = 0;
  std::function<std::time_t()> clock = [] { return std::time(nullptr); };
};

// There is one at a time.
class Director {
 public:
  explicit Director(Platform platform);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  Files& files() const { return platform_.files; }
  Settings& settings() const { return platform_.settings; }
  Device& device() const { return platform_.device; }
  Audio& audio() const { return platform_.audio; }
  Textures& textures() const { return *textures_; }
  Animations& animations() const { return *animations_; }
  Random& random() { return random_; }
  // The time of day, and the time that the world has run.
  std::time_t now() const { return platform_.clock(); }
  Seconds elapsed() const { return static_cast<double>(steps_) * kStep; }

  // Null until the first has been made.
  Scene* scene() const { return scene_.get(); }
  // Drawn over every scene. It takes no touches.
  Node& overlay() const { return *overlay_; }

  // Happens at the end of the step. Of several requests in one step, the last counts.
  void replaceScene(SceneFactory factory, Transition transition = Transition::None);
  // From that request until the new scene is shown.
  bool changingScene() const { return next_ || changeover_; }

  // Asks the back end to close the game.
  void end() { ended_ = true; }
  bool ended() const { return ended_; }

  // Input, in view coordinates.
  void press(Point at);
  void move(Point at);
  void release(Point at);
  void cancelTouch();
  void wheel(Point at, float notches_up);
  void back();
  // The box that takes the keyboard, if any.
  InputBox* focus() const;
  void setFocus(InputBox* box);

  void step();
  // Draws only what changed since the last frame. False if nothing did, and nothing was drawn. Every frame is
  // drawn: while a new scene's pictures are being decoded, its transition waits, showing the scene before.
  bool draw();
  // How many frames have left out nodes that a step added to a scene already shown, as their pictures were
  // not ready: those nodes came a frame or more after the step that made them.
  int nodesWaited() const { return nodes_waited_; }
  // Draws the last frame again, whole, and keeps what it kept: to compare with what `draw` drew.
  void drawWhole();
  // After the device was lost or its pixel scale changed.
  void rebuildTextures();

 private:
  bool takesInput() const { return scene_ && !changingScene(); }
  void beginNextScene();
  void beginPhase(bool in_step);
  // The newest node that may be drawn, if not all: those made since wait for their pictures.
  std::optional<uint64_t> newestDrawn();

  Platform platform_;
  Random random_;
  std::unique_ptr<Textures> textures_;
  std::unique_ptr<Animations> animations_;
  std::unique_ptr<Touches> touches_;
  std::unique_ptr<Frame> frame_;
  std::unique_ptr<Node> overlay_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Changeover> changeover_;
  SceneFactory next_;
  Transition next_transition_ = Transition::None;
  Ref<Node> focus_;
  uint64_t steps_ = 0;
  // The newest node when each phase of the textures began, from the oldest whose pictures may be unready.
  std::deque<std::pair<uint64_t, uint64_t>> phases_;
  int nodes_waited_ = 0;
  bool ended_ = false;
};

Director& director();
bool hasDirector();

}  // namespace engine
