/*
 * Runs an Updater against a web server inside the test, with a scratch folder as the installed
 * files, and then compares the folder, the stored version and the outcomes. A test changes the
 * page for the version or the package and calls run(), which starts an update and polls until an
 * outcome is reported. Downloads and removals go on in other threads, so a comparison of the
 * folder first waits for them to end. After a refused package the folder must be just as SetUp()
 * left it.
 */
#include "engine/updater.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zip.h>

#include <thread>

#include "engine/package.h"
#include "engine/settings.h"
#include "support/scratch_folder.h"
#include "support/web_server.h"
#include "support/zip_archive.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Error = Updater::Error;
using testing::ElementsAre;
using testing::Pair;

using Entry = support::ZipEntry;
using support::zipOf;

// Has the name of a file already installed, so a package that got through by mistake would show in
// the store.
const Entry kNewTable{"table.csv", "new table"};

// Version "1" is installed, and the server publishes "2\n".
class UpdaterTest : public testing::Test {
 protected:
  using Page = std::function<void(httplib::Response&)>;

  // The page keeps its own copies of body and status, as it is called long after the arguments are
  // gone.
  static Page page(const std::string& body, int status = 200) {
    return [=](httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/octet-stream");
    };
  }

  void SetUp() override {
    home_.write("store/table.csv", "old table");
    home_.write("store/Thing/kept.png", "kept");
    settings_.setString(Updater::kVersionKey, "1");
    // Written before the snapshot is taken, so that `before_` holds settings.json too and a change
    // to it is noticed.
    settings_.flush();
    before_ = home_.contents();
  }

  // Polls until an outcome is reported: the error, or nothing for success.
  std::optional<Error> run() {
    // The index of the outcome to come; earlier runs of the same test have left theirs in the
    // list. If none comes in time, at() throws instead of reading past the end.
    const std::size_t earlier = outcomes_.size();
    updater_->update();
    EXPECT_TRUE(pollUntil([&] { return outcomes_.size() > earlier; }));
    return outcomes_.at(earlier);
  }

  bool pollUntil(const std::function<bool()>& condition) {
    return support::eventually([&] {
      // A report made in here may destroy the updater. The condition must then be true at once,
      // since another round would call poll() through an empty pointer.
      updater_->poll();
      return condition();
    });
  }

  void finish(std::optional<Error> outcome) {
    // Recorded before the hook is called, because a hook may count the outcomes, start the next
    // update or destroy the updater.
    outcomes_.push_back(outcome);
    after_outcome_();
  }

  // What a job leaves is removed on a thread of its own.
  static void awaitRemovals() {
    // Asks about the jobs of all updaters, so it also works when `updater_` is already gone.
    EXPECT_TRUE(support::eventually([] { return !Updater::anyRunning(); }));
  }

  void expectNothingChanged() {
    // A removal still under way would leave files of the update in the comparison.
    awaitRemovals();
    EXPECT_EQ(home_.contents(), before_);
    EXPECT_EQ(settings_.getString(Updater::kVersionKey), "1");
  }

  support::ScratchFolder home_;
  Settings settings_{home_ / "settings.json"};
  std::map<std::string, std::string> before_;
  std::vector<int> progress_;
  std::vector<std::optional<Error>> outcomes_;
  std::function<void()> after_outcome_ = [] {};
  // Set by the test's thread and read by the server's.
  std::atomic<bool> hang_up_ = false;
  std::atomic<bool> hung_up_ = false;

  Page version_ = page("2\n");
  Page package_ = page(zipOf({kNewTable, {"Font/", "", S_IFDIR}, {"Thing/新.png", "added"}}));
  support::WebServer server_{[this](const httplib::Request& request, httplib::Response& response) {
    // The page is chosen and copied at each request, so a test may change `package_` between two
    // runs without making a new updater.
    Page(request.path == "/version" ? version_ : package_)(response);
  }};
  void remake(Updater::Options options) {
    // The new updater is made before the old one is destroyed, so for a moment there are two. The
    // reports capture the fixture, which has to outlive both.
    updater_ = std::make_unique<Updater>(
        settings_, std::move(options),
        Updater::Reports{.progress = [this](int percent) { progress_.push_back(percent); },
                         .success = [this] { finish(std::nullopt); },
                         .error = [this](Error error) { finish(error); }});
  }
  Updater::Options options() const {
    return {server_.url("/package"), server_.url("/version"), home_ / "store/"};
  }

  UpdaterTest() { remake(options()); }
  ~UpdaterTest() override {
    // The updater goes first, and then its threads are awaited. The server, the settings and the
    // folder, which they may still be using, are destroyed after this body.
    updater_.reset();
    awaitRemovals();
  }

