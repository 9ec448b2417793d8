/*
 * Keeps the remembered account, the auto-enter flag and the player's switches in the engine's
 * settings. A switch exists twice, as a global and as a stored value, and set() changes both
 * together. Each setter flushes before it returns.
 */
#include "screens/entry/stored.h"

#include "core/secret.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/settings.h"

namespace screens::entry::stored {
namespace {

constexpr std::string_view kAccountKey = "user_id";
constexpr std::string_view kPasswordKey = "user_key";
constexpr std::string_view kAutoenterKey = "autoenter";

engine::Settings& settings() { return engine::director().settings(); }

std::filesystem::path keyFile() { return engine::director().files().writable() / "install.key"; }

void store(std::string_view key, bool value) {
  settings().setBool(key, value);
  settings().flush();
}

}  // namespace

void Switch::set(bool value) const {
  on = value;
  store(key, value);
}

void loadSwitches() {
  // Goes through set(), so a switch with no stored value becomes true in the global and is written
  // back as true as well.
  for (const Switch& each : kSwitches) each.set(settings().getBool(each.key, true));
}

Account account() {
  return {settings().getString(kAccountKey), core::unprotect(settings().getString(kPasswordKey), keyFile())};
}

void setAccount(const Account& account) {
  settings().setString(kAccountKey, account.name);
  settings().setString(kPasswordKey, core::protect(account.password.view(), keyFile()));
  settings().flush();
}

bool autoenter() { return settings().getBool(kAutoenterKey); }

void setAutoenter(bool on) { store(kAutoenterKey, on); }

}  // namespace screens::entry::stored
