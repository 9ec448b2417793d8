/*
 * Bakes small pictures from lists and templates written to a temporary directory, and checks the
 * errors, the counts of baked and removed files, and the bytes or pixels that come out. The
 * fixture lays down the icons and templates, and bakeList takes a list through planning and baking
 * to an Outcome. Calls within one test share the directory, so a later call meets the output of an
 * earlier one; the tests of rebuilding rest on this. The last two tests go below the lists, to the
 * lettering outlines and the canvas.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/canvas.h"
#include "bake/composer.h"
#include "bake/lettering.h"
#include "bake/oven.h"
#include "bake/pictures.h"

// Fontconfig and Pango keep their caches until the process ends.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  // LeakSanitizer drops a leak when one of these patterns matches a frame of the stack that
  // allocated it.
  return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:librsvg\n";
}

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class BakeTest : public testing::Test {
 protected:
  BakeTest() {
    write("icons.json", R"({"icons": {"dot": {"body": "<circle fill=\"currentColor\" r=\"99\"/>"}}})");
    write("templates/flat.svg",
          R"(<?values color=#ff0000?><rect width="{w}" height="{h}" fill="{color:0}"/>)");
    // Leaves one pixel free on each side, so a 2x2 picture leaves a box of no size, which one of
    // the fault cases uses. It also makes a picture depend on `flat` indirectly.
    write("templates/inset.svg", "<?draw flat @1,1,w-2,h-2?>");
    write("templates/pressed.svg", R"(<g opacity=".5">{below}</g>)");
    write(
        "templates/ink.svg",
        R"(<?values text= color=#000000 size=0?><g fill="{color:0}"><?draw glyphs {text} size={size}?></g>)");
    write("templates/sign.svg",
          R"(<?values icon= color=#000000?><g fill="{color:0}"><?draw silhouette {icon}?></g>)");
    // The loop puts black copies at (0,0), (2,0), (0,2) and (2,2), and the coloured one goes over
    // them at (1,1), which leaves a dark edge around it.
    write(
        "templates/edged.svg",
        R"svg(<?values text= color=#ffffff?><g fill="#000000"><?for i 4?><g transform="translate({i%2*2} )svg"
        R"svg({(i>1)*2})"><?draw glyphs {text} size=20?></g><?end?></g><g fill="{color:0}" )svg"
        R"svg(transform="translate(1 1)"><?draw glyphs {text} size=20?></g>)svg");
  }
  ~BakeTest() override { fs::remove_all(root_); }

  void write(const std::string& name, std::string_view text) { writeFile(root_ / name, text); }

  // The list always goes to the same file, so each call replaces the list before it. A different
  // output directory starts with nothing baked, and an empty cache path is the default.
  Outcome bakeList(std::string_view list, const std::string& output = "out", const fs::path& cache = {}) {
    write("pictures/a.list", list);
    try {
      Plan plan(root_);
      Pictures(root_, root_ / "icons.json").addLists(plan);
      return run(plan, {.output = root_ / output, .cache = cache});
    } catch (const Error& error) {
      // Faults thrown while the plan is built are turned into an Outcome, so that tests look for
      // them in the same place as faults from the baking itself.
      return {.errors = {error.what()}};
    }
  }

  // The process number keeps test processes that run at the same time out of each other's
  // directories.
  const fs::path root_ = fs::temp_directory_path() / ("kingdoms-bake-" + std::to_string(getpid()));
};

TEST_F(BakeTest, FaultsNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"b.png 8x8 nothing", "unknown template 'nothing'"},
      {"b.png 8x8 silhouette unicorn", "unknown icon 'unicorn'"},
      {"b.png 8x8 silhouette manacles", "the icon 'manacles' is foreign to the period: draw 'cangue'"},
      {"b.png 8x8 flat mauve", "unknown colour 'mauve'"},
      {"b.png 8x8 flat colour=#ffffff", "does not take 'colour=#ffffff'"},
      {"b.png 8x8 flat #000000 @0,0,4,4 #ffffff", "'flat' has two unnamed values, '#000000' and '#ffffff'"},
      {"b.png 30x20 glyphs 一行放不下的字", "would be 3.7 pixels tall"},
      {"b.png 80x40 ink 字 size=12", "would be 10.4 pixels tall"},
      {"b.png 80x40 ink 10 size=14", "would be 10.4 pixels tall"},
      {"b.png 8x8 flat @0,0,w/0,h", "no finite result"},
      {"b.png 2x2 inset", "too small"},
      {"b.png 8 flat", "WIDTHxHEIGHT"},
      {"b{1..3}.png {8,9}x8 flat", "braces of 3 and of 2"},
      {"../b.png 8x8 flat", "not a name inside"},
      {"a.png 8x8 flat", "already defined at"},
  };
  for (const auto& [line, message] : cases) {
    const Outcome outcome = bakeList(std::string("a.png 8x8 \\\n flat\n# A comment\n") + line);
    EXPECT_THAT(outcome.errors, testing::ElementsAre(AllOf(HasSubstr("a.list:4: "), HasSubstr(message))))
        << line;
  }
  // A template is checked even when no picture uses it, as the empty list shows. The faulty
  // template stays in the directory, so this step has to follow the cases above.
  write("templates/open.svg", "<g/>\n<?if w?>");
  EXPECT_THAT(bakeList("").errors, testing::ElementsAre(HasSubstr("open.svg:2: 'if' lacks its end")));
}

// An empty message marks layers that must bake without error. Yellow on white would be far too
// faint by itself, and passes because of the black edge that `edged` draws; on a black ground the
// same edge is no help to dark grey.
TEST_F(BakeTest, LetteringMustStandOutFromItsGround) {
  const std::pair<const char*, const char*> cases[] = {
      {"flat #ffffff | ink 军粮 size=20", ""},
      {"flat #ffffff | ink 军粮 color=#8a8a8a size=20",
       "'军粮' stands 3.4 : 1 against its ground, less than 4.5"},
      {"flat #ffffff | ink 军粮 color=#8a8a8a size=30", ""},  // over 24 pixels tall: 3 : 1 will do
      {"flat #ffffff | ink 军粮 color=#a0a0a0 size=30", "stands 2.6 : 1"},
      {"flat #a67a42 | ink 军粮 color=#ffffff size=20", "stands 3.8 : 1"},
      {"ink 军粮 color=#ffffff size=20", ""},  // on nothing: judged where it is used
      // Copies in one layer are one caption, whose ground is around them all; where they are drawn in another
      // colour under the topmost, as an edge, it may stand against them instead.
      {"edged 军粮", ""},
      {"flat #ffffff | edged 军粮 color=#ffff00", ""},
      {"flat #000000 | edged 军粮 color=#404040", "stands 2.0 : 1"},
      // A character drawn as an icon is lettering too; a drawn icon is not.
      {"flat #ffffff | sign 军 color=#b0b0b0", "'军' stands 2.2 : 1 against its ground, less than 3"},
      {"flat #ffffff | sign 军 color=#808080", ""},
      {"flat #ffffff | sign dot color=#f0f0f0 @0,0,40,40", ""},
  };
  for (const auto& [layers, message] : cases) {
    const Outcome outcome = bakeList(std::string("a.png 80x40 ") + layers);
    if (*message == '\0') {
      EXPECT_THAT(outcome.errors, testing::IsEmpty()) << layers;
    } else {
      EXPECT_THAT(outcome.errors, testing::ElementsAre(HasSubstr(message))) << layers;
    }
  }
}

// The icon set is for marks: a glyph of it drawn larger must become a drawing of our own. An icon counts by
// its own box, though it draws its glyph inside it; a character is lettering, judged as such.
TEST_F(BakeTest, TheIconSetIsForMarksOnly) {
  // Insets the glyph by 2 on each side. In the 44x44 case the glyph is left 40 pixels, within the
  // limit, yet the picture must be refused for the 44 of the icon's own box.
  write("templates/icon.svg", "<?values icon=?><?draw silhouette {icon} @2,2,w-4,h-4?>");
  const std::pair<const char*, const char*> cases[] = {
      {"40x40 sign dot", ""},
      {"80x80 sign dot @20,20,40,40", ""},
      {"41x30 sign dot", "draws 'dot' 41 pixels wide"},
      {"44x44 icon dot", "draws 'dot' 44 pixels wide"},
      {"80x40 flat | sign dot @0,0,40,40 | sign dot @30,0,50,40", "draws 'dot' 50 pixels wide"},
      {"60x60 icon 军", ""},
  };
  for (const auto& [layers, message] : cases) {
    const Outcome outcome = bakeList(std::string("a.png ") + layers);
    if (*message == '\0') {
      EXPECT_THAT(outcome.errors, testing::IsEmpty()) << layers;
    } else {
      EXPECT_THAT(outcome.errors,
                  testing::ElementsAre(AllOf(HasSubstr("marks of 40 pixels"), HasSubstr(message))))
          << layers;
    }
  }
}

// Each step changes one thing and counts the work that follows, so the order of the calls matters:
// every count is relative to the output left by the call before.
TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  const std::string kept = "a.png 8x8 inset\nc.png 8x8 silhouette dot\n";
  EXPECT_EQ(bakeList(kept + "b.png 8x8 flat").baked, 3);
  // A shifted line and wider spacing leave the pictures the same, so nothing is baked.
  EXPECT_EQ(bakeList("\n" + kept + "b.png  8x8  flat").baked, 0);
  EXPECT_EQ(bakeList(kept + "b.png 9x8 flat").baked, 1);

  // Touches a.png through `inset` and b.png directly. c.png draws an icon without this template
  // and is left alone, hence 2.
  write("templates/flat.svg", "<g/>");  // Also reached through `inset`.
  EXPECT_EQ(bakeList(kept + "b.png 9x8 flat").baked, 2);

  // c.png must be baked again because its file is missing, though its definition has not changed;
  // b.png has left the list, so its file is removed.
  fs::remove(root_ / "out/c.png");
  const Outcome outcome = bakeList(kept);
  EXPECT_EQ(outcome.baked, 1);
  EXPECT_EQ(outcome.removed, 1);
  EXPECT_FALSE(fs::exists(root_ / "out/b.png"));
}

// The good a.png from the first call is still in the output. Neither it nor the first failure may
// make the second attempt pass as already done.
TEST_F(BakeTest, AFailedPictureFailsAgain) {
  ASSERT_EQ(bakeList("a.png 8x8 flat").baked, 1);
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(bakeList("a.png 8x8 flat mauve").errors.size(), 1U);
}

// Three output directories make each call produce all its files: the first without a cache, the
// second filling one, the third finding it filled. The bytes must agree whichever way they came.
TEST_F(BakeTest, FamiliesAndStatesGiveTheSameBytesEveryTime) {
  const char* list = "n{09..10}.png,p{a,b}.png 40x40 flat | glyphs {魏,蜀}";
  ASSERT_EQ(bakeList(list, "plain").baked, 4);
  bakeList(list, "again", root_ / "cache");
  bakeList(list, "cached", root_ / "cache");
  std::set<std::string> distinct;
  for (const char* name : {"n09.png", "n10.png", "pa.png", "pb.png"}) {
    const std::string bytes = readFile(root_ / "plain" / name);
    EXPECT_EQ(readFile(root_ / "again" / name), bytes);
    EXPECT_EQ(readFile(root_ / "cached" / name), bytes);
    distinct.insert(bytes);
  }
  // There are only two characters for four names, so four distinct files also show that the second
  // name of a pair gets a picture unlike the first, from the same layers.
  EXPECT_EQ(distinct.size(), 4U);
}

TEST_F(BakeTest, LongCaptionsKeepEveryCharacter) {
  // Counts the closed contours of the outline, each of which ends in Z. With one character
  // repeated, a lost one lowers the count by a fixed amount. Forty characters of size 20 need
  // about 800 of the 900 pixels, so the box leaves room for them all.
  const auto strokesOf = [](int characters, bool vertical) {
    Lettering lettering{.width = 900, .height = 900, .size = 20, .vertical = vertical};
    for (int i = 0; i < characters; ++i) lettering.text += "国";
    return std::ranges::count(outlineOf(lettering).path, 'Z');
  };
  // Without this, an empty outline would satisfy the comparisons below as 0 = 0.
  ASSERT_GT(strokesOf(1, false), 0);
  for (const bool vertical : {false, true}) {
    for (const int characters : {11, 12, 40})
      EXPECT_EQ(strokesOf(characters, vertical), characters * strokesOf(1, vertical)) << characters;
  }
}

// The @ box begins at x = 3, y = 0 and is 1 wide and 2 high, which covers the last pixel of the
// top two rows. The ~ box is placed by its centre, measured from the bottom left: 2 by 1 around
// (1, 0.5) covers the first two pixels of the bottom row.
TEST_F(BakeTest, BoxesCountFromTheTopLeftOrAsLayoutsDo) {
  Canvas canvas(4, 4);
  canvas.draw(compose(Templates(root_ / "templates", ""),
                      {{"flat", "@w-1,0,min(1,h),2"}, {"flat", "~1,0.5,2,1"}}, 4, 4)
                  .svg);
  const unsigned char* pixels = cairo_image_surface_get_data(cairo_get_target(canvas.cairo()));
  std::string covered;
  // Reads the alpha byte of each pixel, which comes fourth in memory on a little-endian machine.
  // Rows of four 4-byte pixels have no padding, so one index runs through the whole picture.
  for (int i = 0; i < 16; ++i) covered += pixels[4 * i + 3] != 0 ? '#' : '.';
  EXPECT_EQ(covered, "...#...#....##..");
}

}  // namespace
}  // namespace bake
