// Contact sheets, for looking over many pictures at once.
#pragma once

#include "bake/plan.h"

namespace bake {

// A PNG of the plan's pictures whose names contain `filter`, at their true size, each above its name.
std::string contactSheet(const Plan& plan, const std::string& filter);

}  // namespace bake
