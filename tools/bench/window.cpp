// The real window under Xvfb, against the practice server as the veteran: its CPU when idle against a bare
// SDL program under the same Xvfb, each charged its own process's CPU, and its memory after many changes
// of screen by the bottom bar.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "figure.h"

// POSIX leaves this declaration to the program. Passing it to each spawn is what carries the
// setenv calls made further down to the programs started after them.
extern char** environ;

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A program that this bench started, ended again when this goes.
class Program {
 public:
  // Output and errors go to one file, emptied first. If the spawn fails the constructor throws, so
  // the destructor never runs with a pid of 0, which kill would take as the bench's whole process
  // group.
  Program(const std::vector<std::string>& arguments, const fs::path& out, int keep_fd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // No action is needed to pass on a pipe's end: a spawned program inherits descriptors that are
    // not marked close-on-exec.
    if (keep_fd < 0) posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    // These pointers reach into `arguments`, which outlives the spawn; the null after them marks
    // the end of the list.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    // Once a child has been waited for, the system may give its pid to another process, so it must
    // not be signalled again.
    if (reaped_) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

  pid_t pid() const { return pid_; }
  // Else how it ended.
  std::optional<std::string> ended() const {
    int status = 0;
    // WNOHANG makes this return 0 while the program still runs, which reads as no ending. The
    // ending itself is collected by one call, so the caller should keep the answer.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
    reaped_ = true;
    return WIFSIGNALED(status) ? fmt::format("killed by signal {}", WTERMSIG(status))
                               : fmt::format("exited with {}", WEXITSTATUS(status));
  }

 private:
  pid_t pid_ = 0;
  // Mutable, because asking a const Program how it ended also collects the process.
  mutable bool reaped_ = false;
};

std::string contentsOf(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The seconds of CPU that the process has had, in all its threads.
double cpuSeconds(pid_t pid) {
  const std::string stat = contentsOf(fmt::format("/proc/{}/stat", pid));
  // The second field is the program's name in brackets and may hold spaces or brackets itself, so
  // counting starts after the last one. Two characters on is field 3.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skipped;
  // Skips fields 3 to 13; 14 and 15 are the user and system time in clock ticks. At 100 ticks a
  // second, 250 and 50 make 3 seconds.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double residentMegabytes(pid_t pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this in units of 1024 bytes, while the report uses millions of bytes:
    // 100000 becomes 102.4 MB.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024 / 1e6;
  }
  throw std::runtime_error("no resident memory for the game");
}

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    // An empty entry in PATH leaves the bare name, which is looked up in the current folder, as a
    // shell does.
    if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Clicks in the game's window, which is looked up afresh each time: SDL may replace its first one.
class Mouse {
 public:
  explicit Mouse(pid_t game) : game_(game) {}
  void click(int x, int y) const {
    const std::string command = fmt::format(
        "id=$(xdotool search --onlyvisible --pid {} 2>/dev/null | head -1) && [ -n \"$id\" ] && "
        "xdotool mousemove --window \"$id\" {} {} click 1 >/dev/null 2>&1",
        game_, x, y);
    // A click that finds no window is lost without a word. That suits `until`, which repeats its
    // clicks; the tour of the tabs does not repeat them.
    [[maybe_unused]] const int ignored = std::system(command.c_str());
  }

