/*
 * Turns the command line into driver options, builds one driver, and answers standard input line
 * by line until it ends. Failures inside a command become JSON in answer(), while a
 * std::runtime_error from building the driver ends the program with status 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "drive/protocol.h"

int main(int argc, char** argv) {
  drive::Options options;
  CLI::App parser("Runs the game with no window: one command a line in, one line of JSON out.");
  parser.add_option("--zone", options.zone,
                    "IP:PORT of a zone to connect to, in place of the practice server");
  parser.add_option("--account", options.account, "The practice server's lord: new or veteran");
  parser.add_flag("--signed-in", options.signed_in, "Skips ahead to the hub");
  parser.add_option("--channel", options.channel, "The distribution channel");
  parser.add_option("--seed", options.seed, "Chooses the luck");
  parser.add_option("--home", options.home, "The writable folder; a temporary one by default");
  CLI11_PARSE(parser, argc, argv);

  try {
    drive::Driver driver(options);
    // std::endl flushes after each answer, so a caller on a pipe can read it before sending the
    // next command.
    for (std::string line; std::getline(std::cin, line);)
      std::cout << drive::answer(driver, line) << std::endl;
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
