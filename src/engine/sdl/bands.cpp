#include "engine/sdl/bands.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace engine::sdl {
namespace {

// Beyond a few, more threads lay little faster: the frame's pixels are shared by all.
constexpr int kMostThreads = 4;
// Bands a thread, so that one that is late leaves its share to the others.
constexpr int kBandsEach = 2;
// How long the frame's thread waits awake for the bands that others lay, before it sleeps until they are
// laid.
constexpr auto kWaitAwake = std::chrono::milliseconds(1);

// A moment's pause of a thread that waits awake, which leaves the core's other work to go on.
inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

}  // namespace

int drawingThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  const int most = std::clamp(static_cast<int>(cores), 1, kMostThreads);
  const char* asked = std::getenv(kDrawingThreadsVariable);
  if (!asked || !*asked) return most;
  char* end = nullptr;
  const long threads = std::strtol(asked, &end, 10);
  if (*end != '\0' || threads < 1 || threads > 64) {
    std::fprintf(stderr, "%s=%s is not a number of threads from 1 to 64: %d are used\n",
                 kDrawingThreadsVariable, asked, most);
    return most;
  }
  return static_cast<int>(threads);
}

namespace {

bool turned(const Mapping& m) { return m.du_dy != 0 || m.dv_dx != 0; }

bool scaled(const Copy& copy) {
  return turned(copy.mapping) || copy.mapping.du_dx != 1 || copy.mapping.dv_dy != 1;
}

}  // namespace

void Pace::laidAlone(double ns, double work) {
  ns_each_ = samples_ == 0 ? ns / work : ns_each_ + (ns / work - ns_each_) / 16;
  ++samples_;
}

void Pace::passed() {
  if (resting_ > 0) --resting_;
}

void Pace::rest(double work) {
  rested_work_ = work;
  resting_ = rest_;
  rest_ = std::min(2 * rest_, kLongestRest);
  unpaid_ = 0;
  unpaid_work_ = 0;
}

void Pace::laidShared(double ns, double work) {
  passed();
  if (ns <= kPaying * ns_each_ * work) {
    unpaid_ = 0;
    unpaid_work_ = 0;
    rest_ = kFirstRest;
    return;
  }
  const double alone = ns_each_ * work;
  if (ns > kWaited * alone && ns - alone > kWaitedNs) {
    rest(std::numeric_limits<double>::infinity());
    return;
  }
  unpaid_work_ = std::max(unpaid_work_, work);
  if (++unpaid_ == kMostUnpaid) rest(kRestedWork * unpaid_work_);
}

Bands::Bands(int threads, double band_work, Pacing pacing, int width)
    : band_work_(band_work), pacing_(pacing) {
  if (threads <= 0) threads = drawingThreads();
  reserveScratch(width);
  workers_.reserve(static_cast<size_t>(threads - 1));
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this, width] { work(width); });
}

Bands::~Bands() {
  drop();
  stopping_.store(true);
  batch_.fetch_add(1, std::memory_order_release);
  batch_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

// Roughly what a call costs, in pixels blended: what it lays a row, and a little for the call itself.
double Bands::costOf(const Call& call) {
  const double width = call.area.right - call.area.left;
  switch (call.kind) {
    case Call::Fill: return width * (call.alpha == 255 ? 0.25 : 0.6);
    case Call::Rows: return width * 0.15;
    case Call::Blit: break;
  }
  const Copy& copy = call.copy;
  if (turned(copy.mapping)) return width * 3;
  if (scaled(copy) && copy.smooth) return width * (copy.mask ? 0.8 : 1.5);
  return width * (copy.blend == Blend::Replace ? 0.2 : 0.7);
}

void Bands::record(Call call) {
  if (call.area.empty()) return;
  cost_ += costOf(call) * (call.area.bottom - call.area.top);
  widest_ = std::max(widest_, call.area.right);
  calls_.push_back(call);
}

void Bands::blit(Pixels target, const PixelBox& area, const Copy& copy) {
  record({.kind = Call::Blit,
          .target = target,
          .area = area,
          .copy = copy,
          .from = {},
          .color = {},
          .alpha = 0});
}

void Bands::fill(Pixels target, const PixelBox& area, Color color, uint8_t alpha) {
  record({.kind = Call::Fill,
          .target = target,
          .area = area,
          .copy = {},
          .from = {},
          .color = color,
          .alpha = alpha});
}

void Bands::copy(Pixels from, Pixels to, const PixelBox& box) {
  record({.kind = Call::Rows, .target = to, .area = box, .copy = {}, .from = from, .color = {}, .alpha = 0});
}

void Bands::layBand(int top, int bottom) const {
  for (const Call& call : calls_) {
    PixelBox part = call.area;
    part.top = std::max(part.top, top);
    part.bottom = std::min(part.bottom, bottom);
    if (part.top >= part.bottom) continue;
    switch (call.kind) {
      case Call::Blit: sdl::blit(call.target, part, call.copy); break;
      case Call::Fill: sdl::fill(call.target, part, call.color, call.alpha); break;
      case Call::Rows:
        for (int y = part.top; y < part.bottom; ++y) {
          std::copy(call.from.words + static_cast<ptrdiff_t>(y) * call.from.pitch + part.left,
                    call.from.words + static_cast<ptrdiff_t>(y) * call.from.pitch + part.right,
                    call.target.words + static_cast<ptrdiff_t>(y) * call.target.pitch + part.left);
        }
        break;
    }
  }
}

void Bands::drop() {
  calls_.clear();
  cost_ = 0;
}

void Bands::lay() {
  if (calls_.empty()) return;
  const double most = threads() * kBandsEach;
  const auto bands = static_cast<int>(std::clamp(std::floor(cost_ / band_work_), 1.0, most));
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  };
  const bool shares = pacing_ == Pacing::Always || pace_.shares(cost_);
  reserveScratch(widest_);
  if (bands < 2 || workers_.empty() || !shares) {
    layBand(INT_MIN, INT_MAX);
    // Learnt from frames that bands would have laid, since the cost of a light one is less its pixels'.
    if (bands >= 2) pace_.laidAlone(elapsed(), cost_);
    pace_.passed();
  } else {
    layBands(bands);
    pace_.laidShared(elapsed(), cost_);
  }
  calls_.clear();
  cost_ = 0;
}

