// Turns the scores of content/sounds/ into jobs.
#pragma once

#include "bake/plan.h"

namespace bake {

void addSounds(Plan& plan);

}  // namespace bake
