// Fills in templates: from a picture's layers to SVG.
#pragma once

#include "bake/templates.h"

namespace bake {

// The SVG elements of these layers, the first at the back.
std::string compose(const Templates& templates, const std::vector<Layer>& layers, int width, int height);

}  // namespace bake
