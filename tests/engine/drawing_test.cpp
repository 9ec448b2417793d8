#include <numbers>

#include "engine/armature.h"
#include "engine/changeover.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/textures.h"
#include "support/traced.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// In a window that is stretched unevenly.
class Drawing : public Stage {
 protected:
  Drawing() : Stage({720, 1000}) { writePicture("flag.ppm", 20, 20, {kRed, kGreen, kBlue}); }
};

TEST_F(Drawing, GoesByZThenByInsertionAndClips) {
  Node& window = scene().add({100, 100});
  window.setSize({50, 50});
  window.setClips(true);
  window.add<ColorBox>({0, 0, 1}, Size{40, 40}, kRed);
  window.add<ColorBox>({0, 0, 0}, Size{200, 200}, kGreen);
  window.add<ColorBox>({0, 0, 1}, Size{20, 20}, kBlue);
  EXPECT_EQ(colorAt({105, 105}), kBlue);
  EXPECT_EQ(colorAt({115, 115}), kRed);
  EXPECT_EQ(colorAt({145, 145}), kGreen);
  EXPECT_EQ(colorAt({155, 145}), kBlack);
}

TEST_F(Drawing, TurnsClockwiseAboutTheAnchorAndMirrors) {
  Sprite& flag = scene().addSprite("flag.ppm", {200, 200, 0, anchor::kLeft});
  EXPECT_EQ(colorAt({250, 200}), kBlue);
  flag.setRotation(90);
  EXPECT_EQ(colorAt({200, 190}), kRed);
  EXPECT_EQ(colorAt({200, 150}), kBlue);
  flag.setRotation(0);
  flag.setScale({-1, 1});
  EXPECT_EQ(colorAt({190, 200}), kRed);
  EXPECT_EQ(colorAt({150, 200}), kBlue);

  // Quarter and half turns, mirrored or stretched or not, and one a little off a quarter.
  const struct {
    float degrees;
    Point scale;
    Point red;
    Point blue;
  } turns[] = {
      {180, {1, 1}, {190, 200}, {150, 200}},     {270, {1, 1}, {200, 210}, {200, 250}},
      {-90, {1, 1}, {200, 210}, {200, 250}},     {180, {-1, 1}, {210, 200}, {250, 200}},
      {90, {-1, 1}, {200, 210}, {200, 250}},     {90, {2, 0.5F}, {200, 180}, {200, 90}},
      {180, {-1.5F, 3}, {210, 200}, {270, 200}}, {90.2F, {1, 1}, {200, 190}, {200, 150}},
  };
  for (const auto& turn : turns) {
    flag.setRotation(turn.degrees);
    flag.setScale(turn.scale);
    const std::string name = std::to_string(turn.degrees) + "°, scaled " + std::to_string(turn.scale.x) +
                             " by " + std::to_string(turn.scale.y);
    EXPECT_EQ(colorAt(turn.red), kRed) << name;
    EXPECT_EQ(colorAt(turn.blue), kBlue) << name;
  }
}

// Shrunk by half or more, upright or turned, a copy samples its picture at half its size, each pixel the mean
// of four: stripes a pixel wide come out as their mean, not as a shimmer of either; and it lies where it
// would.
TEST_F(Drawing, ATurnedCopyShrunkByHalfOrMoreLaysTheMeanOfItsPixels) {
  std::vector<Color> stripes;
  for (int at = 0; at < 20; ++at) stripes.insert(stripes.end(), {kBlack, kWhite});
  writePicture("stripes.ppm", 1, 40, stripes);
  Sprite& striped = scene().addSprite("stripes.ppm", {240, 400, 0});
  Sprite& flag = scene().addSprite("flag.ppm", {240, 600, 0});
  striped.setScale({0.2F, 0.2F});
  flag.setScale({0.25F, 0.25F});
  for (const float degrees : {0.0F, 10.0F, 33.0F, 71.0F, 200.0F}) {
    striped.setRotation(degrees);
    flag.setRotation(degrees);
    const std::string name = std::to_string(degrees) + "°";
    for (float dx = -2; dx <= 2; dx += 0.5F) {
      for (float dy = -2; dy <= 2; dy += 0.5F) {
        EXPECT_EQ(colorAt({240 + dx, 400 + dy}), (Color{128, 128, 128})) << name << ", " << dx << "," << dy;
      }
    }
    // Its stripes a quarter of 20 wide, 5 on either side of the green, turned clockwise.
    const auto radians = static_cast<float>(degrees * std::numbers::pi / 180);
    const Point along{5 * std::cos(radians), -5 * std::sin(radians)};
    EXPECT_EQ(colorAt(Point{240, 600} - along), kRed) << name;
    EXPECT_EQ(colorAt({240, 600}), kGreen) << name;
    EXPECT_EQ(colorAt(Point{240, 600} + along), kBlue) << name;
  }
}

