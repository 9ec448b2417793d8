// What the game's help says.
#pragma once

#include <span>
#include <string_view>

namespace screens::entry {

struct HelpEntry {
  std::string_view title;
  std::string_view text;
};

struct HelpTopic {
  std::string_view lit_tab;
  std::string_view tab;
  std::span<const HelpEntry> entries;
};

std::span<const HelpTopic> helpTopics();

}  // namespace screens::entry
