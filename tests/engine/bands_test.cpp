#include "engine/sdl/bands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace engine::sdl {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;

// A picture of runs of transparent, opaque and partly opaque pixels.
struct Source {
  int width;
  int height;
  std::vector<uint32_t> words;
  Runs runs;

  static std::vector<uint32_t> made(std::mt19937& random, int width, int height) {
    std::vector<uint32_t> words(static_cast<size_t>(width) * height);
    for (size_t at = 0; at < words.size();) {
      const uint32_t kind = random() % 3;
      for (size_t end = std::min(words.size(), at + 1 + random() % 40); at < end; ++at) {
        const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        words[at] = alpha << 24 | (random() & 0xFFFFFF);
      }
    }
    return words;
  }
  Source(std::mt19937& random, int w, int h)
      : width(w), height(h), words(made(random, w, h)), runs(words.data(), w, w, h) {}
};

// A frame's worth of calls, each as the renderer makes them: copies upright, stretched and turned, opaque,
// blended and added, tinted and faded, fills, and rows copied from a kept picture.
struct Frame {
  static constexpr int kGlow = 40;
  std::vector<Source> sources;
  std::vector<uint32_t> kept;
  // A glow: one colour, its opacity falling from the middle; added from its opacities, and each tall one laid
  // in parts by several bands, the first of which sets up its columns for the others.
  std::vector<uint32_t> glow;
  std::unique_ptr<Mask> glow_mask;

  static std::vector<uint32_t> glowing() {
    std::vector<uint32_t> words(static_cast<size_t>(kGlow) * kGlow);
    for (int y = 0; y < kGlow; ++y) {
      for (int x = 0; x < kGlow; ++x) {
        const double off = std::hypot(x + 0.5 - kGlow / 2.0, y + 0.5 - kGlow / 2.0) / (kGlow / 2.0);
        const auto alpha = static_cast<uint32_t>(std::lround(255 * std::max(0.0, 1 - off)));
        words[static_cast<size_t>(y) * kGlow + x] = alpha << 24 | 0xF0C080;
      }
    }
    return words;
  }

  explicit Frame(std::mt19937& random)
      : kept(Source::made(random, kWidth, kHeight)),
        glow(glowing()),
        glow_mask(Mask::of(glow.data(), kGlow, kGlow, kGlow)) {
    for (const int size : {1, 7, 64, 137, 300}) sources.emplace_back(random, size, size + 3);
  }

  template <typename Laying>
  void lay(uint32_t seed, Laying& on, Pixels target) const {
    std::mt19937 random(seed);
    const auto upTo = [&](int most) { return static_cast<int>(random() % static_cast<uint32_t>(most)); };
    const auto layGlow = [&](int left, int top) {
      const float scale = std::vector<float>{0.7F, 2.5F, 6}[random() % 3];
      const auto size = static_cast<int>(kGlow * scale);
      const PixelBox glowing{left, top, std::min(kWidth, left + size), std::min(kHeight, top + size)};
      on.blit(target, glowing,
              {.source = glow.data(),
               .source_pitch = kGlow,
               .from = {0, 0, kGlow, kGlow},
               .mapping = {.u0 = -static_cast<float>(left) / scale,
                           .du_dx = 1 / scale,
                           .v0 = -static_cast<float>(top) / scale,
                           .dv_dy = 1 / scale},
               .blend = Blend::Add,
               .alpha = static_cast<uint8_t>(64 + random() % 192),
               .mask = glow_mask.get()});
    };
    for (int call = 0; call < 120; ++call) {
      const int left = upTo(kWidth);
      const int top = upTo(kHeight);
      const PixelBox area{left, top, left + 1 + upTo(kWidth - left), top + 1 + upTo(kHeight - top)};
      const uint32_t what = random() % 8;
      if (what == 0) {
        on.fill(target, area, Color{static_cast<uint8_t>(random()), 90, 200}, static_cast<uint8_t>(random()));
        continue;
      }
      if (what == 1) {
        on.copy({const_cast<uint32_t*>(kept.data()), kWidth}, target, area);
        continue;
      }
      if (what == 2) {
        layGlow(left, top);
        continue;
      }
      const Source& source = sources[random() % sources.size()];
      const float scale = std::vector<float>{1, 0.3F, 0.8F, 2.5F}[random() % 4];
      const float degrees = random() % 2 == 0 ? 0 : static_cast<float>(random() % 360);
      const float cos = std::cos(degrees * 3.14159265F / 180) * scale;
      const float sin = std::sin(degrees * 3.14159265F / 180) * scale;
      const auto cx = static_cast<float>(left);
      const auto cy = static_cast<float>(top);
      const uint32_t blend = random() % 3;
      on.blit(target, area,
              {.source = source.words.data(),
               .source_pitch = source.width,
               .from = {0, 0, source.width, source.height},
               .mapping = {.u0 = -cos * cx - sin * cy,
                           .du_dx = cos,
                           .du_dy = sin,
                           .v0 = sin * cx - cos * cy,
                           .dv_dx = -sin,
                           .dv_dy = cos},
               .smooth = scale != 1 || degrees != 0,
               .blend = blend == 0   ? Blend::Replace
                        : blend == 1 ? Blend::Blend
                                     : Blend::Add,
               .color = random() % 2 == 0 ? kWhite : Color{255, 180, 40},
               .alpha = static_cast<uint8_t>(random() % 2 == 0 ? 255 : random() % 256),
               .runs = random() % 2 == 0 ? &source.runs : nullptr});
    }
    // Glows last, as sparks over a scene, where nothing lays over them.
    for (int glows = 0; glows < 8; ++glows) layGlow(upTo(kWidth), upTo(kHeight));
  }
};

