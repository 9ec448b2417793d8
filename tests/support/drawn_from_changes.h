// Draws after each step of a journey, and fails where the frame drawn from its changes differs from the frame
// drawn whole, saying on which screen and at which step, with a picture of both.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/director.h"
#include "engine/sdl/renderer.h"

// Each call is one step. The count and the failure live in the object, so a journey has to keep
// calling the same copy. It must be called while a test is running, and with the SDL renderer as
// the device, since the cast to it is unchecked.
class FrameCheck {
 public:
  // Of the screen now shown.
  explicit FrameCheck(std::function<std::string()> screen) : screen_(std::move(screen)) {}

  void operator()() {
    ++step_;
    // The step is counted even before there is anything to draw, so the numbers keep to the
    // journey's steps.
    if (!engine::hasDirector()) return;
    auto& renderer = static_cast<engine::sdl::Renderer&>(engine::director().device());
    // This frame has to be drawn and taken first: drawing the whole would paint over whatever the
    // changes had left stale.
    engine::director().draw();
    const engine::sdl::Shot changes = renderer.shoot();
    engine::director().drawWhole();
    const engine::sdl::Shot whole = renderer.shoot();
    if (changes == whole || failed_) return;

    failed_ = true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name() + "-" + std::to_string(step_);
    // Leaves a plain file name: step 12 of Friends.X becomes Friends-X-12.
    for (char& character : name)
      character = std::isalnum(static_cast<unsigned char>(character)) ? character : '-';
    const char* shots = std::getenv("KINGDOMS_SHOTS");
    const std::filesystem::path folder = shots ? shots : testing::TempDir();
    const std::filesystem::path changes_file = folder / (name + "-changes.png");
    const std::filesystem::path whole_file = folder / (name + "-whole.png");
    engine::sdl::savePng(changes, changes_file);
    engine::sdl::savePng(whole, whole_file);
    ADD_FAILURE() << "the frame drawn from its changes is not the frame drawn whole on " << screen_()
                  << " at step " << step_ << ", first at " << firstDifference(changes, whole) << ": see "
                  << changes_file << " and " << whole_file;
  }

 private:
  static std::string firstDifference(const engine::sdl::Shot& one, const engine::sdl::Shot& other) {
    if (one.width != other.width || one.height != other.height || one.pixels.size() != other.pixels.size())
      return "the size";
    size_t at = 0;
    while (at < one.pixels.size() && one.pixels[at] == other.pixels[at]) ++at;
    // Pixels lie row by row: at a width of 480, index 1000 is pixel (40, 2).
    return "pixel (" + std::to_string(at % one.width) + ", " + std::to_string(at / one.width) + ")";
  }

  std::function<std::string()> screen_;
  long step_ = 0;
  bool failed_ = false;
};
