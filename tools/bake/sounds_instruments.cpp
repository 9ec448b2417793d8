// The instruments: a plucked string, a bamboo flute, struck things and filtered noise.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "bake/sounds_score.h"

namespace bake::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kTick = 1.0 / kSampleRate;

struct Tone {
  double from_hz, to_hz, seconds;

  // The glide starts and ends with no slope, and the pitch then stays at to_hz while the sound
  // dies away. From 200 to 400 Hz in one second, t = 0.25 gives 200 + 200 * 0.0625 * 2.5 = 231.25
  // Hz.
  double hertzAt(double t) const {
    const double part = std::min(t / seconds, 1.0);
    return from_hz + (to_hz - from_hz) * part * part * (3 - 2 * part);
  }
};

// The seed is fixed, so each new Noise repeats the same sequence and a sound comes out the same
// every time.
class Noise {
 public:
  double next() { return 2.0 * engine_() / std::minstd_rand::max() - 1; }

 private:
  std::minstd_rand engine_{20'011};
};

// Samples `wave`, fading it in and out so that it never clicks.
template <class Wave>
Samples record(double seconds, double attack, double release, Wave wave) {
  // The waves passed in keep state between calls, so they must be called once for each sample and
  // in order of time.
  Samples samples(std::lround(seconds * kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = i * kTick;
    // The smallest of the two ramps and 1 applies: with an attack of 0.05 s, the gain at 0.01 s is
    // 0.2.
    samples[i] = wave(t) * std::min({t / attack, (seconds - t) / release, 1.0});
  }
  return samples;
}

// A delay line one period long, whose wave grows duller and fainter at each pass.
Samples pluck(Tone tone) {
  const double period = kSampleRate / tone.from_hz;
  // The longest period of the glide plus two samples, so that even the first read, one sample
  // before the delayed position, falls inside the buffer.
  std::vector<double> wave(static_cast<size_t>(kSampleRate / std::min(tone.from_hz, tone.to_hz)) + 2);
  for (size_t i = 0; i < wave.size(); ++i) {
    // The limit keeps harmonics below a third of the sample rate. At 1102.5 Hz the period is 20
    // samples, and k stops at 6.
    for (int k = 1; k <= 9 && 3 * k < period; ++k) {
      wave[i] += std::sin(k * 0.55) * std::sin(kTurn * k * i / period) / std::pow(k, 1.2) * 0.7;
    }
  }
  // A pass lasts one period, so the loss for each pass depends on the pitch, while the loss for
  // each second does not: a steady tone keeps about e^-2.4, or 9 percent.
  const double kept = std::exp(-2.4 / tone.from_hz);
  const auto at = [&](double position) {
    const auto index = static_cast<size_t>(position);
    return std::lerp(wave[index], wave[index + 1], position - index);
  };
  return record(tone.seconds + 0.8, 0.002, 0.6, [&](double t) {
    // Looks back by the period of this moment, which is how the glide bends the string. The
    // weights 0.9 and twice 0.05 add up to 1, so averaging takes mostly the high frequencies.
    const double position = wave.size() - kSampleRate / tone.hertzAt(t);
    return wave.emplace_back(kept * (0.9 * at(position) + 0.05 * (at(position - 1) + at(position + 1))));
  });
}

Samples flute(Tone tone) {
  Noise noise;
  double phase = 0;
  double breath = 0;
  return record(tone.seconds + 0.08, 0.05, 0.14, [&](double t) {
    const double vibrato = std::sin(kTurn * 5 * t) * std::min(t / 0.6, 1.0);
    // The phase is summed up sample by sample. Multiplying the current frequency by t instead
    // would put the pitch off during a glide.
    phase += kTurn * kTick * tone.hertzAt(t) * (1 + 0.005 * vibrato);
    // Smoothed noise, which makes the loudness of the fundamental waver.
    breath += 0.1 * (noise.next() - breath);
    return (0.42 + 0.04 * vibrato) *
           (std::sin(phase) * (1 + 0.3 * breath) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase));
  });
}

struct Partial {
  double ratio, gain, decay;  // decay in nepers a second
};
constexpr Partial kBell[] = {{1, .6, 4}, {2, .15, 6}, {2.76, .18, 9}, {5.4, .06, 16}};
constexpr Partial kGong[] = {{1, .45, 2.2},    {1.48, .25, 2.6}, {2.02, .22, 2.8},
                             {2.74, .16, 3.2}, {3.61, .12, 4},   {5.13, .07, 5}};
constexpr Partial kBlade[] = {{1, .3, 14}, {2.32, .3, 11}, {3.87, .25, 13}, {5.41, .2, 16}, {7.9, .12, 22}};
constexpr Partial kDrum[] = {{1, .9, 10}, {1.59, .35, 16}, {2.3, .25, 28}, {4.1, .12, 60}};
constexpr Partial kWood[] = {{1, .8, 55}, {2.57, .3, 90}, {4.2, .12, 150}};

// A struck body starts sharp by `bend` and settles as its skin or plate relaxes.
Samples strike(Tone tone, std::span<const Partial> partials, double bend = 0) {
  // The first partial alone sets the length: a bell lasts 4.5 / 4 = 1.125 s, by which time that
  // partial has faded to about 1 percent. The tone's own seconds only time the glide.
  const double seconds = 4.5 / partials.front().decay;
  double phase = 0;
  return record(seconds, 0.001, seconds / 4, [&](double t) {
    // With a bend of 0.6 a drum starts at 1.6 times its pitch; after 0.1 s only 3 percent of
    // excess is left.
    const double hertz = tone.hertzAt(t) * (1 + bend * std::exp(-30 * t));
    phase += kTurn * kTick * hertz;
    double sum = 0;
    for (const auto [ratio, gain, decay] : partials) {
      // A partial above half the sample rate would fold back as a false lower tone, so it is left
      // out.
      if (hertz * ratio < kSampleRate / 2.0) sum += gain * std::exp(-decay * t) * std::sin(phase * ratio);
    }
    return sum;
  });
}

// Noise through a state-variable filter: a swelling band for wind, a dying low end for a rumble.
Samples rush(Tone tone, bool swells) {
  Noise noise;
  double low = 0;
  double band = 0;
  const double seconds = tone.seconds * 1.3;
  // For wind the two shares add up to the whole length, so the sound swells to one peak and falls
  // at once. A rumble is at full strength after 8 ms.
  return record(seconds, swells ? seconds * 0.45 : 0.008, seconds * (swells ? 0.55 : 0.95), [&](double t) {
    const double cut = std::min(kTurn * kTick * tone.hertzAt(t), 1.0);
    // The order matters: band is computed from the low of this sample, not of the last one.
    low += cut * band;
    band += cut * (noise.next() - low - 0.7 * band);
    // A narrow band lets less noise through; dividing by the root of cut evens out the loudness
    // between pitches.
    return (swells ? band : low) * 0.6 / std::sqrt(cut);
  });
}

}  // namespace

// The seconds must be above zero, as the glide divides by them.
Samples play(Instrument instrument, double from_hz, double to_hz, double seconds) {
  // At this limit a period is still four samples long, so pluck, which reads up to two samples
  // past its position, stays within what is already written.
  constexpr double kHighest = kSampleRate / 4.0;
  const Tone tone{std::min(from_hz, kHighest), std::min(to_hz, kHighest), seconds};
  switch (instrument) {
    case Instrument::Pluck: return pluck(tone);
    case Instrument::Flute: return flute(tone);
    case Instrument::Bell: return strike(tone, kBell);
    case Instrument::Gong: return strike(tone, kGong, 0.05);
    case Instrument::Blade: return strike(tone, kBlade);
    case Instrument::Drum: return strike(tone, kDrum, 0.6);
    case Instrument::Wood: return strike(tone, kWood, 0.05);
    case Instrument::Wind: return rush(tone, /*swells=*/true);
    case Instrument::Rumble: return rush(tone, /*swells=*/false);
  }
  return {};
}

}  // namespace bake::sounds