// Lays each call as it comes.
struct AtOnce {
  void blit(Pixels target, const PixelBox& area, const Copy& copy) { sdl::blit(target, area, copy); }
  void fill(Pixels target, const PixelBox& area, Color color, uint8_t alpha) {
    sdl::fill(target, area, color, alpha);
  }
  void copy(Pixels from, Pixels to, const PixelBox& box) {
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) to.words[y * to.pitch + x] = from.words[y * from.pitch + x];
    }
  }
};

// Frames laid in bands, by one thread or by several, each band taking its share of every call, are the
// frames laid call by call; and so they stay over many frames in a row, in which threads come to each late
// or early.
TEST(Bands, LayThePixelsOfEachCallLaidInTurn) {
  std::mt19937 random(7);
  const Frame frame(random);
  Bands alone(1);
  Bands shared(4, 1, Bands::Pacing::Always);
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    std::vector<uint32_t> expected(static_cast<size_t>(kWidth) * kHeight, 0xFF102030);
    AtOnce at_once;
    frame.lay(seed, at_once, {expected.data(), kWidth});
    for (Bands* bands : {&alone, &shared}) {
      std::vector<uint32_t> laid(expected.size(), 0xFF102030);
      frame.lay(seed, *bands, {laid.data(), kWidth});
      EXPECT_TRUE(bands->pending());
      bands->lay();
      EXPECT_FALSE(bands->pending());
      ASSERT_EQ(laid, expected) << "frame " << seed << ", " << bands->threads() << " threads";
    }
  }
  EXPECT_EQ(alone.shared(), 0);
  EXPECT_EQ(shared.shared(), 60);
}

// Threads that keep coming to take bands, early to a batch or late to one already taken, take each band of
// each batch once, and none of a batch before it is started.
TEST(BandQueue, GivesEachBandOfEachBatchOnce) {
  constexpr int kBatches = 20'000;
  constexpr int kThreads = 3;
  BandQueue queue;
  std::atomic<int> taken{0};
  std::atomic<bool> done{false};
  std::atomic<uint32_t> started{0};
  std::vector<std::vector<BandQueue::Taken>> seen(kThreads + 1);
  const auto takeAll = [&](std::vector<BandQueue::Taken>& into) {
    while (const std::optional<BandQueue::Taken> band = queue.take()) {
      EXPECT_LE(band->batch, started.load());
      into.push_back(*band);
      taken.fetch_add(1);
    }
  };
  std::vector<std::thread> threads;
  for (int at = 0; at < kThreads; ++at) {
    threads.emplace_back([&, at] {
      while (!done.load()) takeAll(seen[static_cast<size_t>(at)]);
    });
  }
  int all = 0;
  for (int batch = 1; batch <= kBatches; ++batch) {
    const int count = 1 + batch % 9;
    all += count;
    started.store(static_cast<uint32_t>(batch));
    queue.start(count);
    takeAll(seen[kThreads]);
    while (taken.load() < all) std::this_thread::yield();
  }
  done.store(true);
  for (std::thread& thread : threads) thread.join();
  std::vector<int> times(static_cast<size_t>(kBatches + 1) * 9, 0);
  for (const auto& each : seen) {
    for (const BandQueue::Taken& band : each) {
      ASSERT_GE(band.batch, 1U);
      ASSERT_LE(band.batch, static_cast<uint32_t>(kBatches));
      ASSERT_EQ(band.count, 1 + static_cast<int>(band.batch) % 9);
      ++times[band.batch * 9 + static_cast<size_t>(band.band)];
    }
  }
  for (int batch = 1; batch <= kBatches; ++batch) {
    for (int band = 0; band < 1 + batch % 9; ++band)
      ASSERT_EQ(times[static_cast<size_t>(batch) * 9 + static_cast<size_t>(band)], 1)
          << batch << ", " << band;
  }
  EXPECT_EQ(taken.load(), all);
}

