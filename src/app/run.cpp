/*
 * Takes the game from its command line to an exit status. run fills in defaults, lets the parser
 * overwrite them, fixes the build settings and calls play, which owns the host, window and game
 * for one session. A restart does not loop in here but replaces the program: the desktop host's
 * callback sets a flag and ends the director, and play reports the flag once the window's loop has
 * returned. From then on SIGINT and SIGTERM are blocked, until the next run lets them through.
 */
#include "app/run.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "app/game.h"
#include "core/build_settings.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/window.h"
#include "host/desktop_host.h"

namespace app {
namespace {

struct Flags {
  core::BuildSettings build;
  // Replaces the silent audio that GameOptions has by default.
  GameOptions game{.open_audio = engine::sdl::openAudio};
  std::string account = "veteran";
};

// XDG_DATA_HOME=/data gives /data/kingdoms. If that is unset or empty, HOME=/root gives
// /root/.local/share/kingdoms; without HOME the folder lies under the working directory.
std::filesystem::path usualHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "kingdoms";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/kingdoms";
}

// Any number is a channel; these behave in some way of their own.
constexpr std::string_view kChannels = R"(Channels (--channel N):
  0 to 10  the host signs the player in by itself, and the channel decides what else it is told:
    0      the back key leaves the game, on every screen
    1      tips are drawn on the screen, and the hub links to the channel's page
    2      the host closes the game; the account switch has captions of its own
    3      the logo stays longer
    4      the host is told the user id that the zone gave
    5      accounts are switched through a second method of the host
    7      the default: the host vouches for --account, and is told the id and key of the account server
    8      the host is called during the logo, and closes the game
    9, 10  the account switch clicks before it calls the host
  12       the player types an account and a password
  20       likewise, and the one zone is entered without a list
  100      the test channel: a default account, any zone, even during maintenance
Any other number signs in at the enter button, through the host.)";

constexpr std::string_view kEnvironment = R"(

Environment:
  KINGDOMS_PIXELS  portable, sse2, avx2 or avx512: lays pixels with no more of the processor's vectors than
                   these (unset, the best that it has), to tell whether a wrong pixel is theirs
  KINGDOMS_DRAWING_THREADS
                   how many threads lay a frame that has work enough for them (1: the frame's own
                   alone; unset, up to 4, as the processor has cores)
  KINGDOMS_FONT    a Chinese font file, in place of the installed one)";

void declare(CLI::App& parser, Flags& flags) {
  const CLI::Range port(1, 65535);
  // Applies only to options added after this line. The help shows the value that a variable holds
  // at that moment, so run must set home and seed before it calls declare. Of a flag given twice,
  // the last one counts.
  parser.option_defaults()->always_capture_default()->take_last();
  parser.add_option("--server", flags.build.host, "The host of the update and account servers");
  parser.add_option("--http-port", flags.build.httpPort, "The update server's port")->check(port);
  parser.add_option("--account-port", flags.build.accountPort, "The account server's port")->check(port);
  parser.add_option("--channel", flags.build.channel, "The distribution channel (see below)");
  parser.add_option("--account", flags.account, "The account that the desktop signs in");
  parser.add_option("--home", flags.game.home, "The folder for settings and downloads");
  parser.add_option("--resources", flags.game.resources, "The folder of the packaged resources");
  // default_str changes only the help text; the number drawn in run stays unless the flag is
  // given.
  parser.add_option("--seed", flags.game.seed, "Makes the client's own luck repeatable")
      ->default_str("random");
}

// A quit that comes while the game is about to start again must still end it. From the last look for a quit
// until the program is replaced, SIGINT and SIGTERM wait; one that came meanwhile ends the program then, or
// the new one as soon as it lets them through again.
void holdQuits() {
  sigset_t quits;
  sigemptyset(&quits);
  sigaddset(&quits, SIGINT);
  sigaddset(&quits, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &quits, nullptr);
}

void releaseQuits() {
  sigset_t quits;
  sigemptyset(&quits);
  sigaddset(&quits, SIGINT);
  sigaddset(&quits, SIGTERM);
  pthread_sigmask(SIG_UNBLOCK, &quits, nullptr);
}

// Only a blocked signal can be pending, so the answer means something only after holdQuits.
bool quitWaiting() {
  sigset_t waiting;
  sigemptyset(&waiting);
  return sigpending(&waiting) == 0 &&
         (sigismember(&waiting, SIGINT) == 1 || sigismember(&waiting, SIGTERM) == 1);
}

// True if the game is to be started again, and no quit came.
bool play(const Flags& flags, host::Host* given_host) {
  // Checked before the window opens, so that a wrong folder gives just the message on stderr.
  if (!std::filesystem::is_directory(flags.game.resources)) {
    throw std::runtime_error("No resources in " + flags.game.resources.string() +
                             ": build them, or give --resources.");
  }
  bool restart = false;
  const auto end = [] { engine::director().end(); };
  // The callbacks refer to locals of play. With a caller's host this one is made but not handed to
  // the game, so restart stays false.
  host::DesktopHost desktop(
      {.account = flags.account, .page_base = core::buildSettings().pageUrl(""), .exit = end, .restart = [&] {
         restart = true;
         end();
       }});
  // Locals die in reverse order: the game goes first, while the window's renderer and the
  // installed host still exist.
  engine::sdl::Window window("三国 Kingdoms");
  Game game(window.renderer(), given_host ? *given_host : desktop, flags.game);
  game.launch();
  window.run(game.director(), [&](bool in_background) { game.setInBackground(in_background); });
  if (!restart) return false;
  // The signals must be blocked before quitAsked is read; one that came between the two steps in
  // the other order would be missed.
  holdQuits();
  return !window.quitAsked();
}

}  // namespace

int run(int argc, char** argv, host::Host* host) {
  Flags flags;
  flags.game.home = usualHome();
  flags.game.seed = std::random_device()();
  CLI::App parser("A strategy and collection game of the Three Kingdoms.");
  declare(parser, flags);
  parser.footer(std::string(kChannels) + std::string(kEnvironment));
  if (!host) releaseQuits();  // held by the run that started this one; a host of the caller's keeps its own
  CLI11_PARSE(parser, argc, argv);
  // Must come before play, which already reads the build settings for the page address.
  core::configure(flags.build);

  try {
    // The window and the game are gone by now. A signal may have come while they were taken down,
    // after play's own look, hence the second one; a quit counts as success.
    if (!play(flags, host) || quitWaiting()) return EXIT_SUCCESS;
    host::relaunch(argv);
    fmt::print(stderr, "Cannot restart: start the game again.\n");
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return EXIT_FAILURE;
}

}  // namespace app