TEST_F(Drawing, AnAtlasLabelSkipsWhatItsFontLacks) {
  scene().addAtlas("2x0", {"flag.ppm", {20, 20}, '0'}, {100, 100});
  EXPECT_EQ(colorAt({110, 110}), kBlue);
  EXPECT_EQ(colorAt({130, 110}), kBlack);
  EXPECT_EQ(colorAt({150, 110}), kRed);
}

// A sign that comes before the font's first character in the code is drawn from a cell after its run, and the
// character that would fall in that cell is one the font lacks.
TEST_F(Drawing, AnAtlasLabelDrawsTheSignsAfterItsRun) {
  scene().addAtlas("-1x2-0", {"flag.ppm", {20, 20}, '0', "-"}, {100, 100});
  for (const auto& [x, color] : std::vector<std::pair<float, Color>>{
           {110, kBlue}, {130, kGreen}, {150, kBlack}, {170, kBlack}, {190, kBlue}, {210, kRed}}) {
    EXPECT_EQ(colorAt({x, 110}), color) << x;
  }
}

TEST_F(Drawing, TextWrapsAtItsWidthButNeverBeforeAComma) {
  const auto lines = [&](std::string_view text) {
    return scene().addLabel(text, {.size = 20, .width = 60}, {}).lineCount();
  };
  EXPECT_EQ(lines("一二三四五六"), 2);
  EXPECT_EQ(lines("一二三，四五"), 3);
  EXPECT_EQ(lines("一\n\n二"), 3);
}

TEST_F(Drawing, TextWrapsNeverInsideANumber) {
  const auto lastLine = [&](std::string_view text) {
    const Label& label = scene().addLabel(text, {.size = 20, .width = 60}, {});
    return std::pair(label.lineCount(), label.lastLineWidth());
  };
  const float number = scene().addLabel("3000", {.size = 20}, {}).size().width;
  ASSERT_LT(number, 60);
  EXPECT_EQ(lastLine("军粮3000"), std::pair(2, number));
  // A number wider than a line has to break somewhere.
  EXPECT_GT(lastLine("30000000000").first, 1);
}

TEST_F(Drawing, AFrameInWhichNothingChangedMakesAndOpensNothing) {
  scene().addSprite("flag.ppm", {200, 200});
  Label& label = scene().addLabel("天下", {}, {200, 300});
  draw();
  const int uploads = stage.textures().uploads();
  const int opened = files.opened();
  label.setText("天下");
  label.setColor(kRed);
  steps(1);
  draw();
  EXPECT_EQ(stage.textures().uploads(), uploads);
  EXPECT_EQ(files.opened(), opened);

  stage.rebuildTextures();
  EXPECT_EQ(colorAt({200, 200}), kGreen);
  EXPECT_EQ(stage.textures().uploads(), uploads + 2);
}

// A picture that moves by less than rounds to another pixel lays the same pixels, and is not drawn again.
TEST_F(Drawing, AMoveThatRoundsToTheSamePixelsDrawsNothing) {
  Sprite& flag = scene().addSprite("flag.ppm", {200, 200});
  Sprite& stretched = scene().addSprite("flag.ppm", {200, 400});
  stretched.setScale({1.7F, 0.6F});
  auto& box = scene().add<ColorBox>({100, 600}, Size{30, 20}, kBlue, 0.5F);
  draw();
  for (Node* node : std::initializer_list<Node*>{&flag, &stretched, &box}) {
    const Point was = node->position();
    node->setPosition(was + Point{0.01F, -0.01F});
    steps(1);
    EXPECT_FALSE(draw());
    node->setPosition(was + Point{3, 2});
    steps(1);
    EXPECT_TRUE(draw());
    const sdl::Shot changed = renderer->shoot();
    stage.drawWhole();
    EXPECT_TRUE(renderer->shoot() == changed);
  }
}

