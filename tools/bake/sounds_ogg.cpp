// Ogg Vorbis encoding, in memory.
#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

#include "bake/sounds_score.h"

namespace bake::sounds {
namespace {

// Offsets in the header of an Ogg page.
constexpr size_t kSerial = 14;
constexpr size_t kChecksum = 22;
constexpr size_t kSegmentCount = 26;

// Lowest byte first, as Ogg stores its numbers: 1 becomes 01 00 00 00.
void store(std::span<char> page, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) page[offset + i] = static_cast<char>(value >> 8 * i);
}

// The CRC of Ogg: it starts from zero, takes the highest bit first and is not inverted at the end.
uint32_t checksumOf(std::span<const char> page) {
  uint32_t sum = 0;
  for (const uint8_t byte : page) {
    sum ^= uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04c11db7 : 0);
  }
  return sum;
}

// The encoder draws the stream's serial number from the clock.
void fixSerialNumber(std::span<char> file) {
  while (file.size() > kSegmentCount) {
    // The cast matters where char is signed: a count above 127 would turn negative and then into a
    // huge length.
    const auto segments = file.subspan(kSegmentCount + 1, static_cast<uint8_t>(file[kSegmentCount]));
    size_t size = kSegmentCount + 1 + segments.size();
    // A page is its fixed header, the table of segment lengths and the segments. Two segments of
    // 255 and 10 bytes make 27 + 2 + 265 = 294.
    for (const uint8_t length : segments) size += length;
    store(file, kSerial, 1);
    // The checksum covers the whole page with its own field at zero, so it is cleared first and
    // computed last, after the serial number has changed.
    store(file, kChecksum, 0);
    store(file, kChecksum, checksumOf(file.first(size)));
    file = file.subspan(size);
  }
}

}  // namespace

std::string encodeOgg(const Samples& samples) {
  // An Ogg stream is only ever appended to.
  const auto size = [](void* out) -> sf_count_t { return static_cast<std::string*>(out)->size(); };
  SF_VIRTUAL_IO io{.get_filelen = size,
                   .seek = [](sf_count_t, int, void*) -> sf_count_t { return 0; },
                   .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
                   .write =
                       [](const void* data, sf_count_t count, void* out) {
                         static_cast<std::string*>(out)->append(static_cast<const char*>(data), count);
                         // Reporting the full count tells the library that nothing was left
                         // unwritten.
                         return count;
                       },
                   .tell = size};
  SF_INFO format{};
  format.samplerate = kSampleRate;
  format.channels = 1;
  format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

  // The callbacks append to this string through its address. It is declared before the file so
  // that it outlives the closing, even when an exception is thrown.
  std::string bytes;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &format, &bytes),
                                                     sf_close);
  // There is no handle to ask, and a null one yields the error of the failed opening.
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  // The encoder keeps each block on the stack.
  constexpr size_t kBlock = 4096;
  for (size_t done = 0; done < samples.size(); done += kBlock) {
    // The last block is shorter: 10000 samples go out as 4096, 4096 and 1808.
    sf_write_float(file.get(), &samples[done], std::min(kBlock, samples.size() - done));
  }
  // Closing writes out the final pages, so it must come before the pages are patched.
  file.reset();
  fixSerialNumber(bytes);
  return bytes;
}

}  // namespace bake::sounds
