// What the entry flow and the settings screen keep from one run to the next.
#pragma once

#include <string>
#include <string_view>

#include "core/state/settings.h"
#include "engine/secret_text.h"

namespace screens::entry::stored {

// One of the player's switches, and the key that it is stored under.
struct Switch {
  std::string_view key;
  bool& on;

  void set(bool value) const;
};

constexpr Switch kMusic{"music", state::ismusic};
constexpr Switch kEffects{"effects", state::iseffects};
constexpr Switch kBattleAnimation{"playaction", state::isplayaction};
constexpr Switch kSwitches[] = {kMusic, kEffects, kBattleAnimation};

// A switch that was never set is on.
void loadSwitches();

struct Account {
  std::string name;
  engine::SecretText password;
};

// The one last typed. Its password is stored encrypted, and is clear only in guarded memory.
Account account();
void setAccount(const Account& account);

// Whether the enter button skips the form and uses that account.
bool autoenter();
void setAutoenter(bool on);

}  // namespace screens::entry::stored
