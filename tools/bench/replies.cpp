// The cost of taking and storing the largest reply, against the least that any client must do for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "core/common_update.h"
#include "core/net/frame_queues.h"
#include "core/protocol/replies/army.h"
#include "figure.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// These count for the whole program. Inlined, they would look to the compiler like a mismatched pair.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }

namespace {

// The nanoseconds of one call, from a batch long enough to hide the clock.
double nanosecondsOf(const auto& work) {
  constexpr int kBatch = 256;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) {
    work();
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kBatch;
}

void runReplies(bench::Report& report, const bench::Options& options) {
  reply::BagGenerals generals;
  generals.set<state::bag_num>(reply::BagGenerals::capacity<state::bag_id>);
  const core::wire::Bytes body = generals.body();
  std::vector<uint8_t> frame;
  core::appendFrame(frame, body, core::Coding::Plain);

  // The copy into the inbox's room stands in for the socket's read: taking a frame wipes its bytes.
  core::Inbox inbox;
  const auto takeAndStore = [&] {
    std::ranges::copy(frame, inbox.room().begin());
    inbox.filled(frame.size());
    core::Received message;
    if (inbox.take(core::Coding::Plain, message) == core::Frame::Status::Whole)
      core::handleMessage(message.body());
  };

  std::vector<uint8_t> buffer(core::kLengthWord + core::kLargestPayload);
  std::vector<uint8_t> stored(body.size());
  const auto clearAndCopyTwice = [&] {
    std::memset(buffer.data(), 0, buffer.size());
    benchmark::DoNotOptimize(buffer.data());
    std::memcpy(buffer.data(), body.data(), body.size());
    benchmark::DoNotOptimize(buffer.data());
    std::memcpy(stored.data(), buffer.data(), body.size());
    benchmark::DoNotOptimize(stored.data());
  };

  // The two take turns and the best batch of each counts, so that other load on the machine does not.
  double handler = nanosecondsOf(takeAndStore);
  double baseline = nanosecondsOf(clearAndCopyTwice);
  size_t allocated = 0;
  for (int round = 0; round < (options.quick ? 100 : 1000); ++round) {
    state::UserBagView3 = false;
    const size_t before = allocations;
    handler = std::min(handler, nanosecondsOf(takeAndStore));
    allocated += allocations - before;
    baseline = std::min(baseline, nanosecondsOf(clearAndCopyTwice));
  }
  if (!state::UserBagView3) throw std::runtime_error("the reply was not stored");

  report.figure("taking and storing the largest reply ÷ clearing the buffer and copying it twice",
                handler / baseline, 3);
  report.figure("allocations while taking and storing it", static_cast<double>(allocated), 0);
}

[[maybe_unused]] const int registered = bench::add({.order = 5, .name = "replies", .run = runReplies});

}  // namespace
