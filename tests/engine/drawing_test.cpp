#include "engine/label.h"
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
}

TEST_F(Drawing, AnAtlasLabelSkipsWhatItsFontLacks) {
  scene().addAtlas("2x0", {"flag.ppm", {20, 20}, '0'}, {100, 100});
  EXPECT_EQ(colorAt({110, 110}), kBlue);
  EXPECT_EQ(colorAt({130, 110}), kBlack);
  EXPECT_EQ(colorAt({150, 110}), kRed);
}

TEST_F(Drawing, TextWrapsAtItsWidthButNeverBeforeAComma) {
  const auto lines = [&](std::string_view text) {
    return scene().addLabel(text, {.size = 20, .width = 60}, {}).lineCount();
  };
  EXPECT_EQ(lines("一二三四五六"), 2);
  EXPECT_EQ(lines("一二三，四五"), 3);
  EXPECT_EQ(lines("一\n\n二"), 3);
}

TEST_F(Drawing, AFrameInWhichNothingChangedMakesAndOpensNothing) {
  scene().addSprite("flag.ppm", {200, 200});
  Label& label = scene().addLabel("天下", {}, {200, 300});
  stage.draw();
  const int uploads = stage.textures().uploads();
  const int opened = files.opened();
  label.setText("天下");
  label.setColor(kRed);
  steps(1);
  stage.draw();
  EXPECT_EQ(stage.textures().uploads(), uploads);
  EXPECT_EQ(files.opened(), opened);

  stage.rebuildTextures();
  EXPECT_EQ(colorAt({200, 200}), kGreen);
  EXPECT_EQ(stage.textures().uploads(), uploads + 2);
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
  stage.draw();
  const int uploads = stage.textures().uploads();
  const auto uploadsAfter = [&](Label& label, std::string_view text) {
    label.setText(text);
    stage.draw();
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
  stage.draw();
  const int uploads = stage.textures().uploads();
  const auto change = [&](bool with_flag) {
    stage.replaceScene([with_flag] {
      auto next = std::make_unique<Scene>();
      if (with_flag) next->addSprite("flag.ppm", {200, 200});
      return next;
    });
    stage.step();
    stage.draw();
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
    stage.draw();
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
