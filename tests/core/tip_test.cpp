/*
 * Follows a tip from showtip to where it appears: as a call to the host, or as a Label in the
 * stage's scene once the drawn channel is configured. The fixture plays the host and collects the
 * calls in `toasts`; drawnAfter steps the stage and collects the labels' texts.
 */
#include "core/tip.h"

#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/settings.h"
#include "host/host.h"
#include "support/scratch_folder.h"

namespace core {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets the stage run without a window: pictures come back as null, drawing does nothing, and every
// text measures 1 by 1.
class BlindDevice : public Device {
  Point pixelScale() const override { return {1, 1}; }
  std::unique_ptr<Pixels> unpack(std::string_view) const override { return {}; }
  std::unique_ptr<Texture> upload(std::unique_ptr<Pixels>) override { return {}; }
  std::unique_ptr<Texture> rasterise(std::span<const std::string>, int, Align) override { return {}; }
  std::unique_ptr<Texture> capture(const std::function<void()>&) override { return {}; }
  Size measure(std::string_view, int) override { return {1, 1}; }
  void clip(const Rect&) override {}
  void fill(const Rect&, const Paint&) override {}
  void draw(const Texture&, const Rect&, const Rect&, const Transform&, const Paint&) override {}
};

// Installs itself as the host for its own lifetime; the destructor takes it out again so that no
// tip reaches a destroyed object.
class Tips : public testing::Test, public host::Host {
 protected:
  Tips() {
    host::install(this);
    stage.replaceScene([] { return std::make_unique<Scene>(); });
    stage.step();
  }
  ~Tips() override { host::install(nullptr); }

  std::optional<host::Value> call(const host::Method&, const host::Value& text) override {
    toasts.push_back(std::get<std::string>(text));
    return host::Value{};
  }

  std::vector<std::string> drawnAfter(Seconds time) {
    // Time moves in whole steps, so the last one may pass `time` by less than kStep.
    for (Seconds passed = 0; passed < time; passed += kStep) stage.step();
    std::vector<std::string> texts;
    stage.scene()->walk({}, [&](Node& node, const Appearance&) {
      if (const auto* label = dynamic_cast<Label*>(&node)) texts.push_back(label->text());
    });
    return texts;
  }

  support::ScratchFolder folder;
  // The stage is built from the members above it, so they must be declared first, and they are
  // destroyed after it.
  Files files{folder.path(), folder.path()};
  Settings settings{folder / "settings.json"};
  BlindDevice device;
  std::unique_ptr<Audio> audio = silentAudio(files);
  Director stage{{files, settings, device, *audio}};
  std::vector<std::string> toasts;
};

TEST_F(Tips, GoToTheHostWithPlaceholdersOnlyInAServersText) {
  showtip("WLAN %s");
  // As Gb, "C  " turns into a character and "A" into a line break. The plain string before it goes
  // out unchanged.
  showtip("夏侯C  A到"_gb);
  EXPECT_THAT(drawnAfter(kStep), IsEmpty());
  EXPECT_THAT(toasts, ElementsAre("WLAN %s", "夏侯惇\n到"));
}

TEST_F(Tips, AreDrawnOnOneChannelUntilEachHasFaded) {
  ASSERT_TRUE(configure({.channel = Channel::DrawnTips}));
  showtip("一");
  EXPECT_THAT(drawnAfter(1), ElementsAre("一"));
  showtip("二");
  // The first tip is still there after 3.4 seconds and gone after 3.6. The second, a second
  // younger, stays on.
  EXPECT_THAT(drawnAfter(2.4), ElementsAre("一", "二"));
  EXPECT_THAT(drawnAfter(0.2), ElementsAre("二"));
  EXPECT_THAT(toasts, IsEmpty());
}

}  // namespace
}  // namespace core
