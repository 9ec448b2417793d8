/*
 * Runs the game client without a window, one virtual step at a time. Parts owns what a run needs:
 * the writable folder, the practice server, an offscreen renderer, the host and the game. Input
 * methods hand their event to the director and go through step(), which moves the client and the
 * server's clock together and waits in real time for work done elsewhere. Trace events collect in
 * two lists, which see() and forget() empty. peek(), shot() and frame() read the state without
 * running a step.
 */
#include "drive/driver.h"

#include <cxxabi.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/game.h"
#include "app/routes.h"
#include "core/build_settings.h"
#include "core/protocol/login.h"
#include "core/state/connection.h"
#include "core/state/tables.h"
#include "drive/patience.h"
#include "engine/input_box.h"
#include "engine/sdl/renderer.h"
#include "engine/textures.h"
#include "engine/updater.h"
#include "host/desktop_host.h"
#include "practice_server/server.h"
#include "practice_server/world/lord.h"
#include "screens/common/screen.h"
#include "screens/entry/loading/loading.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
using engine::director;
using engine::Point;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kMostStepsToAnswer = 600;

// The writable folder. One that was made here is removed again.
class Home {
 public:
  explicit Home(std::filesystem::path given) : path_(std::move(given)), temporary_(path_.empty()) {
    if (!temporary_) return;
    std::string name = std::filesystem::temp_directory_path() / "kingdoms-XXXXXX";
    // mkdtemp writes the final name over the X characters in place, so it needs a mutable buffer,
    // and name holds the real folder afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
  }
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;
  ~Home() {
    std::error_code ignored;
    if (temporary_) std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool temporary_;
};

// Also points the build settings at it.
std::unique_ptr<practice::Server> serverFor(const Options& options) {
  core::BuildSettings settings{.channel = core::Channel{options.channel}, .host = kLoopback};
  std::unique_ptr<practice::Server> server;
  // With a zone given, no server is made: null is returned and the ports in settings keep their
  // defaults. Otherwise the server must exist before configure(), since its ports go into the
  // settings.
  if (options.zone.empty()) {
    server = std::make_unique<practice::Server>(practice::Options{.seed = options.seed});
    settings.httpPort = server->ports().http;
    settings.accountPort = options.account_port ? options.account_port : server->ports().account;
    if (options.prepare) options.prepare(*server);
  }
  if (!core::configure(settings)) throw std::runtime_error("a process can run only one driver");
  return server;
}

std::vector<std::string>& listOf(Events& events, engine::Trace kind) {
  if (kind == engine::Trace::Tip) return events.tips;
  if (kind == engine::Trace::Sound) return events.sounds;
  return kind == engine::Trace::Host ? events.host : events.missing;
}

engine::InputBox& focusedBox() {
  if (!director().focus()) throw std::runtime_error("no input box has the focus");
  return *director().focus();
}

}  // namespace

// Members are built in the order of their declaration below: the server has configured the build
// settings before host asks for pageUrl, and renderer exists before game takes it. They are
// destroyed in reverse, so game, host and server are gone before Home removes the folder.
struct Driver::Parts {
  explicit Parts(const Options& options)
      : after_step(options.after_step),
        home(options.home),
        server(serverFor(options)),
        host({.account = options.account,
              .page_base = core::buildSettings().pageUrl(""),
              .exit = [] {},
              .restart = [this] { restart(); }}),
        game(*renderer, host, {.home = home.path(), .seed = options.seed, .clock = [] {
                                 // The game's date is the practice server's default start plus
                                 // virtual seconds, so it moves with the steps and not with real
                                 // time: after 90 virtual seconds it reads 90 seconds past the
                                 // start.
                                 return practice::Options{}.startTime +
                                        static_cast<std::time_t>(director().elapsed());
                               }}) {}

  // A process of its own cannot be had here, so the game state stays.
  void restart() {
    if (server) game.launch();
  }

