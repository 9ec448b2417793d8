/*
 * Parses a line of text into voices of notes, and renders these into one track of samples. While
 * parsing, the last voice is the current one: an instrument's word opens it, and the steps that
 * follow go into it. Pitches stay in semitones until render turns them into frequencies. Render
 * then mixes the notes, adds the echoes, closes the loop if there is one, and sets the level last.
 */
#include "bake/sounds_score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "bake/expression.h"
#include "bake/source.h"

namespace bake::sounds {
namespace {

constexpr double kTonicHz = 293.66;

const std::map<std::string_view, Instrument> kInstruments = {
    {"pluck", Instrument::Pluck}, {"flute", Instrument::Flute}, {"bell", Instrument::Bell},
    {"gong", Instrument::Gong},   {"blade", Instrument::Blade}, {"drum", Instrument::Drum},
    {"wood", Instrument::Wood},   {"wind", Instrument::Wind},   {"rumble", Instrument::Rumble}};
const std::map<std::string_view, double Score::*> kSettings = {
    {"step", &Score::step}, {"level", &Score::level}, {"room", &Score::room}, {"key", &Score::key}};
// Semitones above the tonic. The degrees 4 and 7 do not exist here and are refused.
const std::map<char, int> kPentatonic = {{'1', 0}, {'2', 2}, {'3', 4}, {'5', 7}, {'6', 9}};

[[noreturn]] void refuse(std::string_view word) {
  throw std::invalid_argument("cannot read '" + std::string(word) + "'");
}

double numberOf(std::string_view text) {
  const auto number = toNumber(text);
  if (!number) refuse(text);
  return *number;
}

int pitchOf(std::string_view text) {
  if (text.empty() || !kPentatonic.contains(text[0]) || text.find_first_not_of("',", 1) != text.npos) {
    refuse(text);
  }
  // Each mark shifts by an octave: "1'" is 12 and "6," is 9 - 12 = -3.
  return kPentatonic.at(text[0]) + 12 * (std::ranges::count(text, '\'') - std::ranges::count(text, ','));
}

void addStep(Voice& voice, std::string_view word) {
  // Each word takes one step, whatever it holds, so the count before the increment is its start.
  const double start = voice.steps++;
  if (word == "-") {
    for (Note& note : voice.notes) {
      // Lengthens the notes that end just here, so "1 -" is one note of two steps. The tolerance
      // is for fractions such as thirds, which do not add up exactly. After a rest nothing
      // matches, and the rest goes on.
      if (std::abs(note.start + note.length - start) < 1e-6) note.length += 1;
    }
    return;
  }
  // "1_3+5" splits the step in two: 1 sounds in the first half, 3 and 5 together in the second.
  const auto chords = split(word, '_');
  const double length = 1.0 / chords.size();
  for (size_t i = 0; i < chords.size(); ++i) {
    if (chords[i] == "0") continue;
    for (const auto& note : split(chords[i], '+')) {
      const auto glide = split(note, '~');
      // "1~3" glides from 0 to 4 semitones. Without "~" front and back are the same element, so
      // the pitch holds.
      voice.notes.push_back({start + i * length, length, pitchOf(glide.front()), pitchOf(glide.back())});
    }
  }
}

void addWord(Score& score, std::string_view word) {
  const auto head = word.substr(0, word.find_first_of("=*"));
  // "pluck*0.5" has the value "0.5". A word with no sign has an empty one, and min keeps substr
  // within the word.
  const auto value = word.substr(std::min(head.size() + 1, word.size()));
  if (word == "loop") {
    score.loop = true;
  } else if (kSettings.contains(head)) {
    score.*kSettings.at(head) = numberOf(value);
  } else if (kInstruments.contains(head)) {
    score.voices.push_back({kInstruments.at(head), value.empty() ? 1 : numberOf(value), 0, {}});
  } else if (score.voices.empty()) {
    refuse(word);
  } else if (word != "|") {
    addStep(score.voices.back(), word);
  }
}

size_t samplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

void mixInto(Samples& mix, size_t offset, const Samples& part, double gain) {
  // A note can end before an earlier, longer one does, so the mix only ever grows.
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

// Four damped echoes whose lengths share no factor.
void reverberate(Samples& mix, double room) {
  mix.resize(mix.size() + samplesIn(room * 3));
  // Each delay line is fed from this copy, so that it does not hear the echoes the others have
  // added.
  const Samples dry = mix;
  for (const size_t delay : {1117, 1361, 1637, 1949}) {
    Samples line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      float& echo = line[i % delay];
      // This slot was last written one delay ago. It must be added to the mix before the new value
      // replaces it.
      mix[i] += echo * room / 2;
      damped += 0.5f * (echo - damped);
      echo = dry[i] + damped * (0.35 + room);
    }
  }
}

// What still rings at the end of a loop is heard over its beginning, so that there is no seam.
Samples folded(const Samples& mix, size_t length) {
  Samples loop(length);
  for (size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
  return loop;
}

void setLevel(Samples& mix, double level) {
  // Starting just above zero avoids a division by zero when the mix is silent.
  float peak = 1e-6f;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  for (float& sample : mix) sample *= level / peak;
}

}  // namespace

Score parseScore(std::string_view text) {
  Score score;
  std::istringstream words{std::string(text)};
  words >> score.name;
  for (std::string word; words >> word;) addWord(score, word);
  const auto silent = [](const Voice& voice) { return voice.notes.empty(); };
  // A voice with notes has at least one step, which render relies on: its loop advances by that
  // number and would otherwise never end.
  if (score.voices.empty() || std::ranges::any_of(score.voices, silent) || score.step < 0.001) {
    throw std::invalid_argument("a score needs a step and notes in every voice");
  }
  return score;
}

Samples render(const Score& score) {
  const int steps = std::ranges::max(score.voices, {}, &Voice::steps).steps;
  const auto hertz = [&](int pitch) { return kTonicHz * std::exp2((score.key + pitch) / 12); };
  // Equal notes are synthesized once. The gain is no part of the key, because it is applied only
  // in mixing.
  std::map<std::tuple<Instrument, int, int, double>, Samples> played;
  Samples mix;
  for (const Voice& voice : score.voices) {
    // In a loop the shorter voices repeat until the longest is done: 4 steps beside 16 start at 0,
    // 4, 8 and 12.
    for (int first = 0; first < (score.loop ? steps : 1); first += voice.steps) {
      for (const Note& note : voice.notes) {
        // Notes are stored by rising start, so all that follow would be too late as well.
        if (first + note.start >= steps) break;
        Samples& sound = played[{voice.instrument, note.pitch, note.end_pitch, note.length}];
        if (sound.empty()) {
          sound = play(voice.instrument, hertz(note.pitch), hertz(note.end_pitch), note.length * score.step);
        }
        mixInto(mix, samplesIn((first + note.start) * score.step), sound, voice.gain);
      }
    }
  }
  reverberate(mix, score.room);
  // Folding follows the echoes so that their tail wraps round too, and precedes the level because
  // overlapping sounds raise the peak.
  if (score.loop) mix = folded(mix, samplesIn(steps * score.step));
  setLevel(mix, score.level);
  while (!score.loop && mix.size() > 1 && std::abs(mix.back()) < score.level / 500) mix.pop_back();
  return mix;
}

}  // namespace bake::sounds
