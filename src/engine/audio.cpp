/*
 * Keeps the bookkeeping of a sound player without producing sound. Names are looked up and checked
 * by the first bytes of their files, starts are traced, and the music moves between stopped,
 * playing and paused. Effects get an id but no further state, so the calls that control them do
 * nothing.
 */
#include "engine/audio.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/files.h"
#include "engine/trace.h"

namespace engine {
namespace {

class SilentAudio final : public Audio {
 public:
  explicit SilentAudio(Files& files) : files_(files) {}

  void playMusic(std::string_view name, bool) override {
    // A sound that can't be found still ends the music that was playing.
    music_ = start(name) ? Music::Playing : Music::Stopped;
  }
  void stopMusic() override { music_ = Music::Stopped; }
  void pauseMusic() override {
    // Only playing music can be paused, so rewinding can't start music that was stopped.
    if (music_ == Music::Playing) music_ = Music::Paused;
  }
  void rewindMusic() override {
    if (music_ == Music::Paused) music_ = Music::Playing;
  }
  void preloadMusic(std::string_view name) override { load(name); }
  bool isMusicPlaying() const override { return music_ == Music::Playing; }

  // Counting up before returning makes the first id 1, distinct from `kNoEffect`.
  EffectId playEffect(std::string_view name, bool) override { return start(name) ? ++last_id_ : kNoEffect; }
  void stopEffect(EffectId) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void preloadEffect(std::string_view name) override { load(name); }
  void unloadEffect(std::string_view) override {}

 private:
  enum class Music { Stopped, Playing, Paused };

  // With no decoder at hand, a file's signature has to vouch for it.
  bool isSound(const std::filesystem::path& path) {
    // An unreadable file becomes an empty text, which matches neither signature.
    const std::string bytes = files_.read(path).value_or("");
    return bytes.starts_with("OggS") || bytes.starts_with("RIFF");
  }

  bool load(std::string_view name) {
    bool& found = found_[std::string(name)];
    // Only success is remembered. A name that failed is looked up again next time, so a file that
    // turns up later is found.
    found = found || std::ranges::any_of(files_.find(name), [&](const auto& path) { return isSound(path); });
    if (!found) trace(Trace::Missing, name);
    return found;
  }

  bool start(std::string_view name) {
    if (!load(name)) return false;
    trace(Trace::Sound, name);
    return true;
  }

  Files& files_;
  std::map<std::string, bool> found_;
  Music music_ = Music::Stopped;
  EffectId last_id_ = kNoEffect;
};

}  // namespace

std::unique_ptr<Audio> silentAudio(Files& files) { return std::make_unique<SilentAudio>(files); }

}  // namespace engine
