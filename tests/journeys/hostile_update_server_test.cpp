// The client against an update server that sends what no sound one would: it neither installs nor keeps
// any of it, it fetches a refused package again only after a pause, and its frames go on while a page hangs.
#include "core/state/tables.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "engine/updater.h"
#include "support/journey.h"
#include "support/scratch_folder.h"
#include "support/zip_archive.h"

namespace {

namespace fs = std::filesystem;
namespace page = practice::page;
using practice::Delivery;
using support::zipOf;

constexpr std::string_view kRefused = "网络异常,请检查网络后重新登陆游戏.";
constexpr std::string_view kNotWritten = "加载资源失败,正在尝试重新加载.";
constexpr std::string_view kNetworkFailed = "网络连接失败,正在尝试重新连接.";
constexpr std::string_view kZoneList = "请进入账号所在区";
constexpr engine::Seconds kVersionCheck = 6;  // the sixth tick of the splash

class HostileUpdateServer : public Journey {
 protected:
  // Publishes a new version, with `package` as its package.
  void boot(std::string package, Delivery delivery = Delivery::Whole) {
    start({.home = home_.path(), .prepare = [&](practice::Server& server) {
             server.setPage(page::kVersion, "2");
             server.setPage(page::kPackage, std::move(package), 200, delivery);
           }});
  }

  std::string storedVersion() {
    return engine::director().settings().getString(engine::Updater::kVersionKey);
  }

  // Everything under the writable folder but the settings.
  std::vector<std::string> files() {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(home_.path())) {
      if (entry.path().filename() != "settings.json")
        found.push_back(fs::relative(entry.path(), home_.path()));
    }
    std::ranges::sort(found);
    return found;
  }

  support::ScratchFolder home_;
};

struct RefusedPackage {
  std::string name;
  std::function<std::string()> bytes;
  Delivery delivery = Delivery::Whole;
  std::string_view shown = kRefused;
};

constexpr int kMostEntries = 200;

class RefusedPackages : public HostileUpdateServer, public testing::WithParamInterface<RefusedPackage> {};

TEST_P(RefusedPackages, AreNeitherInstalledNorKeptAndAreFetchedAgainAfterAGrowingPause) {
  engine::Updater::bounds().most_package_bytes = 1 << 20;
  engine::Updater::bounds().most_unpacked_bytes = 1 << 20;
  engine::Updater::bounds().most_entries = kMostEntries;
  home_.write("KTmaster.update/package.zip", "left by a run that was killed");
  boot(GetParam().bytes(), GetParam().delivery);
  EXPECT_FALSE(fs::exists(home_ / "KTmaster.update")) << "at the start";

  waitFor(GetParam().shown);
  game().wait(20);
  // Pauses of 1, 2, 4 and 8 s leave room for five fetches in 20 s; without them there would be hundreds.
  EXPECT_THAT(server().pageRequests(page::kPackage), testing::AllOf(testing::Ge(4), testing::Le(6)));
  EXPECT_TRUE(shows(GetParam().shown));
  EXPECT_EQ(screen(), "UpdateLayer");
  EXPECT_EQ(storedVersion(), "");
  EXPECT_THAT(files(), testing::ElementsAre("KTmaster"));
  game().back();
  EXPECT_THAT(game().see().host, testing::Contains(testing::StartsWith("ExitMyGame")))
      << "the screen can be left while it waits";
}

INSTANTIATE_TEST_SUITE_P(
    , RefusedPackages,
    testing::Values(
        RefusedPackage{"Bomb",
                       [] {
                         return zipOf({{"Thing/bomb.png", std::string(8 << 20, '\0')}});
                       }},
        RefusedPackage{"ManyFilesTooMuch",
                       [] {
                         std::vector<support::ZipEntry> entries;
                         for (int i = 0; i < 40; ++i)
                           entries.push_back({"Thing/" + std::to_string(i), std::string(40 << 10, 'x')});
                         return zipOf(entries);
                       }},
        // Entries that write nothing, which are counted as the disk counts them.
        RefusedPackage{"TooManyEntries",
                       [] {
                         std::vector<support::ZipEntry> entries;
                         for (int i = 0; i <= kMostEntries; ++i)
                           entries.push_back({"Thing/" + std::to_string(i), ""});
                         return zipOf(entries);
                       }},
        RefusedPackage{"ManyFolders",
                       [] {
                         std::vector<support::ZipEntry> entries;
                         for (int i = 0; i < kMostEntries * 3 / 4; ++i)
                           entries.push_back({"Thing/" + std::to_string(i) + "/", "", S_IFDIR});
                         return zipOf(entries);
                       }},
        RefusedPackage{"EndlessBody", [] { return std::string(64 << 10, 'x'); }, Delivery::Endless},
        RefusedPackage{"NoZip", [] { return std::string("<html>Please sign in</html>"); }},
        RefusedPackage{"CutShort",
                       [] {
                         return zipOf({{"Thing/a.png", std::string(5000, 'a')}}, ZIP_CM_STORE).substr(0, 900);
                       }},
        // Packages whose files the disk refuses.
        RefusedPackage{"LongName",
                       [] {
                         return zipOf({{"Thing/" + std::string(300, 'n') + ".png", "x"}});
                       },
                       Delivery::Whole, kNotWritten},
        RefusedPackage{"FileThenFolderOfItsName",
                       [] {
                         return zipOf({{"Thing/a", "file"}, {"Thing/a/b.png", "x"}});
                       },
                       Delivery::Whole, kNotWritten},
        RefusedPackage{"DeepPath",
                       [] {
                         std::string path;
                         while (path.size() < 4100) path += std::string(200, 'd') + "/";
                         return zipOf({{path + "a.png", "x"}});
                       },
                       Delivery::Whole, kNotWritten}),
    [](const auto& test) { return test.param.name; });

