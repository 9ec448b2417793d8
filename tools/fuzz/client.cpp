// A libFuzzer target: the whole client, with no window, on a real zone socket over loopback. The input picks
// a screen and then a run of moves: frames or raw bytes from the zone, coded or not, taps, waits, and
// hang-ups after which the client connects again. `scripts/fuzz` builds and runs it.
//
// The driver is one for the life of the process, so the game state carries over from one input to the next,
// as it would in a long session.
#include <arpa/inet.h>
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/routes.h"
#include "core/net/framing.h"
#include "core/protocol/registry.h"
#include "core/protocol/wire.h"
#include "core/state/connection.h"
#include "drive/driver.h"

namespace {

// Entering the game fetches pages and may start it again from the beginning: they are reached by taps only.
constexpr std::array kNotOpened = {"UpdateLayer", "EnterGame"};
constexpr int kMostStepsAWait = 90;
constexpr size_t kMostRawBytes = 4096;

// The zone's end of the connection, on a port of its own.
class Zone {
 public:
  Zone() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    fcntl(listener_, F_SETFL, O_NONBLOCK);
    port_ = ntohs(address.sin_port);
  }

  int port() const { return port_; }

  // Takes the client's newest connection, if it made one.
  void answer() {
    for (int fresh; (fresh = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
      hangUp();
      peer_ = fresh;
    }
  }

  // What the client says is not listened to, but must not fill its queue.
  void drain() {
    std::array<char, 4096> bytes;
    while (peer_ >= 0 && read(peer_, bytes.data(), bytes.size()) > 0) {
    }
  }

  void send(std::span<const uint8_t> bytes) {
    // What does not go is lost, as on a real line; the client may have hung up.
    if (peer_ >= 0 && !bytes.empty())
      static_cast<void>(::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
  }

  void hangUp() {
    if (peer_ >= 0) close(std::exchange(peer_, -1));
  }

 private:
  int listener_;
  int peer_ = -1;
  int port_ = 0;
};

Zone* zone = nullptr;
drive::Driver* driver = nullptr;
std::vector<std::string_view> opened;

void step() {
  zone->answer();
  driver->step();
  zone->drain();
}

// Mostly a reply that the client knows, about as long as its layout; else any bytes.
std::vector<uint8_t> chooseBody(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(1, 1024));
  const auto replies = reply::registry();
  const reply::Entry& known = replies[input.ConsumeIntegralInRange<size_t>(0, replies.size() - 1)];
  std::vector<uint8_t> body;
  core::wire::Writer{body}(known.code);
  const std::vector<uint8_t> rest =
      input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, known.size));
  body.insert(body.end(), rest.begin(), rest.end());
  return body;
}

// Frames as the client reads them now, or in the other coding.
void sendFrames(FuzzedDataProvider& input) {
  const bool coded = state::isinitkey != input.ConsumeBool();
  std::vector<uint8_t> stream;
  for (int frames = input.ConsumeIntegralInRange(1, 4); frames > 0 && input.remaining_bytes() > 0; --frames)
    core::appendFrame(stream, chooseBody(input), coded ? core::Coding::Base64 : core::Coding::Plain);
  zone->send(stream);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zone = new Zone();
  driver = new drive::Driver({.zone = "127.0.0.1:" + std::to_string(zone->port())});
  for (const screens::Destination& each : app::routes()) {
    if (std::ranges::find(kNotOpened, each.name) == kNotOpened.end()) opened.push_back(each.name);
  }
  step();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  driver->open(opened[input.ConsumeIntegralInRange<size_t>(0, opened.size() - 1)]);
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 6)) {
      case 0:
      case 1: sendFrames(input); break;
      case 2:
        zone->send(input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(1, kMostRawBytes)));
        break;
      case 3: state::isinitkey = !state::isinitkey; break;
      case 4: {
        const engine::Point at{input.ConsumeFloatingPointInRange<float>(0, 480),
                               input.ConsumeFloatingPointInRange<float>(0, 800)};
        zone->answer();
        driver->tap(at);
        break;
      }
      case 5: zone->hangUp(); break;
      default:
        for (int steps = input.ConsumeIntegralInRange(1, kMostStepsAWait); steps > 0; --steps) step();
    }
    step();
  }
  return 0;
}