// Each change is drawn from the last frame, and then compared with the same frame drawn whole.
TEST_F(Drawing, AFrameDrawnFromItsChangesIsTheFrameDrawnWhole) {
  writePicture("dot.ppm", 3, 9, {kRed, kBlue, kGreen});
  Node& panel = scene().add({100, 100});
  panel.setSize({200, 300});
  panel.setClips(true);
  Sprite& flag = panel.addSprite("flag.ppm", {50, 50});
  Sprite& dot = panel.addSprite("dot.ppm", {60, 60, 1});
  auto& stretched = panel.add<NineSlice>({150, 200}, "flag.ppm", Size{90, 45});
  Label& label = scene().addLabel("天下", {.color = kGreen}, {300, 600});
  auto& box = scene().add<ColorBox>({240, 400, -1}, Size{100, 100}, kBlue, 0.5F);
  auto& sparks = scene().add<Particles>({400, 100}, ParticleOptions{.picture = "dot.ppm"});
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a move by a fraction",
       [&] {
         flag.setPosition({50.4F, 49.7F});
       }},
      {"a turn", [&] { flag.setRotation(33); }},
      {"a small turn", [&] { dot.setRotation(0.3F); }},
      {"a mirror",
       [&] {
         dot.setScale({-2, 1.5F});
       }},
      {"a fade", [&] { flag.setOpacity(0.4F); }},
      {"a tint",
       [&] {
         flag.setColor({90, 200, 10});
       }},
      {"a stretch",
       [&] {
         stretched.setSize({130, 60});
       }},
      {"a new text", [&] { label.setText("三国"); }},
      {"going under", [&] { dot.setZ(-1); }},
      {"coming over", [&] { flag.setZ(2); }},
      {"hiding", [&] { flag.hide(); }},
      {"showing", [&] { flag.show(); }},
      {"moving the clip",
       [&] {
         panel.setPosition({90, 95});
       }},
      {"a new picture", [&] { dot.setPicture("flag.ppm"); }},
      {"removing", [&] { box.remove(); }},
      {"a step of sparks",
       [&] {
         sparks.setPosition({380, 120});
       }},
      {"a node added",
       [&] {
         scene().add<ColorBox>({10, 10}, Size{7, 7}, kRed);
       }},
  };
  draw();
  for (const auto& [name, change] : changes) {
    change();
    steps(1);
    draw();
    const sdl::Shot changed = renderer->shoot();
    stage.drawWhole();
    EXPECT_TRUE(renderer->shoot() == changed) << "after " << name;
  }
  EXPECT_FALSE(draw()) << "with nothing changed";

  // What changes under a solid picture is not drawn at all, until the picture goes.
  auto& under = scene().add<ColorBox>({300, 650, 8}, Size{20, 10}, kRed);
  Sprite& cover = scene().addSprite("flag.ppm", {300, 650, 9});
  draw();
  under.setColor(kBlue);
  EXPECT_FALSE(draw());
  cover.remove();
  EXPECT_EQ(colorAt({300, 650}), kBlue);
}

