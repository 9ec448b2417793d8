// One piece of background music and any number of effects, named like every other resource.
// A sound that is absent or corrupt is traced as missing and not played.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Files;

// One playing of an effect. Ids are never reused, so a stale one is harmless.
using EffectId = unsigned;
constexpr EffectId kNoEffect = 0;

class Audio {
 public:
  virtual ~Audio() = default;

  // Replaces the current music, from its beginning.
  virtual void playMusic(std::string_view name, bool loop = true) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  // Plays the current music, paused or not, from its beginning. Stopped music stays stopped.
  virtual void rewindMusic() = 0;
  virtual void preloadMusic(std::string_view name) = 0;
  // False while the music is paused.
  virtual bool isMusicPlaying() const = 0;

  virtual EffectId playEffect(std::string_view name, bool loop = false) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void preloadEffect(std::string_view name) = 0;
  // Also stops the effect wherever it is playing.
  virtual void unloadEffect(std::string_view name) = 0;
};

// Looks its sounds up and traces them, but plays nothing. Its music never ends by itself.
std::unique_ptr<Audio> silentAudio(Files& files);

}  // namespace engine
