// The cache of pictures and rasterised texts. What nothing holds is dropped when its budget is exceeded,
// least recently asked for first; what is held is made again after the device has lost it. Texts have a
// small budget of their own, so that passing values (countdowns, times ago) leave no trail.
//
// A picture whose size its file tells is decoded on other threads from the moment it is asked for, and
// made a texture when it is first drawn: so a new screen's pictures are decoded side by side while the
// screen is being built, instead of one after another in the step that builds it. Texts are typeset there
// too, where the device can. What is still being decoded holds back what asked for it (the director's part),
// never a frame; a picture or text that a frame drew before it could be decoded is counted (`late`).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/device.h"

namespace engine {

class Files;
class Unpacker;
struct DecodeJob;

class Image {
 public:
  // For a picture, its size in points.
  Size size() const { return size_; }
  // Nothing if there is nothing to draw. Asked of each picture in each frame, so what is made already is
  // answered here.
  const Texture* texture() { return made_ ? texture_.get() : make(); }

 private:
  const Texture* make();
  friend class Textures;

  std::function<std::unique_ptr<Texture>()> make_;  // the first time, it may take what was decoded ahead
  std::shared_ptr<DecodeJob> job_;                  // until it is made
  std::unique_ptr<Texture> texture_;
  std::string key_;
  Size size_;
  bool made_ = false;
  bool text_ = false;
  uint64_t last_use_ = 0;
  uint64_t asked_ = 0;  // the phase in which its decoding began
};

class Textures {
 public:
  static constexpr size_t kDefaultBudget = size_t{96} << 20;
  // Enough for the texts of a few screens, which are often shown again soon.
  static constexpr size_t kTextBudget = size_t{2} << 20;

  Textures(Files& files, Device& device, size_t budget = kDefaultBudget, size_t text_budget = kTextBudget);
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;
  ~Textures();

  // The picture that stands in for one that is absent or corrupt.
  void setFallback(std::string name) { fallback_ = std::move(name); }

  // The first readable picture of that name, else the fallback, else nothing. Unless `ahead`, what is not
  // cached is decoded here and now, or typeset when it is drawn: for what a node that is already shown takes.
  std::shared_ptr<Image> loadtexture(std::string_view name, bool ahead = true);
  std::shared_ptr<Image> text(std::vector<std::string> lines, int size, Align align, bool ahead = true);
  // Empties `image`. If nothing else holds it, it is dropped at once: for a text that has changed.
  void letGo(std::shared_ptr<Image>& image);

  void trim();
  // When a scene has gone: a picture that nothing holds, and that neither this scene nor the one before
  // asked for, is dropped. What the way back needs is kept; what the loading screen needed is not.
  void sceneChanged();
  // After the device was lost or its pixel scale changed.
  void invalidate();

  // Whether a picture that something holds, and so may draw, is still being decoded, or was asked for in this
  // step. A frame that drew it now would wait for it.
  bool decoding();
  // Until none is: for a game on a virtual clock, whose steps take no time.
  void awaitDecoding();
  // What the last step asked for has had a frame's time: for a picture of the game taken between its steps.
  void letAFramePass() { step_phase_ = UINT64_MAX; }

  // As each step begins, and as it ends: what is asked for in a step and drawn in the frame after it has had
  // no time to be decoded in play.
  void beginPhase(bool in_step) {
    ++phase_;
    if (in_step) step_phase_ = phase_;
  }
  uint64_t phase() const { return phase_; }
  // The earliest phase of which a picture that something holds is still being decoded, if any.
  std::optional<uint64_t> unreadySince();

  // How many textures have been made so far.
  int uploads() const { return uploads_; }
  // How many pictures and texts a frame has drawn before they were decoded, or in the step that asked for
  // them, which in play leaves no time to decode them: each such frame waited for them.
  int late() const { return late_; }
  // The bytes of the textures that are kept, of pictures or of texts.
  size_t bytes(bool texts) const;

 private:
  std::shared_ptr<Image> picture(const std::string& name, bool ahead);
  std::unique_ptr<Texture> decodeNow(const std::string& name);
  std::shared_ptr<Image> cached(const std::string& key, bool text,
                                std::function<std::unique_ptr<Texture>()> make);

  Files& files_;
  Device& device_;
  size_t budget_;
  size_t text_budget_;
  std::string fallback_;
  std::unordered_map<std::string, std::shared_ptr<Image>> images_;
  std::unique_ptr<Unpacker> unpacker_;
  std::vector<std::weak_ptr<Image>> decoding_;
  uint64_t uses_ = 0;
  std::array<uint64_t, 2> scenes_began_{};  // `uses_` when the last two scenes came
  int uploads_ = 0;
  int uploads_at_trim_ = 0;
  uint64_t phase_ = 0;
  uint64_t step_phase_ = UINT64_MAX;  // of the last step
  int late_ = 0;
};

}  // namespace engine
