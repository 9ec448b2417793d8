// The practice server as a program of its own, on the real clock.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>

#include "practice_server/net/port.h"
#include "practice_server/server.h"

namespace {

// Set by the signal handler and read by the loop in `run`; this is a type that a handler may
// write.
volatile std::sig_atomic_t stopped = 0;

void run(const practice::Options& options, bool verbose) {
  practice::Server server(options);
  const practice::Ports ports = server.ports();
  // The ports come from the server, not the options, where 0 may stand for any free port. The
  // flush matters when the output is a pipe, which would hold the line back.
  fmt::print("ready http={} account={} zone={}\n", ports.http, ports.account, ports.zone);
  std::fflush(stdout);

  auto before = std::chrono::steady_clock::now();
  while (!stopped) {
    server.poll(std::chrono::milliseconds(100));
    if (verbose) {
      for (const int code : server.requestCodes()) fmt::print("request {}\n", code);
      std::fflush(stdout);
    }
    // Cleared on quiet runs too, or the codes would pile up.
    server.clearRequests();
    const auto now = std::chrono::steady_clock::now();
    // Each reading ends one turn and begins the next, so no time is lost: readings at 0, 100 and
    // 230 ms advance the server by 100 and then 130.
    server.advance(now - std::exchange(before, now));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int64_t now = std::time(nullptr);
  practice::Options options{.seed = static_cast<uint32_t>(now), .startTime = now};
  const CLI::Range port(0, 65535);
  CLI::App app("Stands in for the update, account and zone servers, on loopback.");
  app.add_option("--http-port", options.ports.http, "The update pages; 0 is any free port")->check(port);
  app.add_option("--account-port", options.ports.account, "The account server; likewise")->check(port);
  app.add_option("--zone-port", options.ports.zone, "The zone; likewise")->check(port);
  app.add_option("--seed", options.seed, "Makes the luck repeatable");
  app.add_option("--time", options.startTime, "Sets the clock, in seconds since 1970");
  app.add_option("--resources", options.resources, "The folder of the game tables");
  bool verbose = false;
  app.add_flag("--verbose", verbose, "Prints the code of each request to the zone");
  CLI11_PARSE(app, argc, argv);

  // Installed before the server is built, so a signal during start-up ends the loop at its first
  // test.
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopped = 1; });
  try {
    run(options, verbose);
  } catch (const std::exception& error) {
    practice::complain(error.what());
    return 1;
  }
}