// Unlike a refused package, a network failure is fetched again at once, and the hundredth gives way to the
// login.
TEST_F(HostileUpdateServer, NetworkFailuresAreRetriedBackToBackAHundredTimes) {
  boot("", Delivery::Whole);
  server().setPage(page::kPackage, "", 500);
  game().wait(kVersionCheck);
  waitUntil([&] { return screen() == "EnterGame"; }, 5);
  EXPECT_EQ(server().pageRequests(page::kPackage), 100);
  EXPECT_EQ(storedVersion(), "");
}

TEST_F(HostileUpdateServer, APackageThatTricklesIsANetworkError) {
  engine::Updater::bounds().stall = std::chrono::milliseconds(100);
  boot(zipOf({{"Thing/slow.png", "slow"}}), Delivery::Trickle);
  // Each step waits for the download, which each failure starts again.
  waitUntil([&] { return game().peek().shows(kNetworkFailed); });
  EXPECT_EQ(storedVersion(), "");
  EXPECT_FALSE(fs::exists(home_ / "KTmaster/Thing/slow.png"));
}

TEST_F(HostileUpdateServer, DownloadedTablesTooLargeOrBrokenGiveWayToThePackagedOnes) {
  std::string huge;
  while (huge.size() <= core::TablesLoad::kMostDownloadedBytes) huge += "曹操,魏,1\n";
  boot(zipOf({{"herodata.csv", huge}, {"heroskill.csv", std::string("1,2\n\0\x89PNG", 9)}}));
  waitFor(kZoneList);
  EXPECT_EQ(storedVersion(), "2");
  EXPECT_TRUE(fs::exists(home_ / "KTmaster/herodata.csv.refused"));
  EXPECT_TRUE(fs::exists(home_ / "KTmaster/heroskill.csv.refused"));
  EXPECT_FALSE(fs::exists(home_ / "KTmaster/herodata.csv"));
  core::Tables packaged;
  engine::Files files(engine::director().files().packaged(), home_ / "elsewhere");
  ASSERT_TRUE(packaged.open(files));
  EXPECT_EQ(state::tables.herodata.rowCount(), packaged.herodata.rowCount());
  EXPECT_EQ(state::tables.heroskill.getData(1, 0), packaged.heroskill.getData(1, 0));
}

// The frames go on while a page hangs, which would have held the frame loop until its time-out.
TEST_F(HostileUpdateServer, AHangingVersionPageHoldsNoFrame) {
  start({.home = home_.path(), .prepare = [](practice::Server& server) {
           server.setPage(page::kVersion, "2", 200, Delivery::Never);
         }});
  game().wait(kVersionCheck + 1 - 0.6);
  for (int second = 0; second < 8; ++second) {
    game().wait(1);
    ASSERT_EQ(screen(), "UpdateLayer") << "after " << second << " s of the hanging page";
  }
  waitFor(kZoneList);  // After its time-out the page counts as empty, as is the stored version.
}

TEST_F(HostileUpdateServer, HangingStatusPagesHoldNoFrameAndTheBackKeyAnswers) {
  start({.home = home_.path(), .prepare = [](practice::Server& server) {
           for (const auto path :
                {page::kMaintenance, page::kMinimumVersion, page::kNotice, page::kDefaultAccount})
             server.setPage(path, "0", 200, Delivery::Never);
         }});
  waitUntil([&] { return screen() == "EnterGame"; });
  for (int second = 0; second < 8; ++second) {
    game().wait(1);
    ASSERT_TRUE(game().busy()) << "after " << second << " s of the hanging pages";
    ASSERT_TRUE(shows("loading:1"));
  }
  waitUntil([&] { return !game().busy(); });
  EXPECT_TRUE(shows("Button/tuichu.png")) << "pages that never came leave an empty notice";
  game().back();
  EXPECT_TRUE(engine::director().ended());
}

}  // namespace
