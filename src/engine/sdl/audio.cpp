/*
 * Plays music and effects through the mixer, or falls back to silent audio when the device can't
 * be opened. Sounds are loaded by name on first use and kept in a cache for each kind. Music has
 * one current piece, while effects share the channels, and `playing_` ties the ids given to
 * callers to those channels.
 */
#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/files.h"
#include "engine/sdl/handle.h"
#include "engine/trace.h"

namespace engine::sdl {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, a buffer lasts about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// The stream reads the string's bytes in place, so they must outlive it.
SDL_RWops* streamOf(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Music is decoded as it plays, so it keeps its file's bytes.
struct Music {
  explicit Music(std::string file)
      : bytes(std::move(file)), decoded(Mix_LoadMUS_RW(streamOf(bytes), /*freesrc=*/1), Mix_FreeMusic) {}

  // Declared before `decoded`, so that it is filled before the decoder opens it and destroyed
  // after the decoder is freed.
  std::string bytes;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> decoded;
};

// Freeing a chunk halts the channels that play it. The stream is closed here, as the mixer leaks an Ogg's.
struct Effect {
  // The chunk is decoded whole here, so the file's bytes may go afterwards, unlike those of music.
  explicit Effect(const std::string& file)
      : decoded(Mix_LoadWAV_RW(Handle<SDL_RWops, SDL_RWclose>(streamOf(file)).get(), /*freesrc=*/0),
                Mix_FreeChunk) {}

  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded;
};

template <class Sound>
using Cache = std::map<std::string, std::unique_ptr<Sound>, std::less<>>;

class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(Files& files) : files_(files) { Mix_AllocateChannels(kChannels); }

  ~MixerAudio() override {
    // Music and chunks must be freed while the mixer is still open, so the caches go first.
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(std::string_view name, bool loop) override {
    // Also clears `current_`, so a name that can't be loaded leaves silence and nothing to rewind
    // to.
    stopMusic();
    current_ = load(music_, name);
    music_loops_ = loop;
    if (startMusic()) trace(Trace::Sound, name);
  }
  void stopMusic() override {
    Mix_HaltMusic();
    current_ = nullptr;
  }
  void pauseMusic() override { Mix_PauseMusic(); }
  void rewindMusic() override {
    // Playing it anew starts it from the beginning, with the looping it was last given.
    if (Mix_PlayingMusic()) startMusic();
  }
  void preloadMusic(std::string_view name) override { load(music_, name); }
  // The mixer counts paused music as playing, hence the second check.
  bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

  EffectId playEffect(std::string_view name, bool loop) override {
    const Effect* effect = load(effects_, name);
    if (!effect) return kNoEffect;
    // Here -1 asks for the first free channel; with all 16 busy the call fails and the effect is
    // not played.
    const int channel = Mix_PlayChannel(kAllChannels, effect->decoded.get(), loop ? kForever : 0);
    if (channel < 0) return kNoEffect;
    trace(Trace::Sound, name);
    // A new id replaces the channel's old one. If effect 5 ends and 9 starts on its channel,
    // stopping 5 finds nothing and 9 plays on.
    return playing_[channel] = ++last_id_;
  }
  void stopEffect(EffectId id) override {
    const auto found = std::ranges::find(playing_, id);
    if (id != kNoEffect && found != playing_.end()) Mix_HaltChannel(found - playing_.begin());
  }
  void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
  void pauseAllEffects() override { Mix_Pause(kAllChannels); }
  void resumeAllEffects() override { Mix_Resume(kAllChannels); }
  void preloadEffect(std::string_view name) override { load(effects_, name); }
  void unloadEffect(std::string_view name) override { effects_.erase(std::string(name)); }

 private:
  template <class Sound>
  const Sound* load(Cache<Sound>& cache, std::string_view name) {
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second.get();
    // Tries each path in turn until one decodes. A failure is not cached, so the next call
    // searches and traces again.
    for (const auto& path : files_.find(name)) {
      auto sound = std::make_unique<Sound>(files_.read(path).value_or(""));
      if (sound->decoded) return cache.emplace(name, std::move(sound)).first->second.get();
    }
    trace(Trace::Missing, name);
    return nullptr;
  }

  bool startMusic() {
    return current_ && Mix_PlayMusic(current_->decoded.get(), music_loops_ ? kForever : 0) == 0;
  }

  Files& files_;
  Cache<Music> music_;
  Cache<Effect> effects_;
  // Points into `music_`, whose entries stay until destruction.
  const Music* current_ = nullptr;
  bool music_loops_ = false;
  std::array<EffectId, kChannels> playing_{};  // the effect last started on each channel
  EffectId last_id_ = kNoEffect;
};

}  // namespace

std::unique_ptr<Audio> openAudio(Files& files) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silentAudio(files);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, /*channels=*/2, kBufferSamples) != 0) {
    // Undoes the start of the subsystem, since no `MixerAudio` will be there to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silentAudio(files);
  }
  return std::make_unique<MixerAudio>(files);
}

}  // namespace engine::sdl
