// Fills in templates: from a picture's layers to SVG.
#pragma once

#include "bake/templates.h"

namespace bake {

// Lettering that a picture holds, in the order of its marks.
struct Caption {
  std::string text;
  double tall = 0;  // the ink height of a full character, in pixels
  // Copies of one text in one layer, drawn offset to make an edge or a shadow, are one caption: they share
  // the mark of the first.
  int first = 0;
};

struct Composition {
  // The SVG elements of the layers, the first at the back. The outline of caption n is a <path> with the
  // attribute data-caption="n", so that it can be picked out.
  std::string svg;
  std::vector<Caption> captions;
  // Glyphs of the icon set drawn larger than a mark, as "'name' N pixels wide": the set is for marks of
  // kLargestMark pixels or less, and a larger thing is drawn in its own colours.
  std::vector<std::string> large_icons;
};

constexpr double kLargestMark = 40;

Composition compose(const Templates& templates, const std::vector<Layer>& layers, int width, int height);

}  // namespace bake