  std::function<void()> after_step;
  Home home;
  Events history;
  Events unseen;
  Patience patience;
  practice::Ports ports;  // of a server that has been stopped
  std::unique_ptr<practice::Server> server;
  std::unique_ptr<engine::sdl::Renderer> renderer = engine::sdl::offscreenRenderer();
  host::DesktopHost host;
  app::Game game;
};

Driver::Driver(const Options& options) : parts_(std::make_unique<Parts>(options)) {
  // The raw pointer stays good because Parts lives on the heap and ~Driver removes the listener
  // before parts_ is destroyed. Each event is stored twice, since see() empties only unseen.
  engine::listenToTrace([parts = parts_.get()](engine::Trace kind, std::string_view what) {
    listOf(parts->history, kind).emplace_back(what);
    listOf(parts->unseen, kind).emplace_back(what);
  });
  // A zone wins over signed_in, and this path only connects: no login is sent and no step is run.
  if (const size_t colon = options.zone.rfind(':'); !options.zone.empty()) {
    if (colon == std::string::npos) throw std::runtime_error("a zone is given as IP:PORT");
    connect(options.zone.substr(0, colon), core::leadingNumber(options.zone.substr(colon + 1)));
  } else if (options.signed_in) {
    signIn(options);
  } else {
    parts_->game.launch();
    step();
  }
}

Driver::~Driver() { engine::listenToTrace({}); }

void Driver::connect(const std::string& ip, int port) {
  if (!state::tables.open(director().files())) throw std::runtime_error("cannot read the game tables");
  screens::entry::loadAtOnce();
  core::CGameSocket& zone = core::CGameSocket::GetSocket2();
  zone.ip = core::resolveHost(ip);
  zone.port = port;
  if (!zone.Create(core::CGameSocket::Target::Stored)) throw std::runtime_error("cannot connect to the zone");
}

void Driver::signIn(const Options& options) {
  connect(kLoopback, server().ports().zone);
  state::useruid = options.account;
  // The channel on which the host vouches for the account, whichever the screens are to follow.
  core::sendNow(
      request::ZoneLogin{.account = options.account, .key = "drive", .channel = core::Channel::Standard});

  core::Received message;
  // No steps are running yet, so the server is polled here by hand until its reply can be read.
  // After 600 polls without one, the login is given up.
  for (int tries = 0; !core::CGameSocket::GetSocket2().ReceiveMsg(message); ++tries) {
    if (tries == kMostStepsToAnswer) throw std::runtime_error("the zone did not answer the login");
    server().poll(5ms);
  }
  reply::ZoneLogin answer;
  core::wire::decode(message.body(), answer);
  state::isinitkey = answer.startsCoding();
  server().lord(options.account).channel = core::Channel{options.channel};

  open("MainView");
  // Running out of steps here is not an error: after 600 the caller gets a screen that is still
  // busy.
  for (int steps = 0; busy() && steps < kMostStepsToAnswer; ++steps) step();
}

practice::Server& Driver::server() {
  if (!parts_->server) throw std::runtime_error("there is no practice server");
  return *parts_->server;
}

void Driver::stopServer() {
  // Read while the server still lives; server() throws here if it is already stopped.
  parts_->ports = server().ports();
  parts_->server.reset();
}

void Driver::startServer() {
  // Only the ports carry over. The seed and prepare from the driver's options are not applied to
  // the new server.
  parts_->server = std::make_unique<practice::Server>(practice::Options{parts_->ports});
}

const std::filesystem::path& Driver::home() const { return parts_->home.path(); }

void Driver::open(std::string_view screen) {
  const auto routes = app::routes();
  const auto found = std::ranges::find(routes, screen, &screens::Destination::name);
  if (found == routes.end()) throw std::runtime_error("no screen is called " + std::string(screen));
  screens::go(found->route, engine::Transition::None);
  step();
}

void Driver::press(Point at) {
  director().press(at);
  step();
}

void Driver::move(Point at) {
  director().move(at);
  step();
}

void Driver::release(Point at) {
  director().release(at);
  step();
}

void Driver::tap(Point at) {
  // Goes to the director directly, not through press(), so that a tap costs one step and not two.
  director().press(at);
  release(at);
}