// While the top keeps changing, what lies still under it is kept drawn, in two floors: the bottom, and what
// has stayed still over it since. Each is drawn again where what it holds changes.
TEST_F(Drawing, WhatStaysStillUnderAChangeIsKeptAndDrawnAgainWhereItChanges) {
  std::vector<ColorBox*> bottom;
  for (int at = 0; at < 4; ++at) {
    bottom.push_back(&scene().add<ColorBox>({200.0F + 10 * at, 400, at}, Size{200, 200}, kGreen, 0.3F));
  }
  auto& pulsing = scene().add<ColorBox>({240, 400, 4}, Size{160, 160}, kBlue, 0.5F);
  auto& middle = scene().add<ColorBox>({230, 390, 5}, Size{100, 100}, kRed, 0.4F);
  scene().addSprite("flag.ppm", {260, 420, 6});
  auto& top = scene().add<ColorBox>({250, 410, 7}, Size{40, 40}, kRed, 0.5F);
  int frame = 0;
  const auto frames = [&](int count, bool pulse, const std::string& after) {
    for (int each = 0; each < count; ++each, ++frame) {
      top.setPosition({250.0F + static_cast<float>(frame % 7), 410});
      if (pulse) pulsing.setOpacity(0.3F + 0.05F * static_cast<float>(frame % 5));
      steps(1);
      draw();
      const sdl::Shot changed = renderer->shoot();
      stage.drawWhole();
      ASSERT_TRUE(renderer->shoot() == changed) << after << ", frame " << each;
    }
  };
  frames(15, true, "the top moving and a box pulsing");
  frames(25, false, "the top moving alone");
  middle.setPosition({235, 395});
  frames(25, false, "a box under the top moved");
  bottom.front()->setColor(kRed);
  frames(25, false, "the bottom tinted");
  middle.setOpacity(0.2F);
  bottom.back()->setColor(kBlue);
  frames(5, true, "all changed");
  frames(25, false, "the top moving alone again");

  // Calls that come, go or move in the order under the floor leave it kept, and drawn again where they lie.
  auto& added = scene().add<ColorBox>({150, 300, 1}, Size{60, 60}, kBlue, 0.6F);
  frames(10, false, "a box added under the floor");
  bottom[1]->remove();
  frames(10, false, "a box under the floor removed");
  bottom[2]->remove();
  scene().add<ColorBox>({220, 400, 2}, Size{200, 200}, kGreen, 0.3F);
  frames(10, false, "a box under the floor made again");
  added.setZ(3);
  frames(10, false, "a box under the floor moved in the order");
  scene().add<ColorBox>({120, 500, 0}, Size{30, 30}, kRed, 0.6F);
  bottom[3]->setPosition({260, 380});
  frames(10, false, "a box added under the floor as another there moved");
  bottom.front()->setZ(6);
  frames(10, false, "a box from under the floor to over it");

  // A veil over all of it that comes under the top and fades, so that each frame is drawn again whole, while
  // a box at the bottom changes its looks every other frame: the floors are made again under the veil within
  // a few frames, and drawn again where that box is.
  auto& veil = scene().add<ColorBox>({240, 400, 6}, Size{480, 800}, kBlack, 0.1F);
  for (int each = 0; each < 20; ++each) {
    veil.setOpacity(0.1F + 0.03F * static_cast<float>(each));
    if (each % 2 == 0) bottom[3]->setColor(each % 4 == 0 ? kRed : kGreen);
    frames(1, false, "the veil fading, step " + std::to_string(each));
  }
}

TEST_F(Drawing, TheBudgetDropsOnlyWhatNothingHolds) {
  writePicture("other.ppm", 20, 20, {kRed});
  Textures textures(files, *renderer, 1);
  const auto held = textures.loadtexture("flag.ppm");
  textures.loadtexture("other.ppm");
  textures.trim();
  textures.loadtexture("flag.ppm");
  EXPECT_EQ(textures.uploads(), 2);
  textures.loadtexture("other.ppm");
  EXPECT_EQ(textures.uploads(), 3);
}

// Countdowns and clocks change every second, and must leave no trail of textures.
TEST_F(Drawing, ALabelGivesBackItsOldTextAtOnceUnlessAnotherHoldsIt) {
  Label& clock = scene().addLabel("甲", {}, {200, 300});
  scene().addLabel("甲", {}, {200, 400});
  draw();
  const int uploads = stage.textures().uploads();
  const auto uploadsAfter = [&](Label& label, std::string_view text) {
    label.setText(text);
    draw();
    return stage.textures().uploads() - uploads;
  };
  EXPECT_EQ(uploadsAfter(clock, "乙"), 1);
  EXPECT_EQ(uploadsAfter(scene().addLabel("", {}, {200, 500}), "甲"), 1) << "the other label still holds it";
  EXPECT_EQ(uploadsAfter(clock, "丙"), 2);
  EXPECT_EQ(uploadsAfter(clock, "乙"), 3) << "the old value was kept";
  const auto bytesOf = [&](const std::string& text) {
    const Size size = stage.textures().text({text}, 20, Align::Centre)->size();
    return static_cast<size_t>(size.width * size.height) * 4;
  };
  EXPECT_EQ(stage.textures().bytes(true), bytesOf("甲") + bytesOf("乙"));
}

