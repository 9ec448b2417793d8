/*
 * Seals texts under a key kept in a file and opens them again, with the stored text, the key or
 * whatever stands at the key's path damaged in between. protect takes a text and the key's path
 * and returns what would be stored; unprotect takes that with the same path, and its result is
 * read through view(). Tests that touch files do so in a ScratchFolder of their own, so no key
 * carries over between them. The last test leaves files aside and exercises the engine::SecretText
 * buffer.
 */
#include "core/secret.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <utility>
#include <vector>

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
  // Sealing the same text twice under one key gives two different results, so equal secrets don't
  // show as equal stored strings.
  EXPECT_NE(protect("密码 secret", folder / "key"), stored);
  EXPECT_EQ(unprotect(stored, folder / "key").view(), "密码 secret");

  // The stored text is tried at this path twice: before protect is first called there, and after.
  // Neither time may another path's secret open, and the failure shows as an empty text.
  EXPECT_EQ(unprotect(stored, folder / "other").view(), "");
  protect("", folder / "other");
  EXPECT_EQ(unprotect(stored, folder / "other").view(), "");
}

TEST(Secret, CountsAsEmptyWhenDamagedAndAsItselfWhenPlain) {
  const support::ScratchFolder folder;
  const std::string stored = protect("secret", folder / "key");
  const std::string stem = stored.substr(0, stored.size() - 1);
  // The last character is dropped, replaced by a letter, or replaced by another digit; the fourth
  // text is cut to 21 characters. The choice between "1" and "0" makes sure that the digit really
  // differs from the one sealed.
  for (const std::string& damaged :
       {stem, stem + "z", stem + (stored.back() == '0' ? "1" : "0"), stored.substr(0, 21)}) {
    EXPECT_EQ(unprotect(damaged, folder / "key").view(), "") << damaged;
  }
  EXPECT_EQ(unprotect("old password", folder / "key").view(), "old password");
}

TEST(Secret, ReplacesADamagedKeyAndIsNotStoredWithoutOne) {
  const support::ScratchFolder folder;
  folder.write("key", "short");
  // The inner protect runs first, so the five-byte key is replaced before unprotect reads the
  // file.
  EXPECT_EQ(unprotect(protect("secret", folder / "key"), folder / "key").view(), "secret");
  // A key can't be written into a folder that doesn't exist. The result is then empty, not the
  // secret in plain form.
  EXPECT_EQ(protect("secret", folder / "no such folder/key"), "");
}

// Whatever stands in the key's place, the secret is sealed under a fresh key of the owner's alone, and what
// stood there is set aside untouched.
TEST(Secret, TakesNoKeyFromALinkADeviceAFolderOrAFileOfTheWrongSize) {
  const std::string zeros(32, '\0');  // the size of a key
  // Each case is a name and a function that puts its obstacle in the folder it is given. Some
  // capture `zeros` by reference, so it has to outlive the loop below.
  const std::vector<std::pair<std::string, std::function<void(const support::ScratchFolder&)>>> cases = {
      {"link to zeros", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at / "key"); }},
      {"link to a key",
       [&](const auto& at) {
         at.write("elsewhere", zeros);
         std::filesystem::create_symlink(at / "elsewhere", at / "key");
       }},
      {"hard link to a key, which lives on under its other name",
       [&](const auto& at) {
         at.write("elsewhere", zeros);
         std::filesystem::create_hard_link(at / "elsewhere", at / "key");
       }},
      {"pipe", [](const auto& at) { ASSERT_EQ(mkfifo((at / "key").c_str(), 0600), 0); }},
      {"folder", [](const auto& at) { std::filesystem::create_directories(at / "key/inside"); }},
      {"too long", [&](const auto& at) { at.write("key", zeros + "x"); }},
  };
  for (const auto& [name, make] : cases) {
    const support::ScratchFolder folder;
    make(folder);
    const std::string stored = protect("secret", folder / "key");
    ASSERT_NE(stored, "") << name;
    // symlink_status doesn't follow links: a link left in place would show as a link here, where
    // status would report the file it leads to.
    EXPECT_EQ(std::filesystem::symlink_status(folder / "key").type(), std::filesystem::file_type::regular)
        << name;
    EXPECT_EQ(std::filesystem::status(folder / "key").permissions(), perms::owner_read | perms::owner_write)
        << name;
    EXPECT_NE(folder.read("key"), zeros) << name;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / "key.corrupt"))) << name;
    EXPECT_EQ(unprotect(stored, folder / "key").view(), "secret") << name;
    // Only the two link cases make this file. Its bytes must still be the zeros, which shows that
    // the new key wasn't written through the link.
    if (std::filesystem::exists(folder / "elsewhere")) {
      EXPECT_EQ(folder.read("elsewhere"), zeros);
    }
  }
}

TEST(Secret, AKeyThatOthersMayReadIsKeptAndMadeTheOwnersAlone) {
  const support::ScratchFolder folder;
  const std::string stored = protect("secret", folder / "key");
  const std::string key = folder.read("key");
  std::filesystem::permissions(
      folder / "key", perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  // Opening alone narrows the mode from 0644 back to 0600. The key's bytes stay, as a new key
  // would make everything stored under the old one unreadable.
  EXPECT_EQ(unprotect(stored, folder / "key").view(), "secret");
  EXPECT_EQ(std::filesystem::status(folder / "key").permissions(), perms::owner_read | perms::owner_write);
  EXPECT_EQ(folder.read("key"), key);
}

TEST(Secret, AClearTextIsCutAtACharacterAndWipedOnEveryChange) {
  // One byte short of the capacity, then a character of three bytes: a cut at the capacity would
  // keep a piece of it, so the whole character goes.
  engine::SecretText text(std::string(engine::SecretText::kCapacity - 1, 'a') + "密");
  EXPECT_EQ(text.size(), engine::SecretText::kCapacity - 1);
  text.assign("密码");
  text.append("!");
  text.dropBack(1);
  EXPECT_EQ(text.view(), "密码");
  engine::SecretText moved = std::move(text);
  EXPECT_EQ(moved.view(), "密码");
  text.assign("again");  // a moved-from text is usable
  EXPECT_EQ(text.view(), "again");
  EXPECT_EQ(engine::SecretText(moved), moved);
}

}  // namespace