// A little work is laid on the caller's thread alone; what is dropped is never laid.
TEST(Bands, ShareOnlyWhatIsWorthIt) {
  Bands bands(4, Bands::kBandWork, Bands::Pacing::Always);
  std::vector<uint32_t> target(static_cast<size_t>(kWidth) * kHeight, 0xFF000000);
  bands.fill({target.data(), kWidth}, {0, 0, 10, 10}, kWhite, 255);
  bands.lay();
  EXPECT_EQ(bands.shared(), 0);
  EXPECT_EQ(target[0], 0xFFFFFFFF);
  bands.fill({target.data(), kWidth}, {0, 0, kWidth, kHeight}, Color{0, 0, 255}, 128);
  bands.lay();
  EXPECT_EQ(bands.shared(), 1);
  bands.fill({target.data(), kWidth}, {0, 0, kWidth, kHeight}, kWhite, 255);
  bands.drop();
  bands.lay();
  EXPECT_NE(target[5 * kWidth + 5], 0xFFFFFFFF);
}

// A pace that has learnt 1 ns a unit of work from frames laid alone.
Pace learnt() {
  Pace pace;
  for (int frame = 0; frame < Pace::kLearnt; ++frame) {
    EXPECT_FALSE(pace.shares(1e6)) << "frame " << frame;
    pace.laidAlone(1e6, 1e6);
    pace.passed();
  }
  EXPECT_TRUE(pace.shares(1e6));
  return pace;
}

// Bands are tried once the pace of a frame alone is learnt, and rest after frames that they did not speed up:
// three in a row, or one that waited for a thread (twice as long as alone, and a millisecond or more); for
// longer each time again, until one pays.
TEST(Pace, RestsTheBandsLongerEachTimeThatTheyDoNotPay) {
  Pace pace = learnt();
  // How many frames it then rests, for frames of the work of those tried.
  const auto rest = [&] {
    int frames = 0;
    for (; !pace.shares(1e6) && frames < 10 * Pace::kLongestRest; ++frames) pace.passed();
    return frames;
  };
  struct Laid {
    double ns;
    double work;
  };
  struct Step {
    const char* what;
    std::vector<Laid> shared;  // frames laid in bands, in turn
    int rests;
  };
  const std::vector<Step> steps = {
      {"paying", {{5e5, 1e6}, {7.9e5, 1e6}, {4e4, 1e5}}, 0},
      {"unpaid twice, then paying",
       {{9e5, 1e6}, {1.5e6, 1e6}, {5e5, 1e6}, {9e5, 1e6}, {1.9e6, 1e6}, {6e5, 1e6}},
       0},
      {"five times as long as alone, waiting less than a millisecond, twice",
       {{5e5, 1e5}, {5e5, 1e5}, {6e5, 1e6}},
       0},
      {"unpaid three times", {{9e5, 1e6}, {1.5e6, 1e6}, {1.9e6, 1e6}}, Pace::kFirstRest},
      {"then waiting once", {{2.1e6, 1e6}}, 2 * Pace::kFirstRest},
      {"again", {{1.2e6, 1e5}}, 4 * Pace::kFirstRest},
      {"again", {{5e6, 1e6}}, 8 * Pace::kFirstRest},
      {"again, as long as the longest", {{5e6, 1e6}}, Pace::kLongestRest},
      {"a paying frame, then waiting", {{5e5, 1e6}, {2.5e6, 1e6}}, Pace::kFirstRest},
  };
  for (const Step& step : steps) {
    for (const Laid& laid : step.shared) {
      ASSERT_TRUE(pace.shares(laid.work)) << step.what;
      pace.laidShared(laid.ns, laid.work);
    }
    EXPECT_EQ(rest(), step.rests) << step.what;
  }
}

// Light frames that bands did not speed up rest only frames of up to twice their work: heavier ones are still
// laid in bands, and count the rest down. A frame that waited rests them all.
TEST(Pace, RestsOnlyFramesAsLightAsThoseThatDidNotPay) {
  Pace pace = learnt();
  for (int frame = 0; frame < Pace::kMostUnpaid; ++frame) pace.laidShared(1.5e5, 1e5);
  EXPECT_FALSE(pace.shares(1e5));
  EXPECT_FALSE(pace.shares(2e5));
  EXPECT_TRUE(pace.shares(2.1e5));
  for (int frame = 1; frame < Pace::kFirstRest; frame += 2) {
    ASSERT_FALSE(pace.shares(1e5)) << "frame " << frame;
    pace.passed();
    pace.laidShared(4e5, 1e6);  // paying
  }
  EXPECT_TRUE(pace.shares(1e5));
  // Heavy frames that do not pay either widen the rest, for twice as long.
  for (int frame = 0; frame < Pace::kMostUnpaid; ++frame) pace.laidShared(1.5e5, 1e5);
  for (int frame = 0; frame < Pace::kMostUnpaid; ++frame) pace.laidShared(1.5e6, 1e6);
  EXPECT_FALSE(pace.shares(2e6));
  EXPECT_TRUE(pace.shares(2.1e6));
  for (int frame = 0; frame < Pace::kFirstRest * 2 - 1; ++frame) pace.passed();
  EXPECT_FALSE(pace.shares(1e6));
  pace.passed();
  EXPECT_TRUE(pace.shares(1e6));
  // A wait for a thread, however heavy the frame.
  pace.laidShared(3.5e6, 1.2e6);
  EXPECT_FALSE(pace.shares(1e9));
}

}  // namespace
}  // namespace engine::sdl