// Typeset on other threads with fonts of their own, it must come out as the frame's thread would make it.
TEST_F(Drawing, ATextTypesetOnTheThreadsIsTheTextRasterisedHere) {
  ASSERT_TRUE(renderer->typesets());
  const std::vector<std::string> lines{"天下大势,", "分久必合"};
  const auto ahead = stage.textures().text(lines, 24, Align::Right);
  const auto here = renderer->rasterise(lines, 24, Align::Right);
  const Texture* typeset = ahead->texture();
  ASSERT_TRUE(typeset && here);
  EXPECT_EQ(typeset->pixels(), here->pixels());
  const auto shotOf = [&](const Texture& text) {
    renderer->fill(kWholeScreen, {kBlack});
    renderer->draw(text, {{}, text.pixels()}, {{10, 10}, text.pixels()}, {}, {});
    return renderer->shoot();
  };
  EXPECT_EQ(shotOf(*typeset), shotOf(*here));
}

TEST_F(Drawing, TextsThatNothingHoldsKeepToABudgetOfTheirOwn) {
  Textures textures(files, *renderer, Textures::kDefaultBudget, 1);
  const auto held = textures.text({"甲"}, 20, Align::Centre);
  held->texture();
  textures.text({"乙"}, 20, Align::Centre)->texture();
  textures.loadtexture("flag.ppm");
  textures.trim();
  EXPECT_EQ(textures.uploads(), 3);
  held->texture();
  textures.loadtexture("flag.ppm");
  EXPECT_EQ(textures.uploads(), 3) << "a picture has the larger budget";
  textures.text({"乙"}, 20, Align::Centre)->texture();
  EXPECT_EQ(textures.uploads(), 4);
}

TEST_F(Drawing, APictureIsKeptWhileOneOfTheLastTwoScenesAskedForIt) {
  scene().addSprite("flag.ppm", {200, 200});
  draw();
  const int uploads = stage.textures().uploads();
  const auto change = [&](bool with_flag) {
    stage.replaceScene([with_flag] {
      auto next = std::make_unique<Scene>();
      if (with_flag) next->addSprite("flag.ppm", {200, 200});
      return next;
    });
    stage.step();
    draw();
    return stage.textures().uploads() - uploads;
  };
  EXPECT_EQ(change(false), 0);
  EXPECT_EQ(change(true), 0) << "the scene before asked for it";
  EXPECT_EQ(change(false), 0);
  EXPECT_EQ(change(false), 0);
  EXPECT_EQ(change(true), 1) << "neither of the last two scenes asked for it";
}

TEST_F(Drawing, ACorruptPictureGivesWayToTheNextFolderAndThenToTheFallback) {
  support::Traced missing(Trace::Missing);
  folder.write("mended.ppm", "\x89PNG torn");
  folder.write("torn.png", "\x89PNG torn");
  writePicture("downloads/mended.ppm", 7, 7, {kRed});
  files.addFolder(folder / "downloads");
  stage.textures().setFallback("flag.ppm");
  EXPECT_EQ(Sprite("mended.ppm").size(), Size(7, 7));
  EXPECT_EQ(Sprite("torn.png").size(), Size(60, 20));
  EXPECT_THAT(missing.take(), ElementsAre("torn.png"));
}

// At the screen's own size, so that a picture of the whole screen is drawn pixel for pixel.
class DecodingAhead : public Stage {
 protected:
  DecodingAhead() {
    writePicture("flag.ppm", 20, 20, {kRed, kGreen, kBlue});
    scene().add<ColorBox>({100, 100}, Size{100, 100}, kRed);
    scene().add<ColorBox>({300, 600}, Size{100, 100}, kBlue);
    draw();
    EXPECT_TRUE(renderer->savePng(folder / "whole.png"));
    stage.replaceScene([] { return std::make_unique<Scene>(); });
    stage.step();
  }
};

TEST_F(DecodingAhead, APictureIsLaidOutAtOnceAndDrawnAsIfDecodedThen) {
  const int opened = files.opened();
  const Sprite& whole = scene().addSprite("whole.png", {240, 400});
  EXPECT_EQ(whole.size(), Size(480, 800));
  EXPECT_EQ(files.opened(), opened + 1);
  scene().addSprite("whole.png", {240, 400});
  EXPECT_EQ(colorAt({100, 100}), kRed);
  EXPECT_EQ(colorAt({300, 600}), kBlue);
  EXPECT_EQ(colorAt({200, 400}), kBlack);
  EXPECT_EQ(stage.textures().uploads(), 1) << "both sprites show the one texture";

  stage.rebuildTextures();
  EXPECT_EQ(colorAt({300, 600}), kBlue) << "made again after the device was lost";
}