  std::unique_ptr<Updater> updater_;
};

// Sends `piece` again and again, each after `pause`, for as long as the client takes it.
std::function<void(httplib::Response&)> endless(std::string piece, std::chrono::milliseconds pause = {}) {
  // Everything is captured by value, since the server asks for the pieces after this function has
  // returned.
  return [=](httplib::Response& response) {
    response.set_chunked_content_provider("application/zip", [=](std::size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(pause);
      // The result is false once the client is gone, and returning it ends the body.
      return sink.write(piece.data(), piece.size());
    });
  };
}

TEST_F(UpdaterTest, InstallsThePackageOverTheOldFilesAndStoresItsVersion) {
  // Lies where the update unpacks its own files, and must not be installed along with them.
  home_.write("store.update/files/stale.png", "left by a run that was killed");
  EXPECT_EQ(run(), std::nullopt);
  awaitRemovals();
  // The store is laid over and not replaced: kept.png is in no package and stays. Only files are
  // listed, so the empty Font folder does not appear.
  EXPECT_THAT(home_.contents(),
              ElementsAre(testing::Key("settings.json"), Pair("store/Thing/kept.png", "kept"),
                          Pair("store/Thing/新.png", "added"), Pair("store/table.csv", "new table")));
  // The version is stored as the server sent it, line break included, and so the second run finds
  // the same text and nothing new.
  EXPECT_EQ(Settings(home_ / "settings.json").getString(Updater::kVersionKey), "2\n");
  ASSERT_FALSE(progress_.empty());
  EXPECT_EQ(progress_.back(), 100);
  EXPECT_EQ(run(), Error::NoNewVersion);
}

TEST_F(UpdaterTest, MakesTheStorageFolderOnAFirstRun) {
  fs::remove_all(home_ / "store");
  EXPECT_EQ(run(), std::nullopt);
  EXPECT_EQ(home_.read("store/table.csv"), "new table");
}

TEST_F(UpdaterTest, ABadPackageChangesNothing) {
  // Stored without compression, so that the word "picture" can be found in the bytes. One bit of
  // it is changed below: the sizes stay right and the checksum alone is wrong.
  const std::string good = zipOf({kNewTable, {"last.png", "picture"}}, ZIP_CM_STORE);
  std::string flipped = good;
  flipped[flipped.find("picture")] ^= 1;
  // In the last three the good table comes before the bad entry, so refusing the bad entry alone
  // is not enough: the table must not reach the store either. The link points to the home folder,
  // and the entry after it would be written through it.
  const std::map<std::string, std::string> packages = {
      {"empty", ""},
      {"no zip", "<html>Please sign in</html>"},
      {"cut short", good.substr(0, good.size() - 30)},
      {"wrong checksum", flipped},
      {"parent", zipOf({kNewTable, {"Thing/../../../escaped", "x"}})},
      {"absolute", zipOf({kNewTable, {home_ / "escaped", "x"}})},
      {"link", zipOf({kNewTable, {"out", home_.path(), S_IFLNK}, {"out/escaped", "x"}})},
  };
  for (const auto& [fault, bytes] : packages) {
    SCOPED_TRACE(fault);
    package_ = page(bytes);
    EXPECT_EQ(run(), Error::Uncompress);
    expectNothingChanged();
  }
}

TEST_F(UpdaterTest, ErrorStatusesAndBrokenTransfersAreNetworkErrors) {
  // The function tells sendHalf when it may hang up, here at once.
  const Page cut = [](auto& response) {
    support::sendHalf(response, zipOf({kNewTable}), [] { return true; });
  };
  // Pointers, so that the fault goes into the page the server really uses. Each is restored
  // afterwards, as the package is asked for only when the version page is sound.
  for (Page* broken : {&version_, &package_}) {
    const Page sound = *broken;
    // The 404 carries a sound package, so it must be refused for its status and not for its body.
    for (const Page& fault : {page(zipOf({kNewTable}), 404), page("", 500), cut}) {
      *broken = fault;
      EXPECT_EQ(run(), Error::Network);
      expectNothingChanged();
    }
    *broken = sound;
  }
}

TEST_F(UpdaterTest, FilesAreTakenBackIfTheVersionCannotBeStored) {
  fs::remove(home_ / "settings.json");
  // A folder in its place makes storing the version fail. The settings already in memory still say
  // "1".
  fs::create_directory(home_ / "settings.json");
  // The listing leaves out empty folders, so the snapshot must not expect this name.
  before_.erase("settings.json");
  EXPECT_EQ(run(), Error::CreateFile);
  expectNothingChanged();
}

