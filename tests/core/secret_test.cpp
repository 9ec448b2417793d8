#include "core/secret.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace {

using core::protect;
using core::unprotect;
using std::filesystem::perms;

TEST(Secret, ComesBackOnlyWithItsOwnPrivateKey) {
  const support::ScratchFolder folder;
  const std::string stored = protect("密码 secret", folder / "key");
  EXPECT_EQ(std::filesystem::status(folder / "key").permissions(), perms::owner_read | perms::owner_write);
  EXPECT_EQ(stored.find("secret"), std::string::npos);
  EXPECT_NE(protect("密码 secret", folder / "key"), stored);
  EXPECT_EQ(unprotect(stored, folder / "key"), "密码 secret");

  EXPECT_EQ(unprotect(stored, folder / "other"), "");
  protect("", folder / "other");
  EXPECT_EQ(unprotect(stored, folder / "other"), "");
}

TEST(Secret, CountsAsEmptyWhenDamagedAndAsItselfWhenPlain) {
  const support::ScratchFolder folder;
  const std::string stored = protect("secret", folder / "key");
  const std::string stem = stored.substr(0, stored.size() - 1);
  for (const std::string& damaged :
       {stem, stem + "z", stem + (stored.back() == '0' ? "1" : "0"), stored.substr(0, 21)}) {
    EXPECT_EQ(unprotect(damaged, folder / "key"), "") << damaged;
  }
  EXPECT_EQ(unprotect("old password", folder / "key"), "old password");
}

TEST(Secret, ReplacesADamagedKeyAndIsNotStoredWithoutOne) {
  const support::ScratchFolder folder;
  folder.write("key", "short");
  EXPECT_EQ(unprotect(protect("secret", folder / "key"), folder / "key"), "secret");
  EXPECT_EQ(protect("secret", folder / "no such folder/key"), "");
}

}  // namespace
