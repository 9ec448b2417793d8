/*
 * Checks three plain functions of the login screens with tables of inputs, without a server or a
 * running game: reading when the maintenance ends, finding a mail address, and turning a touch
 * into a zone.
 */
#include <gtest/gtest.h>

#include "screens/entry/login/account_form.h"
#include "screens/entry/login/status_pages.h"
#include "screens/entry/login/zone_board.h"

namespace screens::entry {
namespace {

TEST(LoginRules, ReadsTheEndOfTheMaintenance) {
  // The A parts hours from minutes, and an empty part counts as 0. Without an A both are 0, even
  // for "5". Text after a line break is ignored.
  const std::pair<const char*, EndTime> cases[] = {{"12A30", {"12", "30"}}, {"5", {"0", "0"}},
                                                   {"A30", {"0", "30"}},    {"12A", {"12", "0"}},
                                                   {"", {"0", "0"}},        {"12A30\n<html>", {"12", "30"}}};
  for (const auto& [page, end] : cases) EXPECT_EQ(endOfMaintenance(page), end) << page;
}

TEST(LoginRules, FindsAMailAddressAnywhereInTheText) {
  for (const char* good : {"bei@shu.cn", "写给 Liu_Bei@shu.com.cn"})
    EXPECT_TRUE(holdsMailAddress(good)) << good;
  // These fail for want of a dot, of a name, and of small letters after the @.
  for (const char* bad : {"bei@shu", "@shu.cn", "bei@SHU.CN"}) EXPECT_FALSE(holdsMailAddress(bad)) << bad;
}

TEST(LoginRules, ARowGivesOnlyAZoneThatTheListHolds) {
  constexpr Point kOwnRow{240, 265};
  EXPECT_EQ(zoneAt(kOwnRow, {.zoneCount = 2, .accountZone = 1}), 1);
  EXPECT_EQ(zoneAt(kOwnRow, {.zoneCount = 2, .accountZone = -1}), std::nullopt);
  EXPECT_EQ(zoneAt(kOwnRow, {.zoneCount = 9, .accountZone = 4}), std::nullopt);
  // This row stands for zone 2, which exists only from three zones on. At x 110 the touch is
  // beside the row.
  EXPECT_EQ(zoneAt({240, 560}, {.zoneCount = 2}), std::nullopt);
  EXPECT_EQ(zoneAt({240, 560}, {.zoneCount = 3}), 2);
  EXPECT_EQ(zoneAt({110, 560}, {.zoneCount = 3}), std::nullopt);
}

}  // namespace
}  // namespace screens::entry