void Driver::back() {
  director().back();
  step();
}

void Driver::type(std::string_view text) {
  focusedBox().type(text);
  step();
}

void Driver::enter() {
  focusedBox().enter();
  step();
}

void Driver::step() {
  director().step();
  // In play, pictures are decoded on other threads while the frames go by, and a transition waits for the
  // new scene's. A virtual step takes no time, so the clock waits for them instead.
  const auto decoding = std::chrono::steady_clock::now();
  director().textures().awaitDecoding();
  parts_->patience.spend(std::chrono::steady_clock::now() - decoding);
  practice::Server* own = parts_->server.get();
  // The server moves by the same virtual step as the director, which keeps their clocks level.
  // With no server here, be it for a zone or after stopServer(), the socket is given real time
  // instead.
  if (own) {
    own->advance(std::chrono::duration<double>(engine::kStep));
    own->poll();
  } else {
    parts_->patience.awaitAnswer(core::CGameSocket::GetSocket2());
  }
  parts_->patience.awaitPages();
  // Downloads and payments take real time, which must not cost virtual time.
  while (engine::Updater::anyRunning() || parts_->host.isPaying()) {
    if (own) own->poll();
    std::this_thread::sleep_for(1ms);
  }
  if (parts_->after_step) parts_->after_step();
}

engine::sdl::Renderer& Driver::renderer() { return *parts_->renderer; }

void Driver::wait(engine::Seconds time) {
  // Rounds to whole steps, so a quotient of 2.9999 still runs 3, and less than half a step runs
  // none.
  for (long steps = std::lround(time / engine::kStep); steps > 0; --steps) step();
}

std::string Driver::screen() const {
  const engine::Scene* scene = director().scene();
  if (!scene) return "";
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled.get();
  // Keeps what follows the last colon: screens::MainView gives MainView. With no colon, rfind
  // returns npos, and npos + 1 wraps to 0, so the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

bool Driver::busy() const {
  const auto* screen = dynamic_cast<const screens::Screen*>(director().scene());
  return screen && screen->busy();
}

Sight Driver::peek() const {
  Sight sight{parts_->unseen, screen(), busy()};
  if (engine::Scene* scene = director().scene()) look(*scene, sight);
  return sight;
}

Sight Driver::see() {
  Sight sight = peek();
  parts_->unseen = {};
  return sight;
}

const Events& Driver::history() const { return parts_->history; }

void Driver::forget() {
  parts_->history = {};
  parts_->unseen = {};
}

// What the player sees once a frame's time has passed.
void Driver::settledFrame() {
  director().textures().awaitDecoding();
  director().textures().letAFramePass();
  director().draw();
}

void Driver::shot(const std::filesystem::path& file) {
  settledFrame();
  if (!parts_->renderer->savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

Frame Driver::frame() {
  settledFrame();
  Frame frame;
  frame.pixels = parts_->renderer->pixels(frame.width);
  if (frame.pixels.empty()) throw std::runtime_error("cannot read the frame");
  return frame;
}

Cost Driver::draw(int steps) {
  // These counters run on between calls, so only differences are reported: 40 uploads before and
  // 43 after give 3.
  const int uploads = director().textures().uploads();
  const int files = director().files().opened();
  const int late = director().textures().late();
  const int waited = director().nodesWaited();
  // Real time less the time spent waiting, so the difference of two readings leaves out what
  // Patience counted: 50 ms passed with 30 ms of waiting gives 20.
  const auto workingTime = [this] { return std::chrono::steady_clock::now() - parts_->patience.spent(); };
  const auto start = workingTime();
  for (int i = 0; i < steps; ++i) {
    step();
    director().draw();
    parts_->renderer->present();
  }
  const std::chrono::duration<double, std::milli> time = workingTime() - start;
  return {time.count(), director().textures().uploads() - uploads, director().files().opened() - files,
          director().textures().late() - late, director().nodesWaited() - waited};
}

}  // namespace drive
