// Scores in numbered notation, as described in docs/sounds.md, and their synthesis.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::sounds {

inline constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

enum class Instrument { Pluck, Flute, Bell, Gong, Blade, Drum, Wood, Wind, Rumble };

struct Note {
  double start = 0;   // in steps
  double length = 0;  // in steps
  int pitch = 0;      // in semitones above the tonic
  int end_pitch = 0;  // differs in a glide
};

struct Voice {
  Instrument instrument = Instrument::Pluck;
  double gain = 1;
  int steps = 0;
  std::vector<Note> notes;
};

struct Score {
  std::string name;
  double step = 0.1;   // seconds
  double level = 0.4;  // the loudest sample
  double room = 0.2;   // the share of reverberation
  double key = 0;      // the tonic, in semitones above D
  bool loop = false;
  std::vector<Voice> voices;
};

// Reads one score. Throws std::invalid_argument.
Score parseScore(std::string_view text);

// One note from its attack until it has died away, gliding between two frequencies.
Samples play(Instrument instrument, double from_hz, double to_hz, double seconds);

Samples render(const Score& score);

// The bytes of an Ogg Vorbis file; the same for the same samples.
std::string encodeOgg(const Samples& samples);

}  // namespace bake::sounds
