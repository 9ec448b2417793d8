// Carries out a plan: in parallel, and only the jobs whose fingerprint has changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/plan.h"

namespace bake {

struct Oven {
  std::filesystem::path output;  // What was baked is recorded beside it, in <output>.baked.
  std::filesystem::path cache;   // Optional: results by fingerprint, which several checkouts can share.
  std::string version;           // Of the baker; a new one bakes everything again.
};

struct Outcome {
  int baked = 0;
  int removed = 0;
  std::vector<std::string> errors;  // In the plan's order, each with its file and line.
};

Outcome run(const Plan& plan, const Oven& oven);

}  // namespace bake
