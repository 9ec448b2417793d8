/*
 * Lays out small folder trees and checks which paths a name leads to. The full paths that find
 * lists, in search order, are what read takes. A name that would step outside the folders must
 * give an empty list.
 */
#include "engine/files.h"

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Files, FindsPackagedFilesBeforeDownloadedOnes) {
  const support::ScratchFolder root;
  root.write("packaged/Thing/a.png", "old\0bytes"s);
  root.write("downloaded/Thing/a.png", "new");
  Files files(root / "packaged", root / "home");
  files.addFolder(root / "downloaded");
  // Adding a folder again must not list its file twice.
  files.addFolder(root / "downloaded");

  EXPECT_THAT(files.find("Thing/a.png"),
              ElementsAre(root / "packaged/Thing/a.png", root / "downloaded/Thing/a.png"));
  EXPECT_EQ(files.read(root / "packaged/Thing/a.png"), "old\0bytes"s);
  EXPECT_EQ(files.read(root / "packaged/Thing"), std::nullopt);
  EXPECT_EQ(files.opened(), 1);
}

TEST(Files, ANameCannotLeaveTheResourceFolders) {
  const support::ScratchFolder root;
  root.write("secret", "x");
  root.write("packaged/Thing/a.png", "x");
  const Files files(root / "packaged", root / "home");

  // Each name would reach something real if taken loosely: joining an absolute path replaces the
  // folder before it, and a name cut at its NUL would be that of a.png.
  for (const std::string& name :
       {"../secret"s, "Thing/../../secret"s, (root / "secret").string(), "Thing/a.png\0x"s, "Thing"s, ""s}) {
    EXPECT_THAT(files.find(name), IsEmpty()) << name;
  }
}

TEST(Files, ResourcesLieBesideTheProgramsFolder) {
  const auto program = std::filesystem::canonical("/proc/self/exe");
  // For a program at /a/b/test this is /a/resources.
  EXPECT_EQ(Files::besideProgram(), (program / "../../resources").lexically_normal());
}

}  // namespace
}  // namespace engine
