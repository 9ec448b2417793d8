// What distinguishes one build of the client from another. Start-up may override it, once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The distribution channel. Any number is a channel; those named here behave in some way of their own.
enum class Channel : int32_t {
  BackKeyExits = 0,        // The back key leaves the game, on every screen.
  DrawnTips = 1,           // Tips are drawn on the screen, and the hub links to the channel's page.
  HostExits = 2,           // The host closes the game; the account switch has captions of its own.
  LongSplash = 3,          // The logo stays longer.
  ZoneUserId = 4,          // The host is told the user id that the zone gave.
  OwnAccountSwitch = 5,    // Accounts are switched through a second method of the host.
  Standard = 7,            // The host is told the id and the key that the account server gave.
  HostSplash = 8,          // The host is called during the splash, and closes the game.
  ClickingSwitch = 9,      // The account switch clicks before it calls the host.
  ClickingSwitchToo = 10,  // Likewise; the last of the channels whose sign-in starts by itself.
  TypedAccount = 12,       // The player types account and password.
  SingleZone = 20,         // Likewise, and the first zone is entered without a list.
  Test = 100,              // Signs in with a default account, to any zone, even during maintenance.
};

struct BuildSettings {
  Channel channel = Channel::Standard;
  // The update server and the account server.
  std::string host = "127.0.0.1";
  int httpPort = 80;
  int accountPort = 20131;
  // The test channel's account, when the update server names none.
  std::string testAccount = "100001";
  // The number of the players' chat group, shown on the status pages.
  std::string chatGroup = "100000000";
  // Masks the arena's combat values in memory. Small, because masked troops pass through a float.
  int arenaAddend = 1357;

  // The address of a page on the update server, such as "/Updata/lv.html".
  std::string pageUrl(std::string_view path) const;
};

const BuildSettings& buildSettings();

// For start-up, before other threads run. Only the first call counts; later ones give false.
bool configure(BuildSettings settings);

inline Channel _TERRACE() { return buildSettings().channel; }

}  // namespace core
