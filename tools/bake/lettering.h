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

struct Outline {
  std::string path;  // an unpainted <path>, whose stroke width suits an outline
  double tall = 0;   // the ink height of a full character, in pixels
};

// Throws if the text would be too small to read, or if the font lacks a character.
Outline outlineOf(const Lettering& lettering);

}  // namespace bake
