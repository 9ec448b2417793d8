/*
 * Plays effects and music through the Audio that sdl::openAudio returns, with SDL's dummy driver
 * or with none that exists. The fixture lays out good and broken sound files in two folders before
 * opening, and support::Traced collects the names that the audio code reports as missing or
 * played.
 */
#include "engine/sdl/audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/files.h"
#include "support/scratch_folder.h"
#include "support/traced.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// A WAV file of 4096 samples: mono, 8 bits, 8000 Hz.
const std::string kSound =
    "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\x10\0\0"s +
    std::string(4096, '\x80');

class Sounds : public testing::Test {
 protected:
  // Only b.wav has a good copy behind a broken one; corrupt.wav has no other. The driver's name
  // must be in the environment before openAudio, since SDL reads it when it opens the device.
  void open(const char* driver) {
    root_.write("packaged/a.wav", kSound);
    root_.write("packaged/b.wav", "not a sound");
    root_.write("downloaded/b.wav", kSound);
    root_.write("packaged/corrupt.wav", "not a sound");
    files_.addFolder(root_ / "downloaded");
    setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
    audio_ = sdl::openAudio(files_);
  }

  // `audio_` comes last so that it is destroyed before the files and the folder it was opened on.
  support::ScratchFolder root_;
  Files files_{root_ / "packaged", root_ / "home"};
  std::unique_ptr<Audio> audio_;
};

// The game behaves alike with a sound device and without one.
class AnyDevice : public Sounds, public testing::WithParamInterface<const char*> {
  void SetUp() override { open(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Audio, AnyDevice, testing::Values("dummy", "absent"),
                         [](const auto& test) { return test.param; });

TEST_P(AnyDevice, CorruptAndAbsentSoundsAreMissing) {
  support::Traced missing(Trace::Missing);
  EXPECT_NE(audio_->playEffect("b.wav"), kNoEffect);  // from its second copy
  EXPECT_EQ(audio_->playEffect("corrupt.wav"), kNoEffect);
  EXPECT_EQ(audio_->playEffect("absent.wav"), kNoEffect);
  audio_->playMusic("corrupt.wav");
  EXPECT_FALSE(audio_->isMusicPlaying());
  // b.wav isn't reported, as its second copy plays. corrupt.wav appears twice, once as an effect
  // and once as music.
  EXPECT_THAT(missing.take(), ElementsAre("corrupt.wav", "absent.wav", "corrupt.wav"));
}

TEST_P(AnyDevice, RewindingRestartsPausedMusicButNotStoppedMusic) {
  support::Traced sounds(Trace::Sound);
  audio_->playMusic("a.wav");
  EXPECT_TRUE(audio_->isMusicPlaying());
  audio_->pauseMusic();
  EXPECT_FALSE(audio_->isMusicPlaying());
  audio_->rewindMusic();
  EXPECT_TRUE(audio_->isMusicPlaying());
  audio_->stopMusic();
  audio_->rewindMusic();
  EXPECT_FALSE(audio_->isMusicPlaying());
  // Rewinding restarts the music without reporting it as played again.
  EXPECT_THAT(sounds.take(), ElementsAre("a.wav"));
}

TEST_F(Sounds, OnlyTheNamedEffectStops) {
  open("dummy");
  const auto playing = [] { return Mix_Playing(-1); };
  // Looped because the sound lasts only about half a second (4096 samples at 8000 Hz) and could
  // end by itself before the count.
  const EffectId stale = audio_->playEffect("a.wav", /*loop=*/true);
  audio_->stopEffect(stale);
  EXPECT_EQ(playing(), 0);

  audio_->playEffect("a.wav", /*loop=*/true);  // on the channel that `stale` had
  audio_->playEffect("b.wav", /*loop=*/true);
  // An id that has been stopped must not stop the sound that now plays on its channel.
  for (const EffectId unknown : {stale, kNoEffect, EffectId{999}}) audio_->stopEffect(unknown);
  audio_->unloadEffect("absent.wav");
  EXPECT_EQ(playing(), 2);
  // Unloading a sound also stops it where it plays, and leaves b.wav running.
  audio_->unloadEffect("a.wav");
  EXPECT_EQ(playing(), 1);
}

}  // namespace
}  // namespace engine
