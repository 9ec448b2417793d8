/*
 * Parses one-line scores and checks the notes they give, then renders some to samples and measures
 * pitch, length and loudness. Encoding is checked by comparing whole files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "bake/sounds_score.h"

namespace bake::sounds {
namespace {

// Correlates the samples with a single frequency, as one term of a Fourier transform. The sum is
// not divided by the length, so results compare only within the same samples.
double strengthAt(const Samples& samples, double hertz) {
  std::complex<double> sum;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / kSampleRate) * double{samples[i]};
  }
  return std::abs(sum);
}

// Times are in steps, not seconds, and pitches are semitones from the note 1. The hold makes the
// first chord 2 steps long; the rest fills step 2, and the underscore halves step 3, so the glide
// from 9 to 12 starts at 3.5.
TEST(Sounds, ReadsHoldsRestsChordsAndGlides) {
  const Score score = parseScore("tune step=.5 pluck*.5 1+5, - | 0 0_6~1'");
  const Voice& voice = score.voices.at(0);
  std::vector<std::tuple<double, double, int, int>> notes;
  for (const Note& note : voice.notes)
    notes.emplace_back(note.start, note.length, note.pitch, note.end_pitch);
  EXPECT_EQ(notes, (decltype(notes){{0, 2, 0, 0}, {0, 2, -5, -5}, {3.5, 0.5, 9, 12}}));
  EXPECT_EQ(voice.steps, 4);
  EXPECT_EQ(voice.gain, 0.5);
}

TEST(Sounds, RefusesWhatItCannotPlay) {
  for (const char* text :
       {"a", "a 1", "a pluck 4", "a harp 1", "a pluck 1~", "a step=x pluck 1", "a pluck 0"}) {
    EXPECT_THROW(parseScore(text), std::invalid_argument) << text;
  }
}

// The frequencies on either side are 10 hertz away, about a fifth of a semitone at 880.
TEST(Sounds, MelodyInstrumentsAreInTune) {
  for (const std::string instrument : {"pluck", "flute", "bell"}) {
    const Samples a5 = render(parseScore("a step=.3 room=0 " + instrument + " 5'"));
    for (const double off : {870, 890}) EXPECT_GT(strengthAt(a5, 880), 2 * strengthAt(a5, off)) << instrument;
  }
}

// Four steps of .25 make one second, hence kSampleRate samples. The loop opens with rests, so
// sound in its first 100 samples can only be the bell from the last step.
TEST(Sounds, ALoopKeepsTimeAndItsLastNoteRingsOverTheSeam) {
  const Samples loop = render(parseScore("a step=.25 level=.5 loop bell 0 0 0 1"));
  ASSERT_EQ(loop.size(), kSampleRate);
  EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 100), 0.05);
  EXPECT_NEAR(loop.front(), loop.back(), 0.05);
}

TEST(Sounds, TheSameScoreGivesTheSameFile) {
  const auto file = [] { return encodeOgg(render(parseScore("a wind 1 wood 5"))); };
  EXPECT_TRUE(file().starts_with("OggS"));
  EXPECT_EQ(file(), file());
}

}  // namespace
}  // namespace bake::sounds