void Bands::layBands(int bands) {
  // Each row's share of the work, from which the bands are cut about equal.
  int top = INT_MAX;
  int bottom = INT_MIN;
  for (const Call& call : calls_) {
    top = std::min(top, call.area.top);
    bottom = std::max(bottom, call.area.bottom);
  }
  rows_.assign(static_cast<size_t>(bottom - top) + 1, 0.0);
  for (const Call& call : calls_) {
    const double each = costOf(call);
    rows_[static_cast<size_t>(call.area.top - top)] += each;
    rows_[static_cast<size_t>(call.area.bottom - top)] -= each;
  }
  edges_.assign(1, top);
  double per_row = 0;
  double done = 0;
  for (int y = top; y + 1 < bottom && std::cmp_less(edges_.size(), bands); ++y) {
    per_row += rows_[static_cast<size_t>(y - top)];
    done += per_row;
    if (done >= cost_ * static_cast<double>(edges_.size()) / static_cast<double>(bands))
      edges_.push_back(y + 1);
  }
  edges_.push_back(bottom);

  shareSetUps();

  const auto all = static_cast<uint64_t>(edges_.size()) - 1;
  bands_laid_.store(0, std::memory_order_relaxed);
  to_take_.start(static_cast<int>(all));
  batch_.fetch_add(1, std::memory_order_release);
  // As many as there are bands for, the frame's thread being one.
  if (bands > static_cast<int>(workers_.size())) {
    batch_.notify_all();
  } else {
    for (int woken = 1; woken < bands; ++woken) batch_.notify_one();
  }
  takeBands();
  // Asleep, the frame's thread would be woken only as the last band is laid, and would then wait for a core:
  // on a busy machine, as long as the scheduler gives the work already there (frames of 2–7 ms that took
  // 0.4–1.9 alone). So it waits awake for the others' last bands, and sleeps only once they take longer than
  // a frame's bands do: then one of them was put aside, and nothing more is laid until it is back.
  const auto awake_until = std::chrono::steady_clock::now() + kWaitAwake;
  for (unsigned spins = 1; std::cmp_less(bands_laid_.load(std::memory_order_acquire), all); ++spins) {
    relax();
    if (spins % 64 == 0 && std::chrono::steady_clock::now() > awake_until) break;
  }
  for (int laid = bands_laid_.load(std::memory_order_acquire); std::cmp_less(laid, all);
       laid = bands_laid_.load(std::memory_order_acquire)) {
    bands_laid_.wait(laid, std::memory_order_acquire);
  }
  ++shared_;
}

// Gives each glow that more than one band lays a part of room to keep its set-up in, for the others, made
// before the bands are taken; the others lay theirs as they come.
void Bands::shareSetUps() {
  const auto band = [&](int y) { return std::upper_bound(edges_.begin(), edges_.end(), y) - edges_.begin(); };
  const auto shared = [&](const Call& call) {
    return call.kind == Call::Blit && setUpAsGlow(call.copy) &&
           band(call.area.top) != band(call.area.bottom - 1);
  };
  size_t count = 0;
  size_t room = 0;
  constexpr size_t kAlign = 64;
  const auto roomOf = [&](const Call& call) {
    const size_t bytes =
        SetUp::roomFor(call.area.right - call.area.left, call.copy.from.right - call.copy.from.left);
    return (bytes + kAlign - 1) / kAlign * kAlign;
  };
  for (const Call& call : calls_) {
    if (!shared(call)) continue;
    ++count;
    room += roomOf(call);
  }
  if (count > set_up_count_) {
    set_ups_ = std::make_unique<SetUp[]>(count);
    set_up_count_ = count;
  }
  if (room > set_up_room_.size()) set_up_room_.resize(room);
  size_t next = 0;
  room = 0;
  for (Call& call : calls_) {
    call.copy.set_up = nullptr;
    if (!shared(call)) continue;
    SetUp& set_up = set_ups_[next++];
    set_up.state.store(SetUp::kNone, std::memory_order_relaxed);
    set_up.room = set_up_room_.data() + room;
    set_up.size = roomOf(call);
    room += set_up.size;
    call.copy.set_up = &set_up;
  }
}

// Lays bands of the batch in hand until none is left to take.
void Bands::takeBands() {
  while (const std::optional<BandQueue::Taken> taken = to_take_.take()) {
    // Read once the band is taken: until it is laid, the frame's thread records nothing.
    reserveScratch(widest_);
    layBand(edges_[static_cast<size_t>(taken->band)], edges_[static_cast<size_t>(taken->band) + 1]);
    if (bands_laid_.fetch_add(1, std::memory_order_acq_rel) + 1 == taken->count) bands_laid_.notify_one();
  }
}

void Bands::work(int width) {
  // Before the first frame, so that a thread that first lays late does not grow then.
  reserveScratch(width);
  uint32_t seen = 0;
  for (;;) {
    batch_.wait(seen, std::memory_order_acquire);
    seen = batch_.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    takeBands();
  }
}

}  // namespace engine::sdl
