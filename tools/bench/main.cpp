// Runs each group of figures in a child process, so that none inherits another's caches or memory, and
// fails when a figure misses its limit.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "figure.h"

namespace bench {
namespace {

// A static inside the function is made on first use, so add() can be called from other files'
// static initialisers, whatever order they run in.
std::vector<Group>& groups() {
  static std::vector<Group> all;
  return all;
}

void print(std::string_view text, std::string_view measured, std::string_view limit,
           std::string_view verdict) {
  fmt::print("  {:<68} {:>12}  {:<12} {}\n", text, measured, limit, verdict);
  std::fflush(stdout);
}

// The child's exit status: how many figures failed, or more when the group could not run.
constexpr int kBroken = 100;

int runAlone(const Group& group, const Options& options) {
  // Text still in the buffer would be copied into the child by the fork and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return kBroken;
  if (child == 0) {
    Report report;
    int status = 0;
    try {
      group.run(report, options);
      // The count is capped at 99, so that 130 misses are not taken for a group that could not
      // run.
      status = std::min(report.failures(), kBroken - 1);
    } catch (const std::exception& error) {
      print(fmt::format("{}: {}", group.name, error.what()), "", "", "FAIL");
      status = kBroken;
    }
    // _exit does not flush stdio, so whatever is still buffered has to go out first.
    std::fflush(stdout);
    // The engine's statics are left as they are, as at the end of a game.
    _exit(status);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return kBroken;
  // A child killed by a signal has no exit status to read, so this is asked before WEXITSTATUS.
  if (WIFSIGNALED(status)) {
    print(fmt::format("{}: killed by signal {}", group.name, WTERMSIG(status)), "", "", "FAIL");
    return kBroken;
  }
  return WEXITSTATUS(status);
}

}  // namespace

int add(Group group) {
  groups().push_back(std::move(group));
  // Static initialisers of different files run in no set order, so the list is sorted again at
  // each addition. Groups with equal orders may come out either way round.
  std::ranges::sort(groups(), {}, &Group::order);
  return static_cast<int>(groups().size());
}

void Report::figure(std::string_view text, double value, double limit, std::string_view unit, bool at_least) {
  // A value equal to the limit passes; NaN fails in both directions, as every comparison with it
  // is false.
  const bool passes = at_least ? value >= limit : value <= limit;
  if (!passes) ++failures_;
  const auto shown = [&](double number) {
    // Prints 0 as 0, 1.2 as 1.20, 73.46 as 73.5 and 640 as 640. The verdict uses the unrounded
    // value, so 1.204 against 1.2 fails though both show as 1.20.
    const int decimals = number == 0 ? 0 : number < 10 ? 2 : number < 100 ? 1 : 0;
    return fmt::format("{:.{}f}{}{}", number, decimals, unit.empty() ? "" : " ", unit);
  };
  print(text, shown(value), fmt::format("{} {}", at_least ? "≥" : "≤", shown(limit)), passes ? "ok" : "FAIL");
}

void Report::note(std::string_view text) { print(fmt::format("  {}", text), "", "", ""); }

void Report::skip(std::string_view text, std::string_view why) {
  print(text, "", "", fmt::format("skipped: {}", why));
}

}  // namespace bench

int main(int argc, char** argv) {
  bench::Options options;
  std::vector<std::string_view> wanted;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--quick") {
      options.quick = true;
    } else if (flag == "--list" || flag == "-h" || flag == "--help") {
      fmt::print("Usage: bench [--quick] [GROUP...]\nGroups:");
      for (const bench::Group& group : bench::groups()) fmt::print(" {}", group.name);
      fmt::print("\n");
      return 0;
    } else {
      // Any other word is taken as a group's name, even a mistyped flag.
      wanted.push_back(flag);
    }
  }

  int failed = 0;
  int broken = 0;
  bool any = false;
  for (const bench::Group& group : bench::groups()) {
    // Groups run in their own order, not the command line's. A name that matches nothing is passed
    // over as long as another matches.
    if (!wanted.empty() && std::ranges::find(wanted, group.name) == wanted.end()) continue;
    any = true;
    fmt::print("{}\n", group.name);
    const int status = bench::runAlone(group, options);
    // From 100 up, the status is no count of figures, so it adds one broken group instead.
    if (status >= bench::kBroken) {
      ++broken;
    } else {
      failed += status;
    }
  }
  if (!any) {
    fmt::print(stderr, "No such group; see bench --list\n");
    return 2;
  }
  if (failed > 0)
    fmt::print("FAIL: {} figure{} missed {} limit{}\n", failed, failed == 1 ? "" : "s",
               failed == 1 ? "its" : "their", failed == 1 ? "" : "s");
  if (broken > 0) fmt::print("FAIL: {} group{} could not be measured\n", broken, broken == 1 ? "" : "s");
  // The total itself is not returned, since an exit status keeps only eight bits and 256 failures
  // would read as success.
  return failed + broken > 0 ? 1 : 0;
}
