// A frame's copies and fills, laid in bands of rows on several threads at once.
//
// The renderer records what it would lay, in order, and lays it all when something is to read the pixels:
// the present, a shot, a capture that is then drawn from. Each band lays every call that reaches its rows,
// clipped to them, in the order they were made; and as a pixel of a copy depends on its own place alone
// (blit.h), a frame laid in bands is pixel for pixel the frame laid call by call. The bands are cut where
// they share the work about equally, and there are more of them than threads, taken in turn, so that a
// thread that wakes late or is busy elsewhere leaves its share to the others. A frame of little work is laid
// on the frame's thread alone, as waking the others would cost more than it saves.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/sdl/blit.h"

namespace engine::sdl {

// Sets the threads that lay a frame, the frame's own included: 1 lays every call on the frame's thread.
inline constexpr const char* kDrawingThreadsVariable = "KINGDOMS_DRAWING_THREADS";
// What the environment sets, or as many as are worth it on this processor.
int drawingThreads();

// Whether a frame of work enough is laid in bands, learnt from how long frames take: what a unit of work
// takes laid alone (a running mean over frames of two bands' worth or more laid alone, the first eight and
// those while the bands rest), and whether frames laid in bands took less. After three frames in a row that
// bands did not bring under four fifths of that, frames of up to twice the most work of those three are laid
// alone: waking the others costs about the same whatever a frame holds, so on a busy machine a light frame
// gains nothing in bands while a heavy one still takes half as long. After one frame that took more than
// twice it and a millisecond more (it waited for a band that a thread took and was then put aside, for as
// long as a scheduler gives others), every frame is laid alone. Either rest lasts 120 frames the first time,
// and twice as many each time again until a frame in bands pays, up to 960 (16 s). So where the other cores
// are busy elsewhere, a frame waits for one of them now and then, not every few seconds.
class Pace {
 public:
  static constexpr int kLearnt = 8;
  static constexpr double kPaying = 0.8;
  static constexpr double kWaited = 2;
  static constexpr double kWaitedNs = 1e6;  // waited beyond what it would have taken alone
  static constexpr int kMostUnpaid = 3;
  static constexpr double kRestedWork = 2;  // times the most work of the unpaid frames, rested with them
  static constexpr int kFirstRest = 120;
  static constexpr int kLongestRest = 8 * kFirstRest;

  // Whether the next frame, of `work`, is laid in bands (if it has work enough for two).
  bool shares(double work) const { return samples_ >= kLearnt && (resting_ == 0 || work > rested_work_); }
  // What a frame of that work took, laid alone or in bands (which counts it as passed).
  void laidAlone(double ns, double work);
  void laidShared(double ns, double work);
  // That a frame of any work was laid alone.
  void passed();
  int resting() const { return resting_; }

 private:
  void rest(double work);

  double ns_each_ = 0;
  int samples_ = 0;
  int unpaid_ = 0;          // frames in a row that bands did not speed up
  double unpaid_work_ = 0;  // the most work of them
  int resting_ = 0;         // frames left of the rest
  double rested_work_ = 0;  // the most work of a frame laid alone while resting
  int rest_ = kFirstRest;   // of the next rest
};

// The bands of the batch being laid, as the threads take them, each once. One word holds the batch in its
// high 32 bits, the batch's count of bands in the next 16 and the next band to take in the low 16: so a band
// is taken only of the batch whose count was read with it, and a thread that comes late to a batch already
// taken, or early to one being made, takes none of the next one. (With the count apart, a thread put aside
// between reading the next band of the last batch and the count could read the next batch's count as it was
// being made, and take a band of it that was then taken again.)
class BandQueue {
 public:
  struct Taken {
    uint32_t batch;
    int band;
    int count;  // of the batch's bands
  };

  // Makes the next batch ready, of `count` bands (up to 65,535), once the one before is taken whole.
  void start(int count) {
    const uint64_t batch = (word_.load(std::memory_order_relaxed) >> 32) + 1;
    word_.store(batch << 32 | static_cast<uint64_t>(count) << 16, std::memory_order_release);
  }
  // The next band of the batch in hand, or nothing once all of it are taken.
  std::optional<Taken> take() {
    for (uint64_t state = word_.load(std::memory_order_acquire);;) {
      const Taken next{static_cast<uint32_t>(state >> 32), static_cast<int>(state & 0xFFFF),
                       static_cast<int>(state >> 16 & 0xFFFF)};
      if (next.band >= next.count) return std::nullopt;
      if (word_.compare_exchange_weak(state, state + 1, std::memory_order_acq_rel, std::memory_order_acquire))
        return next;
    }
  }

 private:
  std::atomic<uint64_t> word_{0};
};

class Bands {
 public:
  // The least work of a band, about a pixel blended for each: a frame of less than two is laid on the frame's
  // thread alone, and one of more is cut into as many bands as it holds, up to two for each thread.
  static constexpr double kBandWork = 25'000;

  // Whether bands are laid only while they pay: then the first frames are laid alone, to learn what a frame
  // takes so, and frames that bands do not speed up have the others rest a while.
  enum class Pacing { WhilePaying, Always };

  // With `threads` in all, the caller's included; 0 takes the environment's, or what the processor has. Each
  // reserves the kernels' scratch for frames `width` wide as it starts (`reserveScratch`), and for a wider
  // frame as it first lays one.
  explicit Bands(int threads = 0, double band_work = kBandWork, Pacing pacing = Pacing::WhilePaying,
                 int width = 0);
  Bands(const Bands&) = delete;
  Bands& operator=(const Bands&) = delete;
  ~Bands();

  // Each is laid later, after those recorded before it. What they name must last until then.
  void blit(Pixels target, const PixelBox& area, const Copy& copy);
  void fill(Pixels target, const PixelBox& area, Color color, uint8_t alpha);
  // The rows of `box`, from one picture to the same place of another.
  void copy(Pixels from, Pixels to, const PixelBox& box);

  // Lays all that is recorded, and returns when it is laid.
  void lay();
  bool pending() const { return !calls_.empty(); }
  // Forgets what is recorded, unlaid.
  void drop();
  int threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Frames that were laid in bands by more than one thread, since the start.
  int shared() const { return shared_; }

 private:
  struct Call {
    enum Kind : uint8_t { Blit, Fill, Rows } kind;
    Pixels target;
    PixelBox area;
    Copy copy;      // for a blit
    Pixels from;    // for rows
    Color color;    // for a fill
    uint8_t alpha;  // for a fill
  };

  void record(Call call);
  void layBand(int top, int bottom) const;
  void layBands(int bands);
  void takeBands();
  void shareSetUps();
  void work(int width);
  static double costOf(const Call& call);

  double band_work_;
  Pacing pacing_;
  Pace pace_;
  std::vector<Call> calls_;
  double cost_ = 0;
  int widest_ = 0;  // the right edge of the widest call yet, for which each thread that lays reserves
  int shared_ = 0;

  // Of the batch being laid in bands: each row's share of the work, their edges, the next to take, and those
  // laid.
  std::vector<double> rows_;
  std::vector<int> edges_;
  // Where the glows laid in parts by more than one band keep their set-up, and the room that it takes.
  std::unique_ptr<SetUp[]> set_ups_;
  size_t set_up_count_ = 0;
  std::vector<std::byte, Apart<std::byte>> set_up_room_;
  BandQueue to_take_;
  std::atomic<int> bands_laid_{0};
  std::atomic<uint32_t> batch_{0};  // counts up when a batch is ready for the others
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
