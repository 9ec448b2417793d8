// The practice server: the update pages, the account port and one zone, on loopback and in memory.
//
// The pages are served on threads of their own. All other traffic, and every rule, runs inside poll(), so a
// test that shares the process decides exactly when the server acts.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/wire.h"
#include "core/text/gb.h"

namespace practice {

class Lord;
class World;
class Zone;

// The two starting points. Any other account is a new lord too.
inline constexpr std::string_view kNewAccount = "new";
inline constexpr std::string_view kVeteranAccount = "veteran";

// The update server's pages, by path.
namespace page {
inline constexpr std::string_view kVersion = "/Updata/lv.html";
inline constexpr std::string_view kPackage = "/Updata/kelto.zip";
inline constexpr std::string_view kMaintenance = "/Updata/up.html";
inline constexpr std::string_view kMinimumVersion = "/Updata/ver.html";
inline constexpr std::string_view kNotice = "/Updata/beiyong.html";
inline constexpr std::string_view kDefaultAccount = "/Updata/account.html";
}  // namespace page

// How a page's body goes out: whole, or as a hostile server would send it.
enum class Delivery {
  Whole,
  Endless,  // the body again and again, without end
  Trickle,  // a byte a tenth of a second
  Never,    // nothing at all, while the connection stays open
};

// 0 asks for any free port.
struct Ports {
  int http = 0;
  int account = 0;
  int zone = 0;
};

struct Options {
  Ports ports;
  uint32_t seed = 1;
  // Seconds since 1970. The default is noon, in China, on the tenth of a month.
  int64_t startTime = 1'749'528'000;
  // The folder of the game tables; the build's own resources when empty.
  std::filesystem::path resources;
};

// What the zone can say of itself, unasked. All but NotLoggedIn make the client restart.
enum class Status : int32_t { Kicked = 0, BadData = 1, NewPackage = 2, NotLoggedIn = 3, Maintenance = 4 };

// One row of the zone list. Every row leads to the one zone.
struct ZoneRow {
  enum class State : int32_t { Maintenance = 0, Crowded = 1, New = 2 };
  core::Gb name;
  State state = State::New;
};

class Server {
 public:
  // Listens at once. Throws std::runtime_error when a port is in use or the game tables are missing.
  explicit Server(const Options& options = {});
  ~Server();

  Ports ports() const;

  // Accepts, reads, answers and writes whatever is waiting. Waits up to `patience` for something to do.
  void poll(std::chrono::milliseconds patience = {});

  // The clock stands still unless it is moved.
  void advance(std::chrono::duration<double> time);
  void setTime(int64_t secondsSince1970);

  void setPage(std::string_view path, std::string body, int httpStatus = 200,
               Delivery delivery = Delivery::Whole);
  // How often a page has been asked for.
  int pageRequests(std::string_view path);
  // The pages asked for, in the order that the requests arrived.
  std::vector<std::string> pagesAsked();
  void setZoneList(std::vector<ZoneRow> rows, int accountZone = 0);

  // The account's lord (see world/lord.h), made on first use.
  Lord& lord(std::string_view account = kVeteranAccount);
  World& world();
  // To replace a rule, or to silence one (see zone.h).
  Zone& zone();

  // These reach everyone who is logged in.
  void pushTip(const core::Gb& text);
  void pushAnnouncement(const core::Gb& text, int colour = 0);
  void pushStatus(Status status);
  void pushBody(const core::wire::Bytes& body);
  void kick() { pushStatus(Status::Kicked); }
  void dropConnections();
  void dropAccountConnections();

  // The bodies of the requests that reached the zone, decoded, oldest first; a login's key is blanked.
  const std::vector<core::wire::Bytes>& requests() const;
  std::vector<int> requestCodes() const;
  void clearRequests();

  // Those of one kind.
  template <class Request>
  std::vector<Request> received() const {
    std::vector<Request> found;
    for (const auto& body : requests()) {
      if (core::wire::codeOf(body) == Request::kCode) core::wire::decode(body, found.emplace_back());
    }
    return found;
  }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace practice