 private:
  pid_t game_;
};

size_t countOf(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// Does `act` until the server has heard `request`.
void until(const fs::path& log, const std::string& request, const std::function<void()>& act) {
  for (int tries = 0; tries < 200; ++tries) {
    // The newline keeps a number from matching the start of a longer one: 21 is not found in 212.
    // The whole log is searched, so a request heard earlier ends the wait before any click.
    if (contentsOf(log).find(request + "\n") != std::string::npos) return;
    act();
    std::this_thread::sleep_for(300ms);
  }
  throw std::runtime_error("the server never heard " + request);
}

struct Idle {
  double game = 0;
  double bare = 0;
};

// Both over the same seconds, so that other load on the machine weighs on both alike.
Idle idleOver(pid_t game, pid_t bare, std::chrono::seconds time) {
  // The game is read first at both ends, so the two spans are of nearly the same length.
  const double game_before = cpuSeconds(game);
  const double bare_before = cpuSeconds(bare);
  std::this_thread::sleep_for(time);
  return {cpuSeconds(game) - game_before, cpuSeconds(bare) - bare_before};
}

void runWindow(bench::Report& report, const bench::Options& options) {
  const std::string card = "the window idle on the daily wheel's reward card ÷ a bare SDL window";
  const std::string hub = "the window idle on the hub ÷ a bare SDL window";
  const std::string memory = "the window's resident memory after 300 changes of screen by the bottom bar";
  for (const char* needed : {"Xvfb", "xdotool"}) {
    if (onPath(needed)) continue;
    for (const std::string& figure : {card, hub, memory}) report.skip(figure, fmt::format("no {}", needed));
    return;
  }

  // The other programs are looked for beside the bench's own, whatever folder it was started from.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  std::string made = (fs::temp_directory_path() / "kingdoms-window-XXXXXX").string();
  if (!mkdtemp(made.data())) throw std::runtime_error("cannot make a temporary folder");
  const fs::path folder = made;
  // Declared before the programs, so destroyed after them: they have ended before their output
  // files are removed. The error code keeps the destructor from throwing.
  struct Removed {
    fs::path folder;
    ~Removed() {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  } removed{folder};

  int display_pipe[2];
  if (pipe(display_pipe) != 0) throw std::runtime_error("no pipe");
  // Xvfb picks a free display by itself and writes its number, with a newline, to the descriptor
  // named here.
  const Program xvfb({"Xvfb", "-displayfd", std::to_string(display_pipe[1]), "-screen", "0", "1920x1080x24",
                      "-nolisten", "tcp"},
                     folder / "xvfb", display_pipe[1]);
  // With the bench's copy closed, the read below meets the end of the pipe if Xvfb dies without
  // writing, instead of waiting for ever.
  close(display_pipe[1]);
  std::string display;
  for (char c = 0; read(display_pipe[0], &c, 1) == 1 && c != '\n';) display += c;
  close(display_pipe[0]);
  if (display.empty()) throw std::runtime_error("Xvfb gave no display");
  // The environment must be set before the windows are started, since each gets it as it stands at
  // its spawn. Clearing the next two leaves SDL to find this X display.
  setenv("DISPLAY", (":" + display).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "none", 1);

  const fs::path log = folder / "server";
  const Program server({(programs / "practice-server").string(), "--verbose", "--seed", "1"}, log);
  std::string ready;
  for (int tries = 0; tries < 100 && ready.empty(); ++tries, std::this_thread::sleep_for(100ms)) {
    const std::string text = contentsOf(log);
    if (text.starts_with("ready ")) ready = text.substr(0, text.find('\n'));
  }
  int http = 0;
  int account = 0;
  // An empty line, left when the ten seconds of tries run out, fails here as well.
  if (std::sscanf(ready.c_str(), "ready http=%d account=%d", &http, &account) != 2) {
    throw std::runtime_error("the practice server did not start");
  }

  // Beside the game's window, which is centred: neither covers the other.
  const Program bare({(programs / "bare-window").string(), "0", "0"}, folder / "bare");
  const Program game(
      {(programs / "kingdoms").string(), "--home", (folder / "home").string(), "--http-port",
       std::to_string(http), "--account-port", std::to_string(account), "--account", "veteran"},
      folder / "game");
  const Mouse mouse(game.pid());

  until(log, "request 212", [&] { mouse.click(240, 268); });  // the account's zone
  until(log, "request 195", [&] { mouse.click(240, 515); });  // the wheel
  std::this_thread::sleep_for(6s);                            // it turns, and the card shows
  const auto measured = options.quick ? 4s : 10s;
  const Idle on_card = idleOver(game.pid(), bare.pid(), measured);

  // Only a hub that has been built asks this.
  until(log, "request 319", [&] {
    mouse.click(240, 620);
    mouse.click(452, 68);
  });
  std::this_thread::sleep_for(3s);
  const Idle on_hub = idleOver(game.pid(), bare.pid(), measured);

  report.figure(card, on_card.game / on_card.bare, 1.3);
  // CPU seconds over elapsed seconds: 0.5 in a span of 10 is 5 %. Several busy threads can take it
  // past 100.
  report.note(fmt::format("{:.0f} % of a core against {:.0f} %", 100 * on_card.game / measured.count(),
                          100 * on_card.bare / measured.count()));
  report.figure(hub, on_hub.game / on_hub.bare, 1.3);
  report.note(fmt::format("{:.0f} % of a core against {:.0f} %", 100 * on_hub.game / measured.count(),
                          100 * on_hub.bare / measured.count()));

  // From the hub along the bar and round again, never to the tab that is already shown.
  constexpr int kTabX[] = {129, 203, 277, 354, 425, 55};
  // Both counts are multiples of the six tabs, so a long and a quick run end on the same one.
  const int changes = options.quick ? 60 : 300;
  const size_t heard = countOf(contentsOf(log), "request ");
  const double on_hub_megabytes = residentMegabytes(game.pid());
  for (int change = 0; change < changes; ++change) {
    mouse.click(kTabX[change % 6], 760);
    std::this_thread::sleep_for(300ms);
  }
  std::this_thread::sleep_for(1s);
  // Asked before the memory is read, so that a game that died is reported with its ending and the
  // last 600 characters of its output, or all of it if shorter.
  if (const auto end = game.ended()) {
    const std::string output = contentsOf(folder / "game");
    throw std::runtime_error(
        fmt::format("the game {} during the changes of screen: {}", *end,
                    output.substr(output.size() - std::min<size_t>(output.size(), 600))));
  }
  const double megabytes = residentMegabytes(game.pid());
  // The figure's name and limit speak of 300 changes, so a quick run leaves a note instead.
  if (changes == 300) {
    report.figure(memory, megabytes, 150, "MB");
  } else {
    report.note(fmt::format("after only {} changes (quick): {:.1f} MB", changes, megabytes));
  }
  report.note(fmt::format("{:.1f} MB on the hub before them; the server heard {} requests during them",
                          on_hub_megabytes, countOf(contentsOf(log), "request ") - heard));
  report.note(fmt::format("the bare SDL window, with the same drivers, holds {:.1f} MB",
                          residentMegabytes(bare.pid())));
}

[[maybe_unused]] const int registered = bench::add({.order = 6, .name = "window", .run = runWindow});

}  // namespace
