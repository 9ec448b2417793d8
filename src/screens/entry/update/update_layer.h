// The first screen: it checks the network, shows the splash, and fetches the resource package if it is new.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/http.h"
#include "engine/updater.h"
#include "screens/common/panel.h"
#include "screens/common/screen.h"

namespace screens::entry {

class UpdateLayer : public Screen {
 public:
  UpdateLayer();

 private:
  void initnet();
  void initgame();
  void createDownloadedDir();
  void addChannelLogo();

  void countSecond();
  void checkVersion();
  void onVersion(const std::string& published);
  Updater& getAssetsManager();
  void onError(Updater::Error error);
  void finish();

  Panel& openDialog();
  void SureIsPressed();
  void ReIsPressed();
  void UPIsPressed();
  void onBackKey() override;

  int tickCount = 0;
  std::filesystem::path storagePath;
  std::optional<http::Fetch> versionPage;
  TaskId versionPoll{};
  std::optional<Updater> updater;
  Seconds refusalPause;    // before the next package, after one that failed but for the network
  Ref<Label> statusLabel;  // from the splash on
  Ref<Panel> dialog_;
};

}  // namespace screens::entry
