// The real client with no window, on a virtual clock: for the `drive` program and for the tests.
// The game state is the process's, so there can be only one driver in the life of a process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/sight.h"
#include "engine/actions.h"
#include "engine/trace.h"

namespace practice {
class Server;
}

namespace engine::sdl {
class Renderer;
}

namespace drive {

struct Options {
  // "IP:PORT" of a zone to connect to. Without one, the driver runs its own practice server.
  std::string zone;
  std::string account = "veteran";
  bool signed_in = false;  // skips ahead to the hub
  int channel = 7;
  uint32_t seed = 1;
  std::filesystem::path home;  // a temporary folder if empty
  // An account server of the caller's, on loopback, to which the client goes instead of the practice
  // server's.
  int account_port = 0;
  // Arranges the practice server before the client first speaks to it.
  std::function<void(practice::Server&)> prepare;
  // Called after each step, to look at the game as it goes.
  std::function<void()> after_step;
};

// A frame as drawn, row by row from the top: one colour a point of the view.
struct Frame {
  int width = 0;
  std::vector<engine::Color> pixels;
};

struct Cost {
  double ms = 0;
  int uploads = 0;
  int files = 0;
  int late = 0;    // pictures and texts drawn before they could be decoded
  int waited = 0;  // frames that left out what a step added to a shown scene, for its pictures
};

// Points are in view coordinates. Whatever cannot be done throws std::runtime_error.
class Driver {
 public:
  explicit Driver(const Options& options = {});
  ~Driver();

  practice::Server& server();
  // Kills the practice server, and starts a fresh one on its ports.
  void stopServer();
  void startServer();
  const std::filesystem::path& home() const;

  // By the name of the screen's class.
  void open(std::string_view screen);

  // Each of these then runs one step.
  void press(engine::Point at);
  void move(engine::Point at);
  void release(engine::Point at);
  void tap(engine::Point at);
  void back();
  void type(std::string_view text);
  void enter();

  void step();
  void wait(engine::Seconds time);

  std::string screen() const;
  bool busy() const;
  // With the events since the last `see`; `peek` leaves them to be seen again.
  Sight see();
  Sight peek() const;
  // Everything that has happened since the start, or since `forget`.
  const Events& history() const;
  // Drops the events kept so far, seen or not: a long run that looks at none of them would otherwise
  // grow by every sound and tip of the game.
  void forget();

  void shot(const std::filesystem::path& file);
  Frame frame();
  Cost draw(int steps);
  engine::sdl::Renderer& renderer();

 private:
  struct Parts;
  void settledFrame();

  void connect(const std::string& ip, int port);
  void signIn(const Options& options);

  std::unique_ptr<Parts> parts_;
};

}  // namespace drive
