/*
 * Runs the start of the game as a chain of stages: the network check, a splash counted in
 * one-second ticks, the version page, the package download, and then the login route. A dialog
 * halts the chain where the player has to decide, and its button handlers take it up again. The
 * version page and the updater are both polled from scheduled tasks, so the picture keeps moving
 * meanwhile. initgame() sets storagePath and statusLabel, so it has to run before the updater is
 * made or reports anything.
 */
#include "screens/entry/update/update_layer.h"

#include "core/build_settings.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/settings.h"
#include "host/methods.h"

namespace screens::entry {
namespace {

using core::Channel;

constexpr std::string_view kVersionPage = "/Updata/lv.html";
constexpr std::string_view kPackage = "/Updata/kelto.zip";

constexpr int kHostSplashTick = 4;
constexpr int kVersionTick = 5;
constexpr int kLateVersionTick = 8;

// Counted over the whole run, whichever screen met them.
int updateNetErrors = 0;
constexpr int kMostNetErrors = 100;

// After any failure but the network's, the package is fetched again only after a pause, which doubles up to
// its longest: a package that is refused or cannot be written fails the same way each time.
constexpr Seconds kFirstRefusalPause = 1;
constexpr Seconds kLongestRefusalPause = 30;

struct Logo {
  Channel channel;
  std::string_view picture;
  Seconds time;
  // The picture lies at 3, so 4 plays this copy over it and 2 beneath it; empty adds no copy.
  std::optional<int> animation_z;  // of a second copy of the maker's animation
};

constexpr Logo kLogos[] = {
    {Channel::HostExits, "Background/logo_ve.png", 1.5, 2},
    {Channel::LongSplash, "Background/logo_m.png", 6, 4},
    {Channel::OwnAccountSwitch, "Background/logo_pam.png", 1.5, 2},
    {Channel::TypedAccount, "Background/logo_rof.png", 1.5, {}},
};

constexpr Point kLeftButton{-120, -70};
constexpr Point kRightButton{120, -70};
constexpr TextStyle kNotice{.size = 22, .color = kBlack};
constexpr TextStyle kQuestion{.size = 18, .color = kBlack};

void SetIsPressed() { host::openUrl4(); }
void EXITIsPressed() { director().end(); }

// NoNewVersion never gets this far, because onError() returns before it asks for a text.
std::string_view describe(Updater::Error error) {
  switch (error) {
    case Updater::Error::Network: return "网络连接失败,正在尝试重新连接.";
    case Updater::Error::CreateFile: return "加载资源失败,正在尝试重新加载.";
    case Updater::Error::Uncompress: return "网络异常,请检查网络后重新登陆游戏.";
    default: return "数据异常,请重新登陆游戏..";
  }
}

}  // namespace

UpdateLayer::UpdateLayer() : Screen({.handles_messages = false}), refusalPause(kFirstRefusalPause) {
  setBusy(false);
  initnet();
}

void UpdateLayer::initnet() {
  // When the host can't tell the network, it counts as WLAN and the game goes on without a dialog.
  const int network = host::checkNetworkInfo().value_or(host::kWlan);
  if (network == host::kMobileNetwork) {
    Panel& notice = openDialog();
    notice.addLabel("您正在使用3G网络进行游戏.", kNotice, {0, 5});
    addDialogButton(notice, "Button/queding.png", {0, -70}, [this] { SureIsPressed(); });
  } else if (network == host::kNoNetwork) {
    Panel& netDialog = openDialog();
    netDialog.addLabel("没有可以使用的网络,请检查设置.", kNotice, {0, 5});
    addDialogButton(netDialog, "Button/chongshi.png", kLeftButton, [this] { ReIsPressed(); });
    // This button leaves the dialog open, so the player can still press the other one to check the
    // network again.
    addDialogButton(netDialog, "Button/shezhi2.png", kRightButton, SetIsPressed);
  } else {
    initgame();
  }
}

void UpdateLayer::initgame() {
  createDownloadedDir();
  addSprites({{"Background/enterbg.png", kScreenCentre}, {"Thing/bag_tou.png", {240, 25, 1}}});
  statusLabel = addLabel("资源加载中,请稍候...", {.size = 18}, {240, 25, 1});
  addChannelLogo();
  addArmature("companylogo", "1", {kScreenCentre, 2});
  every(1, [this] { countSecond(); });
}

void UpdateLayer::createDownloadedDir() {
  storagePath = director().files().writable() / "KTmaster";
  Updater::removeLeftovers(storagePath);
  // Taking the error code keeps a failed creation from throwing. A directory that is already there
  // is no error.
  std::error_code left_to_the_updater;
  std::filesystem::create_directory(storagePath, left_to_the_updater);
}

void UpdateLayer::addChannelLogo() {
  const Logo* logo = std::ranges::find(kLogos, core::_TERRACE(), &Logo::channel);
  // A channel without an entry keeps just the animation that initgame() adds for all.
  if (logo == std::end(kLogos)) return;
  addSprite(logo->picture, {kScreenCentre, 3})
      .run(act::sequence({act::delay(logo->time), act::fadeOut(0.1), act::remove()}));
  if (logo->animation_z) addArmature("companylogo", "1", {kScreenCentre, *logo->animation_z});
}

// The first call sees tickCount at 0, so a check set for 5 runs on the sixth call, and the late
// one for LongSplash on the ninth, which leaves its 6-second picture time to go. The count rises
// on each call, so each equality holds once and the version is fetched once.
void UpdateLayer::countSecond() {
  const Channel channel = core::_TERRACE();
  if (channel == Channel::HostSplash && tickCount == kHostSplashTick) host::pelunordonghua();
  if (tickCount == (channel == Channel::LongSplash ? kLateVersionTick : kVersionTick)) checkVersion();
  ++tickCount;
}

// The frame goes on while the page is on its way.
void UpdateLayer::checkVersion() {
  versionPage.emplace(core::buildSettings().pageUrl(kVersionPage), http::Limits{},
                      [] { return director().elapsed(); });
  versionPoll = every(kStep, [this] {
    if (!versionPage->poll()) return;
    // The task has to stop before versionPage is emptied, or its next run would poll a fetch that
    // is gone.
    cancel(versionPoll);
    const std::string published = versionPage->body().value_or("");
    versionPage.reset();
    onVersion(published);
  });
}

void UpdateLayer::onVersion(const std::string& published) {
  if (published == director().settings().getString(Updater::kVersionKey))
    return go(Route::Login, Transition::None);
  // An unknown network passes as WLAN here too, so the download starts without the question.
  if (host::checkNetworkInfo().value_or(host::kWlan) == host::kWlan) return getAssetsManager().update();

  Panel& question = openDialog();
  question.addLabel("推荐使用WLAN下载,检测到您当前WLAN", kQuestion, {0, 20});
  question.addLabel("还未打开或连接,是否继续下载？", kQuestion, {0, -5});
  addDialogButton(question, "Button/queding.png", kLeftButton, [this] { UPIsPressed(); });
  addDialogButton(question, "Button/quxiao.png", kRightButton, EXITIsPressed);
}

// Makes the updater on first use and returns the same one afterwards. The early return also keeps
// a second poll task from being scheduled.
Updater& UpdateLayer::getAssetsManager() {
  if (updater) return *updater;
  every(kStep, [this] { updater->poll(); });
  return updater.emplace(
      director().settings(),
      Updater::Options{.package_url = core::buildSettings().pageUrl(kPackage),
                       .version_url = core::buildSettings().pageUrl(kVersionPage),
                       .storage = storagePath},
      Updater::Reports{
          .progress = [this](int percent) { statusLabel->setText(fmt::format("资源加载中{}%", percent)); },
          .success = [this] { finish(); },
          .error = [this](Updater::Error error) { onError(error); }});
}

void UpdateLayer::onError(Updater::Error error) {
  if (error == Updater::Error::NoNewVersion) return finish();
  statusLabel->setText(describe(error));
  if (error != Updater::Error::Network) {
    // The pauses run 1, 2, 4, 8, 16 and then 30 seconds: doubling 16 gives 32, which the limit
    // cuts to 30.
    after(refusalPause, [this] { updater->update(); });
    refusalPause = std::min(refusalPause * 2, kLongestRefusalPause);
    return;
  }
  // Network errors 1 to 99 retry at once. The 100th clears the count and goes on to the login
  // without the package.
  if (++updateNetErrors < kMostNetErrors) return updater->update();
  updateNetErrors = 0;
  go(Route::Login, Transition::None);
}

void UpdateLayer::finish() {
  statusLabel->setText("加载完成.");
  go(Route::Login, Transition::None);
}

Panel& UpdateLayer::openDialog() {
  dialog_ = open<Panel>(10, PanelOptions{.dims = false});
  dialog_->addSprites({{"Background/dialogbox440238.png", {0, 0}}, {"Title/caozuoqueren.png", {0, 87}}});
  return *dialog_;
}

void UpdateLayer::SureIsPressed() {
  dialog_.remove();
  initgame();
}

void UpdateLayer::ReIsPressed() {
  // The old dialog goes first, since initnet() may open another and put it in dialog_.
  dialog_.remove();
  initnet();
}

void UpdateLayer::UPIsPressed() {
  dialog_.remove();
  getAssetsManager().update();
}

void UpdateLayer::onBackKey() { host::ExitMyGame(); }

}  // namespace screens::entry