// While the pictures of what a step made are being decoded, every frame is still drawn, and what moves
// moves; what the step made waits for them, whole: a new scene behind its transition, new nodes of a scene
// that is shown behind nothing. So no frame waits for a picture, and none shows one late. The step that asks
// counts as decoding, however fast the threads are, since in play its frame follows at once.
class Waiting : public DecodingAhead {
 protected:
  Waiting() : mover(stage.overlay().add<ColorBox>({20, 20, 1}, Size{20, 20}, kBlue)) {
    scene().add<ColorBox>({240, 400}, kDesignSize, kGreen);
    draw();
  }

  // A step and its frame, as play has them: the threads have had no time.
  void stepAndDraw() {
    mover.setX(mover.position().x == 20 ? 60 : 20);
    stage.step();
    stage.draw();
    const sdl::Shot changes = renderer->shoot();
    stage.drawWhole();
    EXPECT_TRUE(changes == renderer->shoot()) << "the frame drawn from its changes is the frame drawn whole";
  }
  Color at(Point point) { return renderer->pixelAt(flipped(point)); }
  Color atMover() { return at(mover.position() + Point{1, 1}); }

  ColorBox& mover;
};

TEST_F(Waiting, ANewScenesPicturesHoldItsTransitionButNoFrame) {
  for (const Transition transition : {Transition::None, Transition::Fade}) {
    stage.replaceScene(
        [] {
          auto scene = std::make_unique<Scene>();
          scene->addSprite("whole.png", {240, 400});
          return scene;
        },
        transition);
    stepAndDraw();
    EXPECT_EQ(at({100, 100}), kGreen) << "the scene before stays";
    EXPECT_EQ(atMover(), kBlue) << "the frame was drawn";
    EXPECT_TRUE(stage.changingScene());

    stage.textures().awaitDecoding();
    for (int step = 0; step < 30 && stage.changingScene(); ++step) stepAndDraw();
    EXPECT_FALSE(stage.changingScene());
    EXPECT_EQ(at({100, 100}), kRed);
    EXPECT_EQ(atMover(), kBlue);
    EXPECT_EQ(stage.textures().late(), 0);
    scene().add<ColorBox>({240, 400}, kDesignSize, kGreen);
    stage.step();
    draw();
  }
}

TEST_F(Waiting, WhatAStepAddsWaitsWholeForItsPicturesWhileTheRestMoves) {
  scene().after(0, [this] {
    scene().addSprite("whole.png", {240, 400});
    scene().add<ColorBox>({440, 40, 2}, Size{20, 20}, kRed);
  });
  stepAndDraw();
  EXPECT_EQ(at({100, 100}), kGreen) << "the picture is not drawn before it is decoded";
  EXPECT_EQ(at({441, 41}), kGreen) << "nor what came with it";
  EXPECT_EQ(atMover(), kBlue) << "the frame was drawn";

  stage.textures().awaitDecoding();
  stepAndDraw();
  EXPECT_EQ(at({100, 100}), kRed);
  EXPECT_EQ(at({441, 41}), kRed);
  EXPECT_EQ(atMover(), kBlue);
  EXPECT_EQ(stage.textures().late(), 0);
}

// A sprite or label that is shown, and changes in a step, shows its new picture or text in that step's frame.
TEST_F(Waiting, WhatIsShownTakesItsNewPictureOrTextInTheNextFrame) {
  writePicture("red.ppm", 480, 800, {kRed});
  Sprite& sprite = scene().addSprite("flag.ppm", {240, 400});
  Label& label = scene().addLabel("1", {.size = 40}, {40, 700, 3});
  draw();
  const Size before = label.size();
  scene().after(0, [&] {
    sprite.setPicture("whole.png");
    label.setText("88888");
  });
  stepAndDraw();
  EXPECT_EQ(at({100, 100}), kRed) << "the new picture";
  EXPECT_GT(label.size().width, before.width);
  EXPECT_EQ(atMover(), kBlue);
  EXPECT_EQ(stage.textures().late(), 0);
}

