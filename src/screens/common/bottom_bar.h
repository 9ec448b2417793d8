// Where the tabs of the bottom bar stand: one picture, cut into equal rooms from its left.
#pragma once

#include <string_view>

namespace screens::bottom_bar {

constexpr std::string_view kPicture = "Background/lb3.png";
constexpr float kFirstTabX = 16;
constexpr float kTabWidth = 74;

}  // namespace screens::bottom_bar
