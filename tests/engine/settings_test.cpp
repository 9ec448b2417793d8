/*
 * Stores values through one Settings object, reads them through another on the same path, and
 * checks both the values and the files left in a scratch folder. The objects share nothing but the
 * file, so opening it again stands for a new run of the program. Content that cannot be accepted
 * is expected under settings.json.corrupt, unchanged, while lookups give their fallbacks.
 */
#include "engine/settings.h"

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

TEST(Settings, ValuesOutliveTheRunWithTheirTypes) {
  const support::ScratchFolder home;
  // The s suffix keeps the zero byte and the one after it; a plain literal would end after two
  // bytes. The bytes are no valid UTF-8, so they cannot stand in JSON as they are.
  const std::string bytes = "\xC1\xF5\0\xFF"s;
  {
    // Nobody calls flush() here: the values must be on the disk once the block ends and the object
    // is destroyed. The folder `new` does not exist beforehand either.
    Settings settings(home / "new/settings.json");
    settings.setString("name", "刘备\n");
    settings.setString("bytes", bytes);
    settings.setInt("zone", -3);
    settings.setBool("music", false);
  }
  const Settings settings(home / "new/settings.json");
  EXPECT_EQ(settings.getString("name"), "刘备\n");
  EXPECT_EQ(settings.getString("bytes"), bytes);
  EXPECT_EQ(settings.getInt("zone"), -3);
  EXPECT_FALSE(settings.getBool("music", true));
  // A value of another type counts as absent: `name` holds a string, so the fallback 7 comes back.
  EXPECT_EQ(settings.getInt("name", 7), 7);
  EXPECT_EQ(settings.getString("absent", "fallback"), "fallback");
  EXPECT_EQ(fs::status(home / "new/settings.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Settings, ACorruptFileIsSetAside) {
  // One bad value spoils the whole file: `a` is sound beside the 1.5, and still 7 is expected.
  // 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
  for (const char* corrupt : {"", R"({"a": 1, "b)", "[1]", R"({"a": 1, "b": 1.5})", R"({"a": 1, "b": [256]})",
                              R"({"a": 4294967297})"}) {
    const support::ScratchFolder home;
    home.write("settings.json", corrupt);
    EXPECT_EQ(Settings(home / "settings.json").getInt("a", 7), 7) << corrupt;
    EXPECT_THAT(home.contents(), ElementsAre(Pair("settings.json.corrupt", corrupt)));
  }
}

// A folder in its place used to be neither read nor replaced, so nothing could ever be saved.
TEST(Settings, AnythingButARegularFileIsSetAsideAndTheNextFlushWorks) {
  const support::ScratchFolder home;
  fs::create_directories(home / "settings.json/inside");
  // The name for what is set aside is taken by a folder with a file in it, which a plain rename
  // cannot replace.
  home.write("settings.json.corrupt/older", "x");
  Settings settings(home / "settings.json");
  EXPECT_EQ(settings.getInt("a", 7), 7);
  EXPECT_TRUE(fs::is_directory(home / "settings.json.corrupt/inside"));
  settings.setInt("a", 2);
  EXPECT_TRUE(settings.flush());
  EXPECT_EQ(Settings(home / "settings.json").getInt("a"), 2);

  fs::remove(home / "settings.json");
  // Reading this link to its end would never finish, so it has to be told by its kind. The link
  // itself is moved, not what it points to.
  fs::create_symlink("/dev/zero", home / "settings.json");
  EXPECT_EQ(Settings(home / "settings.json").getInt("a", 7), 7);
  EXPECT_TRUE(fs::is_symlink(home / "settings.json.corrupt"));
}

// One of 100 MB was read whole, held in memory many times over and written back whole at every save.
TEST(Settings, AFileLargerThanTheBoundIsSetAside) {
  constexpr std::int64_t kMost = 64;
  for (const std::string& padding : {std::string(kMost - 10, 'x'), std::string(kMost - 9, 'x')}) {
    const std::string stored = R"({"a": ")" + padding + R"("})";
    const bool within = std::ssize(stored) <= kMost;
    const support::ScratchFolder home;
    home.write("settings.json", stored);
    EXPECT_EQ(Settings(home / "settings.json", kMost).getString("a", "fallback"),
              within ? padding : "fallback")
        << stored.size() << " bytes";
    EXPECT_THAT(home.contents(),
                ElementsAre(Pair(within ? "settings.json" : "settings.json.corrupt", stored)));
  }
}

// A save that was killed leaves its temporary copy, which holds the sealed password too.
TEST(Settings, TheTemporariesOfAnEarlierRunAreRemovedAtTheStart) {
  const support::ScratchFolder home;
  // A temporary is the file's own name, a dot and six letters or digits. Five or seven characters,
  // a hyphen or another file's name keep an entry from being removed, and `corrupt` has seven
  // letters.
  for (const char* name :
       {"settings.json", "settings.json.corrupt", "settings.json.Ab12Cd", "settings.json.zzzzzz",
        "settings.json.Ab12C", "settings.json.Ab12Cd7", "settings.json.Ab-2Cd", "other.json.Ab12Cd"})
    home.write(name, R"({"a": 1})");
  EXPECT_EQ(Settings(home / "settings.json").getInt("a"), 1);
  EXPECT_THAT(home.contents(),
              ElementsAre(testing::Key("other.json.Ab12Cd"), testing::Key("settings.json"),
                          testing::Key("settings.json.Ab-2Cd"), testing::Key("settings.json.Ab12C"),
                          testing::Key("settings.json.Ab12Cd7"), testing::Key("settings.json.corrupt")));
}

TEST(Settings, TheFileIsReplacedAndNeverWrittenInPlace) {
  const support::ScratchFolder home;
  home.write("settings.json", R"({"a": 1})");
  // Both names share one content, so writing in place would change `before` too. A new file put
  // under the name leaves it alone.
  fs::create_hard_link(home / "settings.json", home / "before");
  Settings settings(home / "settings.json");
  settings.setInt("a", 2);
  EXPECT_TRUE(settings.flush());
  EXPECT_THAT(home.contents(),
              ElementsAre(Pair("before", R"({"a": 1})"), Pair("settings.json", "{\n  \"a\": 2\n}\n")));
}

TEST(Settings, AFailedFlushSaysSoAndIsTriedAgain) {
  const support::ScratchFolder home;
  Settings settings(home / "settings.json");
  // Made after the constructor has looked at the path, so that it is the flush that fails.
  fs::create_directory(home / "settings.json");
  settings.setInt("a", 2);
  EXPECT_FALSE(settings.flush());
  // The empty folder is not listed, so this shows that the failed flush left no temporary copy.
  EXPECT_THAT(home.contents(), testing::IsEmpty());

  fs::remove(home / "settings.json");
  // No value is set in between: after a failure the change must still count as unsaved.
  EXPECT_TRUE(settings.flush());
  EXPECT_EQ(Settings(home / "settings.json").getInt("a"), 2);
}

}  // namespace
}  // namespace engine