// Asked for ahead, it was read and decoded with what asked: the step that shows it reads nothing.
TEST_F(Waiting, APictureAskedForAheadIsShownWithoutReadingInTheStepThatShowsIt) {
  Sprite& sprite = scene().addSprite("flag.ppm", {240, 400, 3});
  scene().askAhead("whole.png");
  draw();
  const int opened = files.opened();
  scene().after(0, [&] { sprite.setPicture("whole.png"); });
  stepAndDraw();
  EXPECT_EQ(files.opened(), opened);
  EXPECT_EQ(at({100, 100}), kRed);
  EXPECT_EQ(stage.textures().late(), 0);
}

// Its header told its size, but its pixels are torn: it is found missing when it is first drawn.
TEST_F(DecodingAhead, APictureTornAfterItsHeaderGivesWayToTheFallbackAtItsOwnSize) {
  support::Traced missing(Trace::Missing);
  folder.write("torn.png", folder.read("whole.png").substr(0, 64));
  stage.textures().setFallback("flag.ppm");
  EXPECT_EQ(scene().addSprite("torn.png", {240, 400}).size(), Size(480, 800));
  EXPECT_THAT(missing.take(), ElementsAre());
  EXPECT_EQ(colorAt({80, 400}), kRed);
  EXPECT_EQ(colorAt({400, 400}), kBlue);
  EXPECT_THAT(missing.take(), ElementsAre("torn.png"));
}

// A transition starts from a capture of the old scene: it must be the pixels that the scene showed, whatever
// the copies in it (turned, mirrored, stretched, faded, tinted, added), or the screen jumps as it begins.
TEST_F(Drawing, ACaptureIsThePixelsThatTheSceneShowed) {
  writePicture("dot.ppm", 3, 9, {kRed, kBlue, kGreen});
  Sprite& turned = scene().addSprite("flag.ppm", {120, 200});
  turned.setRotation(33);
  turned.setColor({90, 200, 10});
  Sprite& mirrored = scene().addSprite("dot.ppm", {300, 300});
  mirrored.setScale({-2.5F, 1.5F});
  mirrored.setOpacity(0.6F);
  scene().add<NineSlice>({200, 500}, "flag.ppm", Size{130, 61});
  scene().add<ColorBox>({240, 400}, Size{100, 100}, kBlue, 0.5F);
  scene().addLabel("天下", {.color = kGreen}, {300, 600});
  scene().add<Particles>({400, 100}, ParticleOptions{.picture = "dot.ppm"});
  steps(10);
  draw();
  const sdl::Shot shown = renderer->shoot();

  const std::unique_ptr<Texture> picture = renderer->capture([&] { drawScene(*renderer, scene()); });
  ASSERT_TRUE(picture);
  EXPECT_TRUE(renderer->shoot() == shown) << "the capture drew on the picture";
  renderer->fill(kWholeScreen, {kRed});
  renderer->draw(*picture, Transform::toPixels(picture->pixels()).bounds(kWholeScreen), kWholeScreen, {}, {});
  EXPECT_TRUE(renderer->shoot() == shown);
}

TEST_F(Drawing, EachTransitionShowsBothScenesOnItsWay) {
  const auto plain = [](Color color) {
    return [=] {
      auto next = std::make_unique<Scene>();
      next->add<ColorBox>({240, 400}, kDesignSize, color);
      return next;
    };
  };
  struct Case {
    Transition transition;
    Point old_at;
    Point new_at;
  };
  for (const auto& [transition, old_at, new_at] : {Case{Transition::FromLeft, {470, 400}, {10, 400}},
                                                   {Transition::FromTop, {240, 10}, {240, 790}},
                                                   {Transition::FromBottom, {240, 790}, {240, 10}},
                                                   {Transition::PageTurn, {10, 400}, {470, 400}},
                                                   {Transition::FadingTiles, {460, 780}, {1, 1}}}) {
    stage.replaceScene(plain(kRed));
    steps(1);
    stage.replaceScene(plain(kBlue), transition);
    steps(4);
    EXPECT_EQ(colorAt(old_at), kRed);
    EXPECT_EQ(colorAt(new_at), kBlue);
    steps(20);
    EXPECT_EQ(colorAt(old_at), kBlue);
  }
}

}  // namespace
}  // namespace engine
