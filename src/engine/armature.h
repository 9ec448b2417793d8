// A node that plays the movements of one skeletal animation, which it loads by its name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/node.h"

namespace engine {

class Image;

// A one-shot movement ends and then draws nothing. One that is missing ends on the next step, so that
// nothing waits for it for ever.
class Armature : public Node {
 public:
  explicit Armature(std::string_view name);

  // From its beginning. `then` is called when a one-shot ends.
  void play(std::string_view movement, Callback then = {});
  void playIndex(int index, Callback then = {});
  void stop();
  void removeWhenDone() { remove_when_done_ = true; }

  bool playing() const { return playing_; }
  const std::string& name() const { return name_; }
  // The name of the movement that is being drawn; empty if none is.
  std::string_view movement() const { return movement_ ? movement_->name : std::string_view(); }

 protected:
  void advance() override;
  void paint(Device& device, const Transform& transform, const Paint& paint) override;

 private:
  void begin(const Movement* movement, std::string_view asked_for, Callback then);

  std::string name_;
  std::shared_ptr<const Animation> animation_;
  const Movement* movement_ = nullptr;
  std::vector<std::shared_ptr<Image>> images_;  // one for each bone
  std::vector<size_t> next_keys_;               // of each bone, the key after the time it was last drawn at
  Callback then_;
  Seconds time_ = 0;
  bool playing_ = false;
  bool remove_when_done_ = false;
};

}  // namespace engine
