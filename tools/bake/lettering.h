// Brush lettering as SVG outlines, fitted to a box.
#pragma once

#include <string>

namespace bake {

struct Lettering {
  std::string text;  // "\n", as two characters, breaks the line.
  double width = 0;
  double height = 0;
  double size = 0;  // The largest size wanted, in pixels; 0 fills the box.
  std::string align = "center";
  bool vertical = false;
  bool wrap = false;
};

// An unpainted <path>, whose stroke width suits an outline. Throws if the text would be too small to read, or
// if the font lacks a character.
std::string outlineOf(const Lettering& lettering);

}  // namespace bake
