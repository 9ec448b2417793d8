// What the figures of frames share.
#pragma once

#include <cstdint>
#include <vector>

#include "drive/driver.h"

namespace bench {

// The process's one game, signed in as the veteran.
drive::Driver& game();

// The milliseconds of `steps` frames of the game as it runs (each a step, a draw and a present), against
// the same number of opaque copies of one whole 480 × 800 picture on a software renderer of the same
// kind, taken in turns.
struct Frames {
  double game_ms = 0;
  double copy_ms = 0;
  double cpu_ms = 0;  // of the whole process over the game's frames, every thread's
  int uploads = 0;    // textures made
  int files = 0;      // opened
  // Of each frame's pixels as drawn, taken outside the time measured.
  std::vector<uint64_t> checksums;
  double ratio() const { return game_ms / copy_ms; }
  // All of the first `count` frames' checksums, folded into one.
  uint64_t checksum(size_t count) const;
};
Frames measureFrames(int steps);
// The CPU that the process has taken, every thread's, in milliseconds.
double processCpuMs();

}  // namespace bench

namespace bench {
class Report;
struct Options;
// In tables.cpp.
void scrollLongTable(Report& report, const Options& options);
}  // namespace bench
