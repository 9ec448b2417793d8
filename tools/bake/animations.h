// Turns content/animations/ into jobs, and draws film strips to look at.
#pragma once

#include "bake/pictures.h"
#include "bake/plan.h"
#include "bake/tables_catalogue.h"

namespace bake {

// Comes after the picture lists, as it checks that every bone has its picture.
void addAnimations(Plan& plan, const Pictures& pictures, const Catalogue& catalogue);

// A PNG file with one row of frames for each baked movement chosen by "armature" or "armature:movement".
std::string filmStrips(const std::filesystem::path& resources, const std::vector<std::string>& choices);

}  // namespace bake