TEST_F(UpdaterTest, AnEndlessRetryReportsOnceAStepAndAReportMayDestroyTheUpdater) {
  version_ = page("", 503);
  // The first four outcomes start the next update from within the report, and the fifth destroys
  // the updater there.
  after_outcome_ = [this] { outcomes_.size() < 5 ? updater_->update() : updater_.reset(); };
  updater_->update();
  std::size_t seen = 0;
  EXPECT_TRUE(pollUntil([&] {
    // exchange() gives the count seen in the round before and stores the present one, so this
    // allows one new outcome for one poll().
    EXPECT_LE(outcomes_.size(), std::exchange(seen, outcomes_.size()) + 1);
    return !updater_;
  }));
}

TEST_F(UpdaterTest, DestroyingItInMidDownloadDoesNotWaitForTheServer) {
  package_ = [this](httplib::Response& response) {
    // Sends 50,000 bytes and then keeps the connection open until `hang_up_` is set. Progress of
    // 50 tells that the client has them.
    support::sendHalf(response, std::string(100'000, 'x'), [this] { return hang_up_.load(); });
    response.content_provider_resource_releaser_ = [this](bool) { hung_up_ = true; };
  };
  updater_->update();
  EXPECT_TRUE(pollUntil([&] { return !progress_.empty() && progress_.back() == 50; }));
  updater_.reset();
  // Still false, so reset() returned while the server was holding on. The server is let go only
  // after this check.
  EXPECT_FALSE(hung_up_);
  hang_up_ = true;
  EXPECT_THAT(outcomes_, testing::IsEmpty());
  expectNothingChanged();
}

// The least that a file takes on the disk there.
std::int64_t blockOf(const fs::path& folder) {
  struct statvfs disk {};
  EXPECT_EQ(statvfs(folder.c_str(), &disk), 0);
  // Space is given out in units of this size, so a file of one byte uses up a whole one.
  return static_cast<std::int64_t>(disk.f_frsize);
}

TEST_F(UpdaterTest, APackageIsBoundedInBytesReallyReceivedAndWritten) {
  constexpr std::int64_t kMost = 64 << 10;
  const std::string over(kMost + 1, 'x');
  const std::int64_t block = blockOf(home_.path());
  // Entries that write nothing, but each take a block: one more than the bound holds.
  std::vector<Entry> folders;
  std::vector<Entry> empty_files;
  std::string deep;
  // With blocks of 4096 bytes, kMost / block is 16 and the loop runs 17 times: 17 blocks are 69632
  // bytes against a bound of 65536, though no entry holds a byte. `deep` reaches the same number
  // of folders through a single name.
  for (std::int64_t i = 0; i <= kMost / block; ++i) {
    folders.push_back({"f" + std::to_string(i) + "/", "", S_IFDIR});
    empty_files.push_back({"e" + std::to_string(i), ""});
    deep += "d/";
  }
  struct Case {
    std::string fault;
    Page package;
  };
  // a.csv and b.csv are 32769 bytes each, within the bound alone and two bytes past it together.
  // The stored picture of 131072 bytes is too large already as a download.
  const Case cases[] = {
      {"folders", page(zipOf(folders))},
      {"empty files", page(zipOf(empty_files))},
      {"the folders that a name implies", page(zipOf({{deep + "a.png", "x"}}))},
      {"one file unpacks past the bound", page(zipOf({{"bomb.csv", over}}))},
      {"files together unpack past it",
       page(zipOf({{"a.csv", over.substr(kMost / 2)}, {"b.csv", over.substr(kMost / 2)}}))},
      {"the package itself is larger", page(zipOf({{"a.png", std::string(kMost * 2, 'x')}}, ZIP_CM_STORE))},
      {"the body has no end", endless(std::string(4096, 'z'))},
  };
  auto bounded = options();
  bounded.bounds.most_package_bytes = bounded.bounds.most_unpacked_bytes = kMost;
  remake(bounded);
  for (const auto& [fault, package] : cases) {
    SCOPED_TRACE(fault);
    package_ = package;
    EXPECT_EQ(run(), Error::Uncompress);
    expectNothingChanged();
  }
  // The text is kMost - block bytes long, and the one byte of table.csv counts as a block, so the
  // sum is exactly kMost. With blocks of 4096 that is 61440 + 4096 = 65536.
  package_ = page(zipOf({{"a.csv", over.substr(block + 1)}, {"table.csv", "x"}}));
  EXPECT_EQ(run(), std::nullopt) << "a package just within both bounds, its small file taking a block";
}

TEST_F(UpdaterTest, APackageOfTooManyEntriesIsRefusedBeforeAnythingIsWritten) {
  const std::vector<Entry> four = {kNewTable, {"Font/", "", S_IFDIR}, {"Font/a.ttf", "a"}, {"b.png", "b"}};
  home_.write("four.zip", zipOf(four));
  EXPECT_EQ(package::unpack(home_ / "four.zip", home_ / "unpacked", {.most_entries = 3}),
            package::Unpacked::Invalid);
  // Not even the target folder is made, so the entries are counted before the first write.
  EXPECT_FALSE(fs::exists(home_ / "unpacked"));
  // Not part of the snapshot, so it would fail the comparison below.
  fs::remove(home_ / "four.zip");

  auto bounded = options();
  bounded.bounds.most_entries = 3;
  remake(bounded);
  package_ = page(zipOf(four));
  EXPECT_EQ(run(), Error::Uncompress);
  expectNothingChanged();
  // The first three include the folder Font/, which counts as an entry like a file: three are
  // allowed, four are not.
  package_ = page(zipOf({four.begin(), four.begin() + 3}));
  EXPECT_EQ(run(), std::nullopt);
}

TEST_F(UpdaterTest, APackageThatTricklesIsANetworkError) {
  // The local variable hides the method of the same name, hence `this->`.
  auto options = this->options();
  // Two bytes after each pause of 20 ms are far below the 1024 asked for, while the pauses are
  // well under the 200 ms of `stall`. Watching for silence alone would let this body go on.
  options.bounds.slowest = 1024;
  options.bounds.stall = std::chrono::milliseconds(200);
  remake(options);
  package_ = endless("zz", std::chrono::milliseconds(20));  // 100 bytes a second
  EXPECT_EQ(run(), Error::Network);
  expectNothingChanged();

  package_ = endless(std::string(4096, 'z'), std::chrono::milliseconds(1));  // fast, but endless
  options.bounds.most_package_bytes = 200 << 10;
  remake(options);
  // A body past the size bound is a bad package and not a network error, however well the transfer
  // goes.
  EXPECT_EQ(run(), Error::Uncompress);
}

TEST_F(UpdaterTest, WhatAKilledUpdateLeftIsRemovedAtTheNextStart) {
  home_.write("store.update/package.zip", "part of a package");
  home_.write("store.update/files/Thing/half.png", "half");
  updater_.reset();
  awaitRemovals();
  // Given the store's path, it removes the folder store.update beside it. It needs no updater, so
  // it can run before one is made.
  Updater::removeLeftovers(home_ / "store/");
  expectNothingChanged();
  EXPECT_FALSE(fs::exists(home_ / "store.update"));
}

// A run that was killed in mid-unpack left 400,000 files, whose removal held the first frame for seconds, and
// so did an abandoned job's at a quit. With the workshop held, each call must return with what is left still
// there: only a removal on the caller's thread would go ahead.
TEST_F(UpdaterTest, WhatIsLeftIsRemovedOffTheCallersThread) {
  const std::string left = "store.update/files/table.csv";
  home_.write(left, "left by a run that was killed");
  {
    // The hold must end with this block: a removal waits for it on its own thread, and
    // awaitRemovals() would wait in vain.
    const Updater::WorkshopHold held;
    Updater::removeLeftovers(home_ / "store/");
    EXPECT_TRUE(fs::exists(home_ / left)) << "removed at the start on the caller's thread";
  }
  awaitRemovals();
  EXPECT_FALSE(fs::exists(home_ / "store.update"));

  // A job that has unpacked its package, and is abandoned before it is installed.
  updater_->update();
  awaitRemovals();  // and the job's thread
  // Nobody has polled since update(), and the unpacked files still lie beside the store:
  // installing them is left to poll().
  ASSERT_EQ(home_.read(left), "new table");
  {
    const Updater::WorkshopHold held;
    updater_.reset();
    EXPECT_TRUE(fs::exists(home_ / left)) << "removed on the caller's thread when abandoned";
  }
  expectNothingChanged();
  EXPECT_FALSE(fs::exists(home_ / "store.update"));

  // One that is installed leaves the old files in their place.
  remake(options());
  updater_->update();
  // The package is unpacked before the hold is taken, so what happens under it is the installation
  // alone.
  awaitRemovals();
  {
    const Updater::WorkshopHold held;
    // Success has to be reported while the hold lasts, so it does not wait for the removal of the
    // old files.
    EXPECT_TRUE(pollUntil([&] { return !outcomes_.empty(); }));
    EXPECT_THAT(outcomes_, ElementsAre(std::nullopt));
    // Old and new have changed places: the old table now lies in the update's folder until the
    // removal gets there.
    EXPECT_EQ(home_.read(left), "old table") << "removed on the caller's thread when installed";
  }
  awaitRemovals();
  EXPECT_FALSE(fs::exists(home_ / "store.update"));
  EXPECT_EQ(home_.read("store/table.csv"), "new table");
}

}  // namespace
}  // namespace engine
