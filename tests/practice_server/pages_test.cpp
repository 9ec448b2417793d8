/*
 * Fetches the server's web pages over loopback: status pages, the update package and payments.
 * Plain fetches are answered without a poll, but a payment reaches the lord only when the server
 * is polled.
 */
#include <fmt/core.h>

#include <thread>

#include "engine/http.h"
#include "engine/settings.h"
#include "engine/updater.h"
#include "player.h"
#include "support/scratch_folder.h"

namespace practice {
namespace {

class PagesTest : public testing::Test {
 protected:
  std::string url(std::string_view path) {
    return fmt::format("http://127.0.0.1:{}{}", server.ports().http, path);
  }
  std::optional<std::string> get(std::string_view path) { return engine::http::get(url(path)); }

  Server server;
};

TEST_F(PagesTest, SayAllIsWellUntilTheyAreSet) {
  for (const auto path : {page::kMaintenance, page::kMinimumVersion, page::kNotice})
    EXPECT_EQ(get(path), "0");
  server.setPage(page::kMaintenance, "12A30");
  // The body equals that of an unset page, so only the status 500 can make the fetch fail.
  server.setPage(page::kNotice, "0", 500);
  EXPECT_EQ(get(page::kMaintenance), "12A30");
  EXPECT_EQ(get(page::kNotice), std::nullopt);
  EXPECT_EQ(get("/elsewhere"), std::nullopt);
}

TEST_F(PagesTest, ThePackageInstalls) {
  const support::ScratchFolder home;
  engine::Settings settings(home / "settings");
  bool installed = false;
  engine::Updater updater(settings, {url(page::kPackage), url(page::kVersion), home / "storage"},
                          {[](int) {}, [&] { installed = true; }, [](engine::Updater::Error) {}});
  // Updater and server take turns on this thread. The loop also ends after an error, hence the
  // check of the flag that the second callback sets.
  for (updater.update(); updater.isRunning(); server.poll(std::chrono::milliseconds(1))) updater.poll();
  EXPECT_TRUE(installed);
  EXPECT_NE(home.read("storage/Practice/package.txt"), "");
  // What the update replaced is removed in the background, before the home may go.
  while (engine::Updater::anyRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(PagesTest, APaymentIsCreditedAtTheNextPoll) {
  EXPECT_EQ(get("/practice/pay?account=new&amount=30"), "paid");
  // A negative amount, one that is no number and a missing account are each refused. The totals
  // below show that they leave no trace.
  for (const char* bad : {"account=new&amount=-6", "account=new&amount=x", "amount=6"}) {
    EXPECT_EQ(get(fmt::format("/practice/pay?{}", bad)), std::nullopt) << bad;
  }
  Lord& lord = server.lord(kNewAccount);
  EXPECT_EQ(lord.money, 0);
  server.poll();
  // 30 paid gives 300 ingots, ten for one.
  EXPECT_EQ(lord.money, 300);
  EXPECT_EQ(lord.timesEver(Deed::IngotsBought), 300);
  EXPECT_EQ(lord.unread, 1);
}

}  // namespace
}  // namespace practice
